// The main window: one MDI child per opened file, captioned and routed to the model.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include "core/file_rec.h"
#include "editor/edit_window.h"
#include "editor/window_list.h"
#include "gui/painted_widgets.h"
#include "gui/shown_window.h"
#include "mainwin/marker_panel.h"
#include "mainwin/session_start.h"
#include "qt/form_widget.h"
#include "qt/main_frame.h"
#include "qt/toolbar_widget.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Opens files in a shown MainFrame and checks that its MDI children, the list from OpenWindows and
// Session.ActiveEdit stay in step as children are opened, activated and closed. It also checks
// what a key press repaints and when a floating panel comes into being. The frame is a local of
// each test and so is destroyed before TearDown ends the session. CapturedDialogs answers the
// questions from a queue and keeps their text, so an unexpected box shows up in its output.
class MainFrameTest : public testing::Test {
protected:
  void SetUp() override {
    scratch.CopyLookupTables();
    StartSession((folder / "quorvane").string());
    // A chosen browser, so that the first timer tick asks for none.
    Session.BrowserCommand = "/bin/sh **";
  }
  void TearDown() override { EndSession(); }
  std::string Write(const std::string& name, const std::string& bytes) {
    return scratch.Write(name, bytes);
  }
  // The exact caption of a child whose file belongs to no known language; the blanks at its start
  // and around the colon count.
  static QString Title(const std::string& path) {
    return QString::fromLocal8Bit(" Unreg-language or misc file  : " + path);
  }

  ScratchFolder scratch;
  // Copied from scratch while the members are initialised, so it has to be declared after it.
  const std::filesystem::path folder = scratch.Path;
  CapturedDialogs dialogs;
};

TEST_F(MainFrameTest, OpensOneCaptionedChildPerFile) {
  const std::string a = Write("a.txt", "alpha\r\n");
  const std::string b = Write("b.txt", "\xC3\xC4 beta\r\n");
  MainFrame frame;
  ASSERT_TRUE(ShowWindow(frame));
  EXPECT_EQ(frame.windowTitle(), QString("Quorvane") + QString(43, ' ') + "Session Time = ");
  EXPECT_TRUE(frame.OpenFile(a));
  // A missing file is reported by the return value alone: no child is added, and the empty dialog
  // output at the end shows that no box appeared.
  EXPECT_FALSE(frame.OpenFile((folder / "missing.txt").string()));
  EXPECT_TRUE(frame.OpenFile(b));

  const QList<QMdiSubWindow*> children = frame.Area()->subWindowList();
  ASSERT_EQ(children.size(), 2);
  EXPECT_EQ(children[0]->windowTitle(), Title(a));
  EXPECT_EQ(children[1]->windowTitle(), Title(b));
  EXPECT_EQ(OpenWindows().size(), 2u);
  ASSERT_TRUE(Session.ActiveEdit);
  EXPECT_EQ(Session.ActiveEdit->File.FileName, b);

  // Activating a child makes its window the one commands act on.
  frame.Area()->setActiveSubWindow(children[0]);
  EXPECT_EQ(Session.ActiveEdit->File.FileName, a);
  EXPECT_EQ(dialogs.Output(), "");
}

TEST_F(MainFrameTest, ClosingAChildReleasesItsWindowUnlessTheUserKeepsIt) {
  MainFrame frame;
  ASSERT_TRUE(ShowWindow(frame));
  ASSERT_TRUE(frame.OpenFile(Write("keep.txt", "k\r\n")));
  ASSERT_TRUE(frame.OpenFile(Write("drop.txt", "d\r\n")));
  // Set by hand so that closing asks its question without any typing. The active window is
  // drop.txt, the one opened last.
  Session.ActiveEdit->File.Modified = 1;
  QMdiSubWindow* modified = frame.Area()->activeSubWindow();
  ASSERT_TRUE(modified);

  dialogs.Answer("cancel");
  modified->close();
  QApplication::processEvents();
  // Cancel refuses the close, so both the child and its window in the model must remain.
  EXPECT_EQ(frame.Area()->subWindowList().size(), 2);
  EXPECT_EQ(OpenWindows().size(), 2u);

  dialogs.Answer("no");
  modified->close();
  QTest::qWait(0);
  // Outside a running event loop processEvents does not carry out deferred deletes, so they are
  // sent by hand; otherwise a closed child could still be counted.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame.Area()->subWindowList().size(), 1);
  EXPECT_EQ(OpenWindows().size(), 1u);
  EXPECT_NE(dialogs.Output().find("-> cancel\n"), std::string::npos);
  EXPECT_FALSE(dialogs.HadUnanswered());

  // The remaining file is unmodified, so no further answer is queued; closing the frame must
  // release its window too.
  frame.close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(MainFrameTest, TypedKeyLeavesTheToolbarAndTheMenusAsTheyAre) {
  MainFrame frame;
  ASSERT_TRUE(ShowWindow(frame));
  ASSERT_TRUE(frame.OpenFile(Write("a.txt", "alpha\r\nbeta\r\n")));
  QWidget* view = frame.Area()->activeSubWindow()->widget();
  view->setFocus();
  // The first key, and the toolbar's pictures after the first picture, are behind us.
  QTest::keyClick(view, Qt::Key_X);
  QTest::qWait(0);
  QApplication::processEvents();
  auto* toolbar = frame.findChild<ToolbarWidget*>();
  ASSERT_TRUE(toolbar);
  // Recording starts only now, so that the paints of the first key are not held against the
  // second.
  PaintedWidgets spy;
  QTest::keyClick(view, Qt::Key_Y);
  QTest::qWait(0);
  QApplication::processEvents();
  // Two letters typed from column 1 leave the cursor in column 3.
  EXPECT_EQ(Session.ActiveEdit->File.CursorCol, 3);
  // Guards the loop below, which would pass on an empty record if nothing had been painted at all.
  EXPECT_TRUE(spy.Has(view));
  for (const auto& [widget, region] : spy.Painted()) {
    // isAncestorOf is false for the widget itself, so the toolbar is compared on its own besides
    // its children.
    EXPECT_FALSE(widget == toolbar || toolbar->isAncestorOf(widget))
        << widget->objectName().toStdString();
    EXPECT_FALSE(widget == frame.menuBar() || frame.menuBar()->isAncestorOf(widget));
  }
}

TEST_F(MainFrameTest, FloatingPanelIsBuiltWhenItFirstShowsAndStandsWhereItsFormSays) {
  MainFrame frame;
  frame.move(120, 90); // the panel's place is over the frame, not at the screen's corner
  ASSERT_TRUE(ShowWindow(frame));
  ASSERT_TRUE(frame.OpenFile(Write("a.txt", "alpha\r\nbeta\r\n")));
  QWidget* view = frame.Area()->activeSubWindow()->widget();
  view->setFocus();
  // Looked up before the key is pressed, to prove that the panel is not built along with the
  // frame.
  EXPECT_FALSE(frame.findChild<FormWidget*>("pnlMarker"));
  QTest::keyClick(view, Qt::Key_F9);
  auto* panel = frame.findChild<FormWidget*>("pnlMarker");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isVisible());
  // Left and Top count from the frame's corner while the panel's position is on the screen, hence
  // the mapping.
  EXPECT_EQ(panel->pos(), frame.mapToGlobal(QPoint(MarkerPanel().Left, MarkerPanel().Top)));
}

} // namespace
