// The tree-trim panel on a real window: its buttons fold the file, the spin arrows and Spacers
// work, Exit leaves the mode, the menu shows the mode; status panels fit their captions.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/main_menu.h"
#include "mainwin/session_start.h"
#include "qt/edit_view.h"
#include "qt/main_frame.h"
#include "qt/status_bar_widget.h"
#include "qt/tree_trim_panel_widget.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Works the tree-trim panel in the status bar of a real window and checks the file's TrimLevel
// along with what is shown. The tests enter the mode with a menu code, press buttons through Click
// and read the menu's mark through MenuChecked. View and Control look their widgets up anew on
// each call, so they follow the active window. A second test leaves the buttons aside and measures
// whether the parts of the status bar fit, first tiled and then in tree-trim mode.
class TreeTrimPanelOnScreenTest : public testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"def.slf", "def.sct"})
      std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, scratch.Path / name);
    StartSession((scratch.Path / "quorvane").string());
    frame = std::make_unique<MainFrame>();
    frame->resize(1024, 700);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    // The text is indented by 0, 2 and 4 blanks, which gives the three levels the tests count on.
    ASSERT_TRUE(
        frame->OpenFile(scratch.Write("n.txt", "top\r\n  inner\r\n    deeper\r\n\r\nnext\r\n")));
  }
  void TearDown() override {
    frame.reset();
    EndSession();
  }
  EditView* View() const {
    QMdiSubWindow* child = frame->Area()->activeSubWindow();
    return child ? qobject_cast<EditView*>(child->widget()) : nullptr;
  }
  template <class T> T* Control(const char* name) const {
    // Needs an active edit window, as View returns null without one; a name that is not found
    // gives null.
    return View()->StatusBarPart()->findChild<T*>(QString::fromLatin1(name));
  }
  void Click(QAbstractButton* button) {
    // A failed assertion here leaves only this helper; the calling test carries on with its next
    // line.
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    frame->Sync();
    QApplication::processEvents();
  }
  bool MenuChecked(const QString& plain) {
    // Looks at the direct entries of the top menus and does not enter submenus. Each menu is told
    // it is about to show, so that its marks are current when read.
    for (QAction* top : frame->menuBar()->actions()) {
      QMenu* menu = top->menu();
      if (!menu) continue;
      emit menu->aboutToShow();
      for (QAction* action : menu->actions())
        if (QString::fromStdString(
                PlainCaption(action->text().section('\t', 0, 0).toStdString())) == plain)
          return action->isChecked();
    }
    ADD_FAILURE() << "no entry " << plain.toStdString();
    // The failure is already recorded; the value merely lets the caller go on.
    return false;
  }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  std::unique_ptr<MainFrame> frame;
};

TEST_F(TreeTrimPanelOnScreenTest, LevelButtonsSpinArrowsSpacersAndExitWork) {
  EXPECT_FALSE(MenuChecked("Tree-Trim mode"));
  RunMenuCode("AT");
  frame->Sync();
  QApplication::processEvents();
  FileRec& file = Session.ActiveEdit->File;
  // The mode starts with all three levels of the file showing.
  ASSERT_EQ(file.TrimLevel, 3);
  EXPECT_TRUE(MenuChecked("Tree-Trim mode"));
  auto* panel = Control<TreeTrimPanelWidget>("pnlTTrim");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isVisible());
  // While the trim panel is shown, the insert panel is hidden; leaving the mode brings it back.
  EXPECT_FALSE(View()->StatusBarPart()->InsertPanel()->isVisible());

  Click(Control<QToolButton>("cmdZ2tree"));
  EXPECT_EQ(file.TrimLevel, 2);
  EXPECT_EQ(Control<QLabel>("lbllevels")->text(), "2");
  // The up arrow lowers the number of levels, here from 2 to 1, and the down arrow raises it
  // again.
  Click(Control<QToolButton>("spnTLevelUp"));
  EXPECT_EQ(file.TrimLevel, 1);
  Click(Control<QToolButton>("spnTLevelDown"));
  EXPECT_EQ(file.TrimLevel, 2);
  Click(Control<QToolButton>("cmdZ8tree"));
  EXPECT_EQ(file.TrimLevel, 3) << "more levels than the file has shows them all";
  // The level is already 3, so it is brought to 1 first; otherwise the next button, which shows
  // everything, would prove nothing.
  Click(Control<QToolButton>("cmdZ1tree"));
  Click(Control<QToolButton>("cmdZ0tree"));
  EXPECT_EQ(file.TrimLevel, 3);

  auto* spacers = Control<QCheckBox>("chkZSTTrimSpace");
  ASSERT_TRUE(spacers);
  EXPECT_TRUE(spacers->isChecked());
  Click(spacers);
  // The click must reach both the window's own setting and the box that displays it.
  EXPECT_FALSE(Session.ActiveEdit->TrimSpacersShown);
  EXPECT_FALSE(spacers->isChecked());

  Click(Control<QToolButton>("cmdATTTrimExit"));
  // Level 0 means the mode is off, whereas level 1 still trims.
  EXPECT_EQ(file.TrimLevel, 0);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(View()->StatusBarPart()->InsertPanel()->isVisible());
  EXPECT_FALSE(MenuChecked("Tree-Trim mode"));
}

// Every shown part of the status bar lies inside it, beside the others, wide enough for its text.
void ExpectPanelsFit(StatusBarWidget& bar) {
  std::vector<QWidget*> shown;
  for (QWidget* part : bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (part->isVisible()) shown.push_back(part);
  for (QWidget* part : shown) {
    EXPECT_LE(part->geometry().right(), bar.width()) << part->metaObject()->className();
    // A label narrower than its text in its own font would cut the text off.
    if (auto* label = qobject_cast<QLabel*>(part)) {
      EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
          << label->text().toStdString();
    }
    for (QWidget* other : shown) {
      if (other == part) continue;
      EXPECT_FALSE(part->geometry().intersects(other->geometry()))
          << part->metaObject()->className() << " over " << other->metaObject()->className();
    }
  }
}

TEST_F(TreeTrimPanelOnScreenTest, StatusPanelsFitTiledAndInTreeTrimMode) {
  // Set before the other files are opened, because ActiveEdit then moves on to them. The first
  // window thus has an extra caption to find room for.
  Session.ActiveEdit->File.Modified = 1;
  Session.ActiveEdit->Screen.Status.Timeout.Caption = "Unsaved";
  for (const char* name : {"b.txt", "c.txt"})
    ASSERT_TRUE(frame->OpenFile(scratch.Write(name, "text\r\n")));
  RunMenuCode("cI");
  frame->Sync();
  QApplication::processEvents();
  // Every tiled window is measured, not just the active one, since each gets only a share of the
  // frame.
  for (QMdiSubWindow* child : frame->Area()->subWindowList()) {
    auto* view = qobject_cast<EditView*>(child->widget());
    ASSERT_TRUE(view);
    view->CursorPlaced();
    ExpectPanelsFit(*view->StatusBarPart());
  }
  RunMenuCode("cM");
  frame->Sync();
  RunMenuCode("AT");
  frame->Sync();
  QApplication::processEvents();
  View()->CursorPlaced();
  ExpectPanelsFit(*View()->StatusBarPart());
  EXPECT_TRUE(View()->StatusBarPart()->HorizontalBar()->isVisible());
}

} // namespace
