// The structure chart on a real window: it opens beside the text, a click on a sibling navigates
// and redraws only the boxes that changed, a double-click expands a child, the popup collapses a
// list and closes the chart.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/cursor_line.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/process_key.h"
#include "editor/repaint.h"
#include "mainwin/session_start.h"
#include "qt/chart_widget.h"
#include "qt/edit_view.h"
#include "qt/main_frame.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

constexpr const char* kSource = "import os\r\n"
                                "\r\n"
                                "def load(path):\r\n"
                                "    if path:\r\n"
                                "        for line in open(path):\r\n"
                                "            if line:\r\n"
                                "                print(line)\r\n"
                                "            else:\r\n"
                                "                skip()\r\n"
                                "        return 1\r\n"
                                "    return 0\r\n"
                                "\r\n"
                                "def save(path):\r\n"
                                "    pass\r\n";

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
  int Count = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    // False passes the event on, so the watched widget still paints itself.
    return false;
  }
};

// Runs a whole session in a scratch folder, with a MainFrame showing p.py in a maximized child.
// Run sends command codes to the active edit window and then brings the widgets up to date, while
// Part and PopupItem reach the chart's controls by name through the active view. The session has
// to start before the frame is built and ends after the frame is gone.
class ChartOnScreenTest : public testing::Test {
protected:
  void SetUp() override {
    // copy_file throws when a source is missing, so absent definition files stop the test here.
    // The copies are in place before the session starts with a path in the same folder.
    for (const char* name : {"def.slf", "def.sct"})
      std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, scratch.Path / name);
    StartSession((scratch.Path / "quorvane").string());
    frame = std::make_unique<MainFrame>();
    frame->resize(1200, 760);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    ASSERT_TRUE(frame->OpenFile(scratch.Write("p.py", kSource)));
    frame->Area()->activeSubWindow()->showMaximized();
    QApplication::processEvents();
  }
  void TearDown() override {
    frame.reset();
    EndSession();
  }
  // Gives null when no child is active or its widget is not an EditView. Part and PopupItem rely
  // on a real view, so a file must be open when they are called.
  EditView* View() const {
    QMdiSubWindow* child = frame->Area()->activeSubWindow();
    return child ? qobject_cast<EditView*>(child->widget()) : nullptr;
  }
  void Run(const char* code) {
    // ProcessKey only handles the code; the repaint and the frame's Sync are called by hand here,
    // and processEvents then delivers the paint events they caused.
    ProcessKey(*Session.ActiveEdit, code);
    ApplyRepaint();
    frame->Sync();
    QApplication::processEvents();
  }
  template <class T> T* Part(const char* name) const {
    // A missing name and a wrong type both give null. The failure is recorded with the name, but
    // the null is still returned to the caller.
    auto* part = qobject_cast<T*>(View()->ChartPart()->Part(name));
    EXPECT_TRUE(part) << name;
    return part;
  }
  QPoint RowCentre(QListWidget* list, int row) const {
    // The point is in the viewport's coordinates, so clicks at it go to list->viewport() and not
    // to the list.
    return list->visualItemRect(list->item(row)).center();
  }
  static QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
      items << list->item(i)->text();
    return items;
  }
  // Right-clicks the control, then picks the popup's item.
  void PopupItem(QWidget* control, const char* item) {
    QTest::mouseClick(control, Qt::RightButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    QMenu* popup = View()->ChartPart()->Popup();
    ASSERT_TRUE(popup->isVisible());
    QAction* action = popup->findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_TRUE(action) << item;
    // The item is chosen by making it active and pressing Return, so the popup itself triggers the
    // action and closes.
    popup->setActiveAction(action);
    QTest::keyClick(popup, Qt::Key_Return);
    QApplication::processEvents();
  }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  std::unique_ptr<MainFrame> frame;
};

TEST_F(ChartOnScreenTest, OpensBesideTheTextNavigatesExpandsCollapsesAndCloses) {
  EditWindow& window = *Session.ActiveEdit;
  LineRec* line = FirstLine(window.File);
  for (int n = 1; n < 5; ++n)
    line = line->Next;
  SetCursorLine(window.File, line, 5);
  Run("aT");
  ChartWidget* chart = View()->ChartPart();
  ASSERT_TRUE(chart->isVisible());
  // The levels are load, "if path:" and the for.
  ASSERT_EQ(window.Chart.Depth(), 3);
  EXPECT_EQ(Part<QPlainTextEdit>("level3.memo")->toPlainText(), "for line in open(path):");
  EXPECT_EQ(Part<QLabel>("level3.label")->text(), "Level 3");
  // The text lies to the chart's right, where typing still edits the file.
  EXPECT_EQ(window.File.TextLeft, chart->geometry().right() + 1 + 12);
  EXPECT_GT(window.File.ColsVisible, 5);
  EXPECT_GT(chart->geometry().right(), Part<QListWidget>("level1.right")->geometry().right());
  // The cursor goes to the line's end first, so the typed # lands behind the colon.
  Run("EL");
  QTest::keyClicks(View(), "#");
  EXPECT_EQ(TextOf(window.File.CurLine), "        for line in open(path):#");

  // A click on a sibling moves the cursor there; the boxes whose contents stayed are not drawn.
  PaintCounter untouched;
  // Text edits and lists paint their contents on the viewport, so that is where the counters have
  // to listen.
  Part<QPlainTextEdit>("level2.memo")->viewport()->installEventFilter(&untouched);
  Part<QListWidget>("level2.right")->viewport()->installEventFilter(&untouched);
  auto* right = Part<QListWidget>("level1.right");
  PaintCounter highlighted;
  right->viewport()->installEventFilter(&highlighted);
  // Row 0 of the list to the right of level 1 is save, the sibling after load.
  QTest::mouseClick(right->viewport(), Qt::LeftButton, {}, RowCentre(right, 0));
  QApplication::processEvents();
  EXPECT_EQ(TextOf(window.File.CurLine), "def save(path):");
  EXPECT_EQ(window.File.TrimLevel, 2);
  EXPECT_EQ(right->palette().color(QPalette::Base), QColor(Qt::yellow));
  EXPECT_GT(highlighted.Count, 0);
  EXPECT_EQ(untouched.Count, 0);
  right->viewport()->removeEventFilter(&highlighted);

  // A double-click on a child makes it the lowest expanded level.
  auto* lower = Part<QListWidget>("lstLowerLevs");
  // The chart still lists the children of the for: the click moved the cursor to save but left the
  // expanded levels alone.
  ASSERT_EQ(Items(lower), QStringList({"if line:", "else:"}));
  QTest::mouseDClick(lower->viewport(), Qt::LeftButton, {}, RowCentre(lower, 1));
  QApplication::processEvents();
  // "else:" was row 1; it becomes level 4, and its sibling "if line:" moves to that level's left
  // list.
  ASSERT_EQ(window.Chart.Depth(), 4);
  EXPECT_TRUE(Part<QWidget>("level4")->isVisible());
  EXPECT_EQ(Part<QPlainTextEdit>("level4.memo")->toPlainText(), "else:");
  EXPECT_EQ(Items(Part<QListWidget>("level4.left")), QStringList({"if line:"}));
  EXPECT_TRUE(right->selectedItems().isEmpty()) << "the sibling's list is no longer highlighted";
  EXPECT_EQ(right->palette().color(QPalette::Base), QColor(Qt::lightGray));

  // The popup at a list collapses it to its one count entry.
  auto* left = Part<QListWidget>("level1.left");
  PopupItem(left->viewport(), "Togglelistboxes1");
  EXPECT_EQ(Items(left), QStringList({"1 decriptors to the left"}));
  // With a single row left, the box shrinks to 40 pixels at most.
  EXPECT_LE(left->height(), 40);

  // A drag on a panel's background slides the chart and the text with it.
  QWidget* panel = Part<QWidget>("level2");
  const int chartRight = chart->geometry().right();
  // The pointer goes from x 150 to x 50, so the chart shifts by 50 - 150 = -100 pixels.
  QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(150, 8));
  QTest::mouseMove(panel, QPoint(50, 8));
  QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(50, 8));
  QApplication::processEvents();
  EXPECT_EQ(window.Chart.Left, -100);
  EXPECT_EQ(chart->geometry().right(), chartRight - 100);
  // QRect::right() is the last pixel inside the rectangle, hence the + 1; the text starts 12
  // pixels after the chart's outer edge.
  EXPECT_EQ(window.File.TextLeft, chart->geometry().right() + 1 + 12);
  // Taking the 12 off again puts the start of the horizontal hair right at the chart's edge.
  EXPECT_EQ(window.Screen.CrossHorizontal.X, window.File.TextLeft - 12);

  PopupItem(Part<QPlainTextEdit>("level1.memo")->viewport(), "CloseChart1");
  EXPECT_FALSE(chart->isVisible());
  // Closing undoes what the chart changed in the edit window: nothing is trimmed any more and the
  // text returns to its plain left margin of 14 pixels.
  EXPECT_EQ(window.File.TrimLevel, 0);
  EXPECT_EQ(window.File.TextLeft, 14);
}

} // namespace
