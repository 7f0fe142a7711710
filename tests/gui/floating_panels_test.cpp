// The marker panel and the text recovery window as floating windows of the main window: a marker
// set in one window is jumped to from another, and overwritten lines are copied back.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/main_menu.h"
#include "mainwin/session_start.h"
#include "qt/form_widget.h"
#include "qt/main_frame.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Each test gets a live session in its own scratch folder and a shown main frame, and drives both
// with synthetic keys and clicks. Input goes to the view of the active subwindow, while panels are
// looked up by object name inside the frame and their controls by part name inside the panel.
// Results are read back from the widgets and from Session.ActiveEdit, which has to follow the
// active subwindow for the checks to hold. The helpers run the event loop after sending input, so
// a test can check the outcome straight away.
class FloatingPanelsTest : public testing::Test {
protected:
  void SetUp() override {
    // The session is started before the frame is built, and TearDown undoes the two in reverse, so
    // the frame exists only while a session does.
    StartSession((scratch.Path / "quorvane").string());
    frame = std::make_unique<MainFrame>();
    frame->resize(1024, 700);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  }
  void TearDown() override {
    frame.reset();
    EndSession();
  }
  QWidget* View() const {
    QMdiSubWindow* child = frame->Area()->activeSubWindow();
    // Null when no subwindow is active; Key checks for that, while Type needs a file to be open
    // already.
    return child ? child->widget() : nullptr;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* view = View();
    // A failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(view);
    view->setFocus();
    QTest::keyClick(view, key, modifiers);
    QApplication::processEvents();
  }
  void Type(const char* text) {
    View()->setFocus();
    QTest::keyClicks(View(), text);
    QApplication::processEvents();
  }
  FormWidget* Panel(const char* name) const {
    return frame->findChild<FormWidget*>(QString::fromLatin1(name));
  }
  template <class T> T* Part(const char* panel, const char* name) const {
    // The panel must exist, since it is dereferenced here. A part of another widget type comes
    // back as null.
    return qobject_cast<T*>(Panel(panel)->Part(name));
  }
  void ClickRow(QListWidget* list, int row, Qt::MouseButton button) {
    // Rows count from 0, and the item's rectangle is in viewport coordinates, so the click goes to
    // the viewport rather than to the list itself.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), button, {}, at);
    if (button == Qt::RightButton) {
      // The context-menu event the window system sends after a right click.
      QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
      // QTest's right click sends only the press and release. sendEvent delivers at once and takes
      // no ownership, so the event can live on the stack.
      QApplication::sendEvent(list->viewport(), &menu);
    }
    QApplication::processEvents();
  }
  // Whether the menu entry with that plain caption is checked, looking through the submenus.
  static bool Checked(QMenu* menu, const QString& plain, bool& found) {
    // Gives slots connected to this signal the chance to update the entries, as they would when a
    // user opens the menu, before the check marks are read.
    emit menu->aboutToShow();
    for (QAction* action : menu->actions()) {
      if (QMenu* sub = action->menu()) {
        const bool checked = Checked(sub, plain, found);
        // The flag tells an unchecked entry from a missing one, as both return false. It must be
        // false on entry, and the first match in depth-first order ends the search.
        if (found) return checked;
      } else if (QString::fromStdString(
                     PlainCaption(action->text().section('\t', 0, 0).toStdString())) == plain) {
        found = true;
        return action->isChecked();
      }
    }
    return false;
  }
  bool MenuChecked(const QString& plain) {
    for (QAction* top : frame->menuBar()->actions()) {
      bool found = false;
      const bool checked = top->menu() ? Checked(top->menu(), plain, found) : false;
      if (found) return checked;
    }
    // Without this failure a misspelt or removed caption would satisfy
    // EXPECT_FALSE(MenuChecked(...)).
    ADD_FAILURE() << "no entry " << plain.toStdString();
    return false;
  }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  std::unique_ptr<MainFrame> frame;
};

TEST_F(FloatingPanelsTest, MarkerSetInOneWindowIsJumpedToFromAnother) {
  const std::string a = scratch.Write("a.txt", "first\r\nsecond\r\nthird\r\n");
  ASSERT_TRUE(frame->OpenFile(a));
  const std::string b = scratch.Write("b.txt", "other\r\n");
  ASSERT_TRUE(frame->OpenFile(b));
  frame->Tabs()->setCurrentIndex(0);
  QApplication::processEvents();
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  Key(Qt::Key_F9);
  FormWidget* markers = Panel("pnlMarker");
  ASSERT_TRUE(markers);
  ASSERT_TRUE(markers->isVisible());
  EXPECT_EQ(markers->parentWidget(), frame.get());
  auto* list = Part<QListWidget>("pnlMarker", "lstMarkers");
  ASSERT_TRUE(list);
  ClickRow(list, 2, Qt::RightButton);
  EXPECT_TRUE(list->item(2)->text().startsWith(" 3 a.txt       L2     second"))
      << list->item(2)->text().toStdString();

  frame->Tabs()->setCurrentIndex(1);
  QApplication::processEvents();
  // The jump proves something only if b.txt is really active beforehand.
  ASSERT_EQ(Session.ActiveEdit->File.FileName, b);
  EXPECT_FALSE(MenuChecked("Markers..."));
  ClickRow(list, 2, Qt::LeftButton);
  ASSERT_EQ(Session.ActiveEdit->File.FileName, a);
  EXPECT_EQ(Session.ActiveEdit->File.CurLineNo, 2);
  EXPECT_EQ(Session.ActiveEdit->File.CursorCol, 2);
  EXPECT_EQ(frame->Tabs()->currentIndex(), 0);
  // The list is in creation order by default, so its front is the subwindow of a.txt, opened
  // first.
  EXPECT_EQ(View(), frame->Area()->subWindowList().front()->widget());
  EXPECT_TRUE(MenuChecked("Markers..."));
}

TEST_F(FloatingPanelsTest, TwoOverwrittenLinesAreCopiedBackFromTheRecoveryWindow) {
  ASSERT_TRUE(frame->OpenFile(scratch.Write("c.txt", "alpha\r\nbravo\r\nend\r\n")));
  // Insert switches to overwriting: "XX" turns "alpha" into "XXpha" and displaces "al", then "YYY"
  // turns "bravo" into "YYYvo" and displaces "bra". The second Insert switches back, and the
  // cursor ends at the start of "end", where the copy will land.
  Key(Qt::Key_Insert);
  Type("XX");
  Key(Qt::Key_Down);
  Key(Qt::Key_Home);
  Type("YYY");
  Key(Qt::Key_Insert);
  Key(Qt::Key_Down);
  Key(Qt::Key_Home);
  Key(Qt::Key_U, Qt::ShiftModifier | Qt::ControlModifier);
  FormWidget* recovery = Panel("pnlRecover");
  ASSERT_TRUE(recovery);
  ASSERT_TRUE(recovery->isVisible());
  auto* list = Part<QPlainTextEdit>("pnlRecover", "memOvr");
  ASSERT_TRUE(list && list->isVisible());
  ASSERT_TRUE(list->isReadOnly());
  // Blocks 1 and 2 are read below; block 0 comes before the overwritten pieces and is not checked.
  ASSERT_GE(list->document()->blockCount(), 3);
  EXPECT_EQ(list->document()->findBlockByNumber(1).text(), "al");
  EXPECT_EQ(list->document()->findBlockByNumber(2).text(), "bra");

  auto* copy = Part<QPushButton>("pnlRecover", "cmdRCRCRecCopy");
  EXPECT_FALSE(copy->isEnabled());
  QTextCursor cursor(list->document()->findBlockByNumber(1));
  // The anchor stays at the start of "al" and the position moves three characters into the next
  // block, selecting "al", the break and "bra". The copy button is disabled until such a selection
  // exists.
  cursor.setPosition(list->document()->findBlockByNumber(2).position() + 3,
                     QTextCursor::KeepAnchor);
  list->setTextCursor(cursor);
  QApplication::processEvents();
  ASSERT_TRUE(copy->isEnabled());
  QTest::mouseClick(copy, Qt::LeftButton);
  QApplication::processEvents();
  std::vector<std::string> lines;
  for (const LineRec* line = FirstLine(Session.ActiveEdit->File); line; line = line->Next)
    lines.emplace_back(TextOf(line));
  // The copied break splits the text at the cursor: "al" becomes a line of its own and "bra" joins
  // "end" as "braend". The last, empty line follows the file's final line break.
  EXPECT_EQ(lines, (std::vector<std::string>{"XXpha", "YYYvo", "al", "braend", ""}));
}

TEST_F(FloatingPanelsTest, RecoveryWindowIsResizedByTheUserAndTheListsFollow) {
  ASSERT_TRUE(frame->OpenFile(scratch.Write("d.txt", "one\r\n")));
  Key(Qt::Key_U, Qt::ControlModifier);
  FormWidget* recovery = Panel("pnlRecover");
  ASSERT_TRUE(recovery && recovery->isVisible());
  EXPECT_EQ(recovery->size(), QSize(386, 209));
  // Qt lets a window be resized only between these two sizes, so equal values mean a fixed size,
  // as checked for the marker panel at the end.
  EXPECT_NE(recovery->minimumSize(), recovery->maximumSize()) << "resizable";
  auto* list = Part<QPlainTextEdit>("pnlRecover", "memDel");
  const int listWidth = list->width();
  recovery->resize(520, 320);
  QApplication::processEvents();
  // The model's size is polled because it may follow the widget's resize only after further
  // events.
  ASSERT_TRUE(QTest::qWaitFor([&] { return recovery->Model().Width == 520; }, 2000));
  EXPECT_EQ(recovery->Model().Height, 320);
  // The list takes up the whole gain in width: 520 - 386 = 134 pixels.
  EXPECT_EQ(list->width(), listWidth + 520 - 386);
  auto* close = Part<QPushButton>("pnlRecover", "cmdRQRQRecClose");
  // 209 was the window's old height, so the button has moved down with the bottom edge.
  EXPECT_GT(close->y(), 209);
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(recovery->isVisible());
  EXPECT_EQ(Panel("pnlMarker")->minimumSize(), Panel("pnlMarker")->maximumSize())
      << "the marker panel keeps its size";
}

} // namespace
