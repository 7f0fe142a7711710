// Scroll bars, clicks, drags with automatic scrolling, jumps, found text and the end of a pan.
#include <string>
#include <vector>

#include "editor/build_rows.h"
#include "editor/mouse.h"
#include "editor/repaint.h"
#include "editor/scroll.h"
#include "editor/scroll_bars.h"
#include "render_window.h"

namespace {

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i)
    lines.push_back("line " + std::to_string(i));
  return lines;
}

struct SinkLog : ViewSink {
  std::string Log;
  void RowsChanged(ScreenRow first, ScreenRow last, bool withMargin) override {
    Log += "rows " + std::to_string(first.Value) + "-" + std::to_string(last.Value) +
           (withMargin ? " margin;" : ";");
  }
  void CursorPlaced() override { Log += "cursor;"; }
  void LayoutChanged() override {}
};

std::vector<int> extendedRows;
void RecordExtend(EditWindow&, int row, int) {
  extendedRows.push_back(row);
}

class ScrollTest : public ViewTest {
protected:
  void SetUp() override {
    ViewTest::SetUp();
    extendedRows.clear();
    ExtendSelectionHook = RecordExtend;
  }
  void TearDown() override { ExtendSelectionHook = nullptr; }
  // Pixel centre of a text cell.
  int X(int col) { return 14 + (col - Window.File.LeftCol) * 8 + 4; }
  int Y(int row) { return (row - 1) * 16 + 8; }
};

TEST_F(ScrollTest, ThumbToLineOnePutsTheFirstLineOnRowOne) {
  Load(Numbered(10), 4);
  Window.File.TopLine = Line(5);
  BuildRows(Window);
  Window.File.CursorRow = 3;
  SetCursorLine(Window.File, Line(7), 7);
  Window.Screen.VScroll.Position = 7;
  VerticalScroll(Window, ScrollAction::Thumb, 1, false);
  EXPECT_EQ(Window.File.TopLine, Line(1));
  EXPECT_EQ(Window.File.CursorRow, 1);
  EXPECT_EQ(Window.File.CurLine, Line(1));
}

TEST_F(ScrollTest, ThumbKeepsTheLineOnTheCursorRow) {
  Load(Numbered(10), 4);
  BuildRows(Window);
  Window.File.CursorRow = 3;
  SetCursorLine(Window.File, Line(3), 3);
  Window.Screen.VScroll.Position = 3;
  VerticalScroll(Window, ScrollAction::Thumb, 8, false);
  EXPECT_EQ(LineOfRow(Window.File, ScreenRow(Window.File.CursorRow)), Line(8));
  EXPECT_EQ(Window.File.CurLine, Line(8));
}

TEST_F(ScrollTest, HorizontalThumbNearTheEndKeepsTheLastColumnInView) {
  Load({"x"}, 4, 40);
  Window.File.CursorCol = 10;
  HorizontalScroll(Window, ScrollAction::Thumb, 250, false);
  EXPECT_EQ(Window.File.CursorCol, 250);
  EXPECT_EQ(Window.File.LeftCol, 217);
  HorizontalScroll(Window, ScrollAction::Thumb, 1, false);
  EXPECT_EQ(Window.File.LeftCol, 1);
}

TEST_F(ScrollTest, DragBelowTheWindowExtendsALinePerTickToTheEnd) {
  Load(Numbered(6), 3);
  BuildRows(Window);
  MouseDown(Window, X(2), Y(1));
  MouseDrag(Window, X(4), Y(3));
  EXPECT_EQ(Session.MouseAnchor, kDragBelow);
  EXPECT_EQ(Session.DragColumnOrRow, 4);
  for (int tick = 0; tick < 3; ++tick)
    AutoScrollTick(Window);
  EXPECT_EQ(extendedRows, (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(LineOfRow(Window.File, ScreenRow(3)), Line(6));
  MouseUp(Window, X(4), Y(3));
  EXPECT_EQ(Session.MouseAnchor, 0);
  EXPECT_FALSE(Session.PaintSuspended);
}

struct ZoneCase {
  int X;
  int Y;
  int Zone;
  int CursorRow;
};

class DragZoneTest : public ScrollTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(DragZoneTest, MouseOutsideTheTextAreaSetsTheDragZone) {
  Load(Numbered(8), 4, 10); // text area: x 14..93, rows 1..4
  BuildRows(Window);
  MouseDown(Window, 30, 20);
  MouseDrag(Window, GetParam().X, GetParam().Y);
  EXPECT_EQ(Session.MouseAnchor, GetParam().Zone);
  EXPECT_EQ(Window.File.CursorRow, GetParam().CursorRow);
}

INSTANTIATE_TEST_SUITE_P(Zones, DragZoneTest,
                         ::testing::Values(ZoneCase{30, -5, kDragAbove, 1},
                                           ZoneCase{30, 4 * 16 - 3, kDragBelow, 4},
                                           ZoneCase{5, 20, kDragLeft, 2},
                                           ZoneCase{14 + 10 * 8 + 1, 36, kDragRight, 3},
                                           ZoneCase{30, 36, 0, 1}));

TEST_F(ScrollTest, DragInsideTheTextExtendsOnlyOnANewCell) {
  Load(Numbered(4), 4);
  BuildRows(Window);
  MouseDown(Window, X(2), Y(1));
  MouseDrag(Window, X(2) + 2, Y(1));
  EXPECT_TRUE(extendedRows.empty());
  MouseDrag(Window, X(3), Y(2));
  EXPECT_EQ(extendedRows, (std::vector<int>{2}));
}

TEST_F(ScrollTest, ClickInTheTextMovesTheCursor) {
  Load(Numbered(3), 5);
  BuildRows(Window);
  MouseUp(Window, X(4), Y(2));
  EXPECT_EQ(Window.File.CurLine, Line(2));
  EXPECT_EQ(Window.File.CursorRow, 2);
  EXPECT_EQ(Window.File.CursorCol, 4);
}

TEST_F(ScrollTest, ClickBelowTheLastLineDoesNothing) {
  Load(Numbered(3), 5);
  BuildRows(Window);
  MouseUp(Window, X(4), Y(5));
  EXPECT_EQ(Window.File.CurLine, Line(1));
  EXPECT_EQ(Window.File.CursorRow, 1);
  EXPECT_EQ(Window.File.CursorCol, 1);
}

TEST_F(ScrollTest, MarginClickOnlyRedrawsThatRow) {
  Load(Numbered(3), 5);
  BuildRows(Window);
  SinkLog sink;
  Window.Screen.Sink = &sink;
  MouseDown(Window, 4, Y(2));
  MouseUp(Window, 4, Y(2));
  EXPECT_EQ(sink.Log, "rows 2-2 margin;");
  EXPECT_EQ(Window.File.CurLine, Line(1));
}

TEST_F(ScrollTest, TreeTrimMarginPressShowsTheHiddenLevelsAndReleaseHidesThem) {
  Load({"a", "  b", "    c", "; note", "d"}, 5);
  AddNote(Line(1), kNoteTreeLevel, 0, 0, 1);
  AddNote(Line(2), kNoteTreeLevel, 0, 0, 2);
  AddNote(Line(3), kNoteTreeLevel, 0, 0, 3);
  AddNote(Line(4), kNoteTreeSpacer, 0, 0, 1);
  AddNote(Line(5), kNoteTreeLevel, 0, 0, 1);
  Window.File.TrimLevel = 1;
  Window.TrimSpacersShown = false;
  BuildRows(Window);
  MouseDown(Window, 4, Y(1));
  const InfoBox& box = Window.Screen.TreeLineBox;
  ASSERT_TRUE(box.Shown);
  EXPECT_EQ(box.Text, "Line 1 :  2 Hidden lower levels  &  0 Comment/Blank spacer lines above");
  EXPECT_EQ(box.Width, 450);
  EXPECT_EQ(box.X, 14 - 6);
  MouseDown(Window, 4, Y(2));
  EXPECT_EQ(box.Text, "Line 5 :  0 Hidden lower levels  &  1 Comment/Blank spacer lines above");
  MouseUp(Window, 4, Y(2));
  EXPECT_FALSE(box.Shown);
  Window.TrimSpacersShown = true;
  BuildRows(Window);
  MouseDown(Window, 4, Y(1));
  EXPECT_EQ(box.Text, "Line 1 :  2 Hidden lower levels");
  EXPECT_EQ(box.Width, 200);
}

TEST_F(ScrollTest, GoToPositionUsesTheShownRowOrMakesTheLineTheTop) {
  Load(Numbered(10), 4);
  BuildRows(Window);
  GoToPosition(Window, Line(3), 7);
  EXPECT_EQ(Window.File.CursorRow, 3);
  EXPECT_EQ(Window.File.CursorCol, 7);
  EXPECT_EQ(Window.File.TopLine, Line(1));
  GoToPosition(Window, Line(9), 2);
  EXPECT_EQ(Window.File.TopLine, Line(9));
  EXPECT_EQ(Window.File.CursorRow, 1);
  EXPECT_EQ(Window.File.CurLine, Line(9));
}

TEST_F(ScrollTest, ShowFoundCentresTheTextAndTheCursorRow) {
  Load(Numbered(20), 10, 20);
  Window.File.TopLine = Line(1);
  Window.File.CursorRow = 9;
  Window.File.CursorCol = 50;
  ShowFound(Window, 5, 40, true);
  EXPECT_EQ(Window.File.LeftCol, 50 - (20 - 5) / 2);
  EXPECT_EQ(Window.File.CursorRow, 7);
  EXPECT_EQ(Window.File.TopLine, Line(3));
}

TEST_F(ScrollTest, ShowFoundOfAWideTextEndingAtTheCursor) {
  Load(Numbered(3), 3, 20);
  Window.File.CursorCol = 100;
  ShowFound(Window, 30, 240, false);
  EXPECT_EQ(Window.File.LeftCol, 70 + 30 - 20 + 1);
}

TEST_F(ScrollTest, EndPanRestoresTheTopLineAndPutsTheCursorOnThePanRow) {
  Load(Numbered(10), 4);
  Window.Screen.PanTopLine = Line(2);
  Window.File.TopLine = Line(6);
  Session.SpinRow = -3;
  EndPan(Window);
  EXPECT_EQ(Window.File.TopLine, Line(2));
  EXPECT_EQ(Window.File.CursorRow, 3);
  EXPECT_EQ(Window.File.CurLine, Line(4));
  EXPECT_EQ(Session.SpinRow, 0);
  Window.File.TopLine = Line(6);
  EndPan(Window); // no pan running: nothing moves
  EXPECT_EQ(Window.File.TopLine, Line(6));
}

// Undo records carry the cursor line's number, so every way of moving the cursor must carry it.
TEST_F(ScrollTest, ClickThumbAndPanEndKeepTheLineNumberWithTheCursorLine) {
  Load(Numbered(40), 10);
  Window.File.TopLine = Line(11);
  BuildRows(Window);
  MouseUp(Window, X(2), Y(3));
  EXPECT_EQ(Window.File.CurLine, Line(13));
  EXPECT_EQ(Window.File.CurLineNo, 13);

  Window.Screen.VScroll.Position = 13;
  VerticalScroll(Window, ScrollAction::Thumb, 30, false);
  EXPECT_EQ(Window.File.CurLine, Line(30));
  EXPECT_EQ(Window.File.CurLineNo, 30);

  Window.Screen.PanTopLine = Line(5);
  Session.SpinRow = -3;
  EndPan(Window);
  EXPECT_EQ(Window.File.CurLine, Line(7));
  EXPECT_EQ(Window.File.CurLineNo, 7);
}

TEST_F(ScrollTest, RefreshAllWindowsRelaysOutAndRedrawsEveryWindow) {
  Load(Numbered(3), 2);
  EditWindow other;
  SinkLog first;
  SinkLog second;
  Window.Screen.Sink = &first;
  other.Screen.Sink = &second;
  RefreshAllWindows(false);
  EXPECT_EQ(Window.File.RowsVisible, (400 - 22 - 22) / 16);
  EXPECT_EQ(Window.File.RowCache.size(), 3u);
  EXPECT_NE(first.Log.find("rows 1-"), std::string::npos);
  EXPECT_NE(second.Log.find("rows 1-"), std::string::npos);
  EXPECT_EQ(Session.PaintMode, 0);
}

} // namespace
