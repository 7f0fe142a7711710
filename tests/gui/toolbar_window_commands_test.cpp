// Window commands on real widgets: arranging minimised windows, the menus' marks, hints off.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <vector>

#include "core/session_options.h"
#include "mainwin/main_menu.h"
#include "mainwin/session_start.h"
#include "qt/edit_child.h"
#include "qt/edit_view.h"
#include "qt/icon_arrangement.h"
#include "qt/main_frame.h"
#include "qt/status_bar_widget.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Runs window commands by their menu codes in a main window with three files open, then looks at
// the resulting widgets. SetUp opens the files in a fixed order and Children returns them in that
// order, so an index keeps meaning the same file. Action opens menus without showing them, which
// makes them redraw their entries and marks. One test works on a bare QMdiArea to try the icon
// arrangement alone, with a width it controls.
class WindowCommandsOnScreenTest : public testing::Test {
protected:
  void SetUp() override {
    StartSession((scratch.Path / "quorvane").string());
    Session.BrowserCommand = "/bin/sh **";
    frame = std::make_unique<MainFrame>();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
      ASSERT_TRUE(frame->OpenFile(scratch.Write(name, "text\r\n")));
  }
  void TearDown() override {
    frame.reset();
    EndSession();
  }
  void Run(const std::string& code) {
    RunMenuCode(code);
    frame->Sync();
  }
  QList<QMdiSubWindow*> Children() const {
    // Creation order does not change when another window is activated, unlike stacking or
    // activation order.
    return frame->Area()->subWindowList(QMdiArea::CreationOrder);
  }
  // The menu action for a caption path, drawn as the menu is about to open.
  QAction* Action(const QStringList& path) {
    QList<QAction*> actions = frame->menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
      // Cleared at every step, so a caption that is not found gives null and not the menu before
      // it.
      found = nullptr;
      // The text is cut at the tab, which separates the caption from its shortcut. If two captions
      // are equal, the last one is taken.
      for (QAction* action : actions)
        if (QString::fromStdString(
                PlainCaption(action->text().section('\t', 0, 0).toStdString())) == caption)
          found = action;
      if (!found) return nullptr;
      if (QMenu* menu = found->menu()) {
        // No menu pops up here, so the signal is sent by hand. The entries are fetched afterwards
        // because the redraw may replace them.
        emit menu->aboutToShow();
        actions = menu->actions();
      }
    }
    return found;
  }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  std::unique_ptr<MainFrame> frame;
};

TEST_F(WindowCommandsOnScreenTest, ArrangeIconsLinesUpTheMinimisedWindowsAlongTheBottom) {
  const QList<QMdiSubWindow*> children = Children();
  ASSERT_EQ(children.size(), 3);
  Run("cI");
  children[0]->showMinimized();
  children[2]->showMinimized();
  // Dragged out of their row by the user.
  children[0]->move(300, 40);
  children[2]->move(120, 90);
  // The window left open must not be moved by the arrangement.
  const QRect kept = children[1]->geometry();
  Run("cR");
  const int bottom = frame->Area()->viewport()->height();
  EXPECT_EQ(children[0]->pos(), QPoint(0, bottom - children[0]->height()));
  // The second icon stands directly beside the first; the open window between them in creation
  // order leaves no gap.
  EXPECT_EQ(children[2]->pos(), QPoint(children[0]->width(), bottom - children[2]->height()));
  EXPECT_EQ(children[1]->geometry(), kept);
}

TEST(IconArrangementTest, AFullRowOfIconsGoesOnInTheRowAbove) {
  QMdiArea area;
  std::vector<QMdiSubWindow*> subs;
  for (int i = 0; i < 3; ++i) {
    subs.push_back(area.addSubWindow(new QWidget));
    subs.back()->show();
  }
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  for (QMdiSubWindow* sub : subs)
    sub->showMinimized();
  // Read after minimising, as it is the icon's size that decides how many fit. The area below gets
  // two widths and 10 pixels to spare, too little for a third icon.
  const QSize icon = subs[0]->size();
  // Room for two icons in a row.
  area.resize(2 * icon.width() + 10 + area.width() - area.viewport()->width(), 300);
  // Lets the resize reach the viewport, whose size the expected places are worked out from.
  QApplication::processEvents();
  // All icons start on one spot, so their final places can come only from the arrangement.
  for (QMdiSubWindow* sub : subs)
    sub->move(50, 50);
  ArrangeMinimisedWindows(area);
  const int bottom = area.viewport()->height();
  EXPECT_EQ(subs[0]->pos(), QPoint(0, bottom - icon.height()));
  EXPECT_EQ(subs[1]->pos(), QPoint(icon.width(), bottom - icon.height()));
  // y grows downwards, so the row above starts two icon heights from the bottom.
  EXPECT_EQ(subs[2]->pos(), QPoint(0, bottom - 2 * icon.height()));
}

TEST_F(WindowCommandsOnScreenTest, MenusShowTheBlockStateAndTheArrangement) {
  QAction* copy = Action({"Edit", "Block", "Copy"});
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->isEnabled()); // no block yet
  Run("CA");                       // select all
  // Looked up again, because opening the menu is what redraws the enabled state and the earlier
  // pointer may be stale.
  copy = Action({"Edit", "Block", "Copy"});
  EXPECT_TRUE(copy->isEnabled());

  Run("cI");
  // Each opening of a menu draws its entries afresh: an action is read before the next opening.
  QAction* tile = Action({"Window", "Tile edit files"});
  ASSERT_TRUE(tile);
  EXPECT_TRUE(tile->isChecked());
  QAction* zoom = Action({"Window", "Zoom to active edit file"});
  ASSERT_TRUE(zoom);
  EXPECT_FALSE(zoom->isChecked());
  Run("CH");
  QAction* crossHair = Action({"Screen", "Screen Appearance", "Cross-Hair cursor"});
  ASSERT_TRUE(crossHair);
  EXPECT_TRUE(crossHair->isChecked());
}

TEST_F(WindowCommandsOnScreenTest, HintsOffClearsTheStatusBarHintsOfEveryWindow) {
  // A child that is not an edit view gives a question mark, which cannot be mistaken for a cleared
  // hint.
  const auto hintOf = [](QMdiSubWindow* child) {
    auto* view = qobject_cast<EditView*>(child->widget());
    return view ? view->StatusBarPart()->LineSpacePanel()->toolTip() : QStringLiteral("?");
  };
  const QList<QMdiSubWindow*> children = Children();
  EXPECT_EQ(hintOf(children[0]), "Increase/decrease current line spacing (by pixel)");
  Run("cN");
  for (QMdiSubWindow* child : children)
    EXPECT_EQ(hintOf(child), QString()) << child->windowTitle().toStdString();
  // The code is a switch: sent a second time, it brings the hints back.
  Run("cN");
  EXPECT_EQ(hintOf(children[0]), "Increase/decrease current line spacing (by pixel)");
}

} // namespace
