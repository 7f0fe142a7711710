// What the rows draw: margin dots and triangles, text runs, the blank area, repaint requests.
#include <string>
#include <vector>

#include "editor/build_rows.h"
#include "editor/caret.h"
#include "editor/form_resize.h"
#include "editor/place_cursor.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "render_window.h"

namespace {

using RenderTest = ViewTest;

// Builds the row cache from loaded lines and checks what is drawn from it, either as a printed
// grid or as the shapes and runs of one row. Data goes from the lines through BuildRows into the
// cache, and DrawRow and PaintRows work from that cache, so a test changes lines, notes or view
// settings before it builds. Other tests cover the caret and cross-hair, which rows a repaint
// request rebuilds and draws, and the layout and font sizes the rows depend on.
TEST_F(RenderTest, RowsShowDotsTextAndTheBlankAreaBelowTheFile) {
  Load({"hello", "world"}, 3, 8);
  // A changed line gets the red dot and the untouched one above it the gold dot.
  Line(2)->ChangeState = 2;
  BuildRows(Window);
  // Placing the cursor shows the caret, which adds the last line to the printout. Tests that leave
  // this call out expect no such line.
  PlaceCursor(Window);
  EXPECT_EQ(RenderGrid(Window), "G |hello   |E0x8\n"
                                "R |world   |E0x8\n"
                                "  |        |E0x8\n"
                                "caret 1,1\n");
}

TEST_F(RenderTest, EmptyFileShowsOneRowAndTheBlankAttributeBelow) {
  Load({""}, 3, 6);
  // The blank attribute differs from the text's E0 here, so the grid tells an empty line of the
  // file from the area below the file.
  Window.File.BlankAttr = 0x07;
  Session.GoldDots = false;
  BuildRows(Window);
  EXPECT_EQ(RenderGrid(Window), "  |      |E0x6\n"
                                "  |      |07x6\n"
                                "  |      |07x6\n");
}

TEST_F(RenderTest, AMarkedRowShowsItsMarkerNumberAndAStaleFlagShowsNone) {
  Load({"one", "two", "three"}, 3, 6);
  Session.MarkerTable[2] = {Window.Handle, Line(2), 1};
  Session.MarkersSet = 1u << 2;
  SetFlag(Line(2), kFlagMarker, true);
  SetFlag(Line(3), kFlagMarker, true); // a marker redefined elsewhere leaves its old flag
  BuildRows(Window);
  EXPECT_EQ(RenderGrid(Window), "G |one   |E0x6\n"
                                "G3|two   |E0x6\n"
                                "G |three |E0x6\n");
  // The entry points at a line of this test's window, while Session is not part of the fixture, so
  // the marker is taken out before the test ends.
  ClearMarker(2);
}

TEST_F(RenderTest, DotsFollowTheirOptions) {
  Load({"same", "edited"}, 2, 6);
  Line(2)->ChangeState = 1;
  Session.GoldDots = false;
  Session.RedDots = false;
  BuildRows(Window);
  EXPECT_EQ(RenderGrid(Window), "  |same  |E0x6\n"
                                "  |edited|E0x6\n");
}

TEST_F(RenderTest, TextOnBothSidesOfTheViewShowsBothTriangles) {
  Load({"    abcdefghijklmnopqrstuvwxyz", "  ab"}, 2, 10);
  // Ten columns from 6 on show 6 to 15. In the first line "a" stands at column 5 and "l" at 16, so
  // text is cut off on both sides; the second line ends at column 4 and lies wholly to the left.
  Window.File.LeftCol = 6;
  BuildRows(Window);
  EXPECT_EQ(RenderGrid(Window), "<>|bcdefghijk|E0x10\n"
                                "< |          |E0x10\n");
  const RowDrawing drawing = DrawRow(Window, 16, &Window.File.RowCache[1], true);
  ASSERT_EQ(drawing.Shapes.size(), 1u);
  EXPECT_EQ(drawing.Shapes[0].Colour, 11); // the gold dot's colour
  // The row's top is 16 and its height 16, so the base runs from 16 to 32 and the tip sits halfway
  // at 24. The tip at x 2 is left of the base at x 8 and points towards the hidden text.
  EXPECT_EQ(drawing.Shapes[0].Points, (std::array<PixelPoint, 3>{{{8, 16}, {8, 32}, {2, 24}}}));
}

TEST_F(RenderTest, RightTrianglePointsAtTheTextAndIsSilverWithoutDots) {
  Load({"abcdefghijklmnop"}, 1, 10);
  Session.GoldDots = false;
  BuildRows(Window);
  const RowDrawing drawing = DrawRow(Window, 0, &Window.File.RowCache[0], true);
  ASSERT_EQ(drawing.Shapes.size(), 1u);
  // With gold dots off the triangle cannot take their colour 11 and falls back to 7.
  EXPECT_EQ(drawing.Shapes[0].Colour, 7);
  EXPECT_EQ(drawing.Shapes[0].Points, (std::array<PixelPoint, 3>{{{8, 0}, {8, 16}, {14, 8}}}));
}

TEST_F(RenderTest, WithoutTheMarginNoTrianglesAreWorkedOut) {
  Load({"abcdefghijklmnop"}, 1, 10);
  BuildRows(Window);
  // The last argument leaves the margin out. The text still runs past the right edge, yet the dot
  // is the one shape that comes back.
  const RowDrawing drawing = DrawRow(Window, 0, &Window.File.RowCache[0], false);
  EXPECT_FALSE(drawing.ClearMargin);
  ASSERT_EQ(drawing.Shapes.size(), 1u);
  EXPECT_EQ(drawing.Shapes[0].Kind, MarginShapeKind::Dot);
}

TEST_F(RenderTest, LeftColumn250ShowsTheLastSixColumnsThenBlank) {
  std::string text(255, '.');
  // Offset 249 is column 250, so the six letters fill columns 250 to 255. The view is 20 cells
  // wide, and the 14 cells past column 255 take the blank attribute.
  text.replace(249, 6, "uvwxyz");
  Load({text}, 1, 20);
  Window.File.LeftCol = 250;
  Window.File.BlankAttr = 0x07;
  BuildRows(Window);
  EXPECT_EQ(RenderGrid(Window), "< |uvwxyz              |E0x6 07x14\n");
}

TEST_F(RenderTest, RunsOutsideTheViewAreSkippedAndEachRunIsOneTextOut) {
  Load({"abcdefghij"}, 1, 5);
  // A span note holds the attribute, the length and the first column, in that order.
  AddNote(Line(1), kNoteColourSpan, 0x9E, 2, 2); // "bc"
  AddNote(Line(1), kNoteColourSpan, 0x2E, 2, 5); // "ef"
  Window.File.LeftCol = 4;
  BuildRows(Window);
  const RowDrawing drawing = DrawRow(Window, 0, &Window.File.RowCache[0], true);
  ASSERT_EQ(drawing.Runs.size(), 3u);
  EXPECT_EQ(drawing.Runs[0].Text, "d");
  EXPECT_EQ(drawing.Runs[1].Text, "ef");
  // The view covers columns 4 to 8. The run "bc" ends at column 3 and is skipped, "d" takes the
  // first cell, and "ef" starts one cell of 8 pixels after the text's left edge at 14.
  EXPECT_EQ(drawing.Runs[1].X, 14 + 8);
  EXPECT_EQ(drawing.Runs[2].Text, "gh");
}

TEST_F(RenderTest, ColumnsPastTheLineEndAreSpacesInTheRunColour) {
  Load({"ab"}, 1, 6);
  // Here the first column comes before the attribute, unlike in a span note. Column 1 keeps E0 and
  // the five cells from column 2 on take 9E, though the text ends at column 2.
  AddNote(Line(1), kNoteColourToEnd, 2, 0x9E, 0);
  BuildRows(Window);
  EXPECT_EQ(RenderGrid(Window), "G |ab    |E0x1 9Ex5\n");
}

struct DotCase {
  int LineHeight;
  int Diameter;
};

class DotDiameterTest : public ::testing::TestWithParam<DotCase> {};

TEST_P(DotDiameterTest, DiameterFollowsTheLineHeight) {
  EXPECT_EQ(DotDiameter(GetParam().LineHeight), GetParam().Diameter);
}

// Heights 9 and 10 give a dot one pixel smaller than the line, while 11 and 16 both give 11, so
// the dot stops growing there.
INSTANTIATE_TEST_SUITE_P(Heights, DotDiameterTest,
                         ::testing::Values(DotCase{9, 8}, DotCase{10, 9}, DotCase{11, 11},
                                           DotCase{16, 11}));

TEST_F(RenderTest, DotIsDrawnAtTheDotColumnWithItsDiameter) {
  Load({"x"}, 1, 4);
  Window.File.LineHeight = 9;
  BuildRows(Window);
  // The row's top is passed in, here 27 for a fourth row of 9 pixels, and the dot is placed at
  // that height whatever the row's index in the cache.
  const RowDrawing drawing = DrawRow(Window, 27, &Window.File.RowCache[0], true);
  ASSERT_EQ(drawing.Shapes.size(), 1u);
  EXPECT_EQ(drawing.Shapes[0].At, (PixelPoint{2, 27}));
  EXPECT_EQ(drawing.Shapes[0].Diameter, 8);
}

TEST_F(RenderTest, TreeTrimRowsShowHiddenAboveAndBelowTriangles) {
  Load({"a", "  b", "; c", "d"}, 2, 4);
  AddNote(Line(1), kNoteTreeLevel, 0, 0, 1);
  AddNote(Line(2), kNoteTreeLevel, 0, 0, 2);
  AddNote(Line(3), kNoteTreeSpacer, 0, 0, 1);
  AddNote(Line(4), kNoteTreeLevel, 0, 0, 1);
  // At trim level 1 the second line, at level 2, is folded away, and the spacer is hidden by the
  // setting below. The first row therefore marks a deeper level under it, and the row of "d" marks
  // a spacer hidden above it.
  Window.File.TrimLevel = 1;
  Window.TrimSpacersShown = false;
  BuildRows(Window);
  EXPECT_EQ(RenderGrid(Window), "v |a   |E0x4\n"
                                "^ |d   |E0x4\n");
  const RowDrawing below = DrawRow(Window, 0, &Window.File.RowCache[0], true);
  EXPECT_EQ(below.Shapes[0].Colour, 14);
  EXPECT_EQ(below.Shapes[0].Points, (std::array<PixelPoint, 3>{{{7, 0}, {13, 0}, {10, 16}}}));
  const RowDrawing above = DrawRow(Window, 16, &Window.File.RowCache[1], true);
  EXPECT_EQ(above.Shapes[0].Colour, 7);
  // The first point lies one pixel above the row's top of 16. MarginMarks recognises the upward
  // triangle by exactly that offset.
  EXPECT_EQ(above.Shapes[0].Points, (std::array<PixelPoint, 3>{{{5, 15}, {2, 31}, {8, 31}}}));
}

TEST_F(RenderTest, CrossHairMovesWithTheCursorAndNoCaretIsShown) {
  Load({"hello", "world"}, 2, 8);
  BuildRows(Window);
  SetCrossHair(Window, true);
  // The cursor is moved by hand, so row, column and cursor line must all be set before
  // PlaceCursor. Column 4 then gives x = 14 + 3 * 8 = 38, and row 2 gives y = 2 * 16 = 32, its
  // lower edge.
  Window.File.CursorRow = 2;
  Window.File.CursorCol = 4;
  SetCursorLine(Window.File, Line(2), 2);
  PlaceCursor(Window);
  EXPECT_EQ(Window.File.CaretState, kCaretCrossHair);
  EXPECT_EQ(Session.PaintMode, 1);
  EXPECT_EQ(RenderGrid(Window), "G |hello   |E0x8\n"
                                "G |world   |E0x8\n"
                                "cross 38,32\n");
  EXPECT_EQ(Window.Screen.Status.LineNo.Caption, "2");
  EXPECT_EQ(Window.Screen.Status.ColNo.Caption, "4");
}

TEST_F(RenderTest, CaretLifeCycle) {
  Load({"x"});
  HideCaret(Window);
  EXPECT_EQ(Window.File.CaretState, kCaretHidden);
  ShowCaret(Window);
  EXPECT_EQ(Window.File.CaretState, kCaretShown);
  DropCaret(Window);
  EXPECT_EQ(Window.File.CaretState, kCaretNone);
  SetCrossHair(Window, true);
  DropCaret(Window);
  // Dropping the caret ends a plain caret but leaves the cross-hair state in place.
  EXPECT_EQ(Window.File.CaretState, kCaretCrossHair);
}

// Records what the model asked the screen to draw.
struct RecordingSink : ViewSink {
  std::string Log;
  void RowsChanged(ScreenRow first, ScreenRow last, bool withMargin) override {
    Log += "rows " + std::to_string(first.Value) + "-" + std::to_string(last.Value) +
           (withMargin ? " margin;" : ";");
  }
  void CursorPlaced() override { Log += "cursor;"; }
  void LayoutChanged() override { Log += "layout;"; }
};

// A set of repaint flags, the calls the screen must receive for it, and the attribute runs the
// first two rows then show. The runs tell a rebuilt row from one drawn out of the old cache.
struct RepaintCase {
  uint8_t Flags;
  const char* Log;
  const char* Row1; // runs of the first row after the request
  const char* Row2;
};

class RepaintTest : public ViewTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(RepaintTest, RequestRebuildsAndDrawsWhatItNames) {
  Load({"one", "two", "three"}, 3, 5);
  RecordingSink sink;
  Window.Screen.Sink = &sink;
  // The sink is already attached here, yet the case without flags expects an empty log, so neither
  // building the rows nor setting the cursor line may notify it.
  BuildRows(Window);
  SetCursorLine(Window.File, Line(2), 2);
  Window.File.CursorRow = 2;
  // Colour both lines behind the cache's back: only a rebuilt row shows it.
  Line(1)->Colour = 0x9E;
  Line(2)->Colour = 0x9E;
  Session.RepaintFlags = GetParam().Flags;
  ApplyRepaint();
  EXPECT_EQ(sink.Log, GetParam().Log);
  // The request is used up once applied; flags left standing would repeat the work at the next
  // call.
  EXPECT_EQ(Session.RepaintFlags, 0);
  HeadlessCanvas canvas(3, 5);
  PaintRows(Window, ScreenRow(1), ScreenRow(3), true, canvas);
  EXPECT_EQ(canvas.RowRuns(1), GetParam().Row1);
  EXPECT_EQ(canvas.RowRuns(2), GetParam().Row2);
}

// A row showing 9E was rebuilt, one showing E0 was not. The full repaint rebuilds both rows and
// the cursor line repaint just row 2, while the redraw sends all three rows from the old cache.
// Drawing the cursor row alone neither touches the margin nor places the cursor.
INSTANTIATE_TEST_SUITE_P(
    Flags, RepaintTest,
    ::testing::Values(RepaintCase{0, "", "E0x5", "E0x5"},
                      RepaintCase{kRepaintAll, "rows 1-3 margin;cursor;", "9Ex5", "9Ex5"},
                      RepaintCase{kRepaintCursorLine, "rows 2-2 margin;cursor;", "E0x5", "9Ex5"},
                      RepaintCase{kRepaintRedraw, "rows 1-3 margin;cursor;", "E0x5", "E0x5"},
                      RepaintCase{kRepaintDraw | kRepaintCursorRow, "rows 2-2;", "E0x5", "E0x5"},
                      RepaintCase{kRepaintPlaceCursor, "cursor;", "E0x5", "E0x5"}));

TEST_F(RenderTest, SuspendedPaintingDrawsNothing) {
  Load({"one"});
  RecordingSink sink;
  Window.Screen.Sink = &sink;
  Session.PaintSuspended = true;
  Refresh(Window, true);
  EXPECT_EQ(sink.Log, "");
  // Loading does not build rows, so an empty cache shows that the refresh stopped before building
  // as well as before drawing.
  EXPECT_TRUE(Window.File.RowCache.empty());
}

TEST_F(RenderTest, ResizeWorksOutRowsColumnsAndBars) {
  Load({"x"});
  Window.Screen.Width = 640;
  Window.Screen.Height = 400;
  FormResize(Window);
  EXPECT_EQ(Window.File.RowsVisible, 22);
  EXPECT_EQ(Window.File.ColsVisible, 76);
  EXPECT_EQ(Window.Screen.CrossHorizontal.Width, 76 * 8 + 13);
  EXPECT_EQ(Window.Screen.HScroll.Place.X, 447);
  EXPECT_EQ(Window.Screen.HScroll.Place.Width, 640 - 456);
  Window.Screen.TabLineShown = true;
  // At this width the first formula would leave the scroll bar 500 - 456 = 44 pixels. It gets 70
  // instead and starts further left, at 422. The tab line costs one row, 22 down to 21.
  Window.Screen.Width = 500;
  FormResize(Window);
  EXPECT_EQ(Window.File.RowsVisible, 21);
  EXPECT_EQ(Window.Screen.HScroll.Place.X, 500 - 78);
  EXPECT_EQ(Window.Screen.HScroll.Place.Width, 70);
  EXPECT_EQ(Window.Screen.VScroll.Place.Height, 400 - 22 - 30 - 16);
}

TEST_F(RenderTest, ResizeWithNoLineHeightChangesNothing) {
  Load({"x"}, 7, 9);
  // Rows cannot be worked out from a line height of 0, so the earlier 7 rows and 9 columns must
  // stand.
  Window.File.LineHeight = 0;
  FormResize(Window);
  EXPECT_EQ(Window.File.RowsVisible, 7);
  EXPECT_EQ(Window.File.ColsVisible, 9);
}

TEST_F(RenderTest, FontAndLineSpacingSetTheCellSize) {
  Load({"x"});
  Window.WindowKind = 7;
  FontFix(Window, {"MS LineDraw", 12, true, 18, 9});
  EXPECT_EQ(Window.File.LineHeight, 18);
  EXPECT_EQ(Window.File.CharWidth, 9);
  EXPECT_EQ(Window.File.CaretWidth, 2);
  EXPECT_EQ(Session.FontGroups[kGroupHtml].Name, "MS LineDraw");
  EXPECT_EQ(Session.KindAttr[kGroupHtml].Bold, 'Y');
  ChangeLineSpacing(Window, 2);
  EXPECT_EQ(Window.File.LineHeight, 20);
  EXPECT_EQ(Window.Screen.Status.LineSpace.Bg, 9);
  StoreLineSpacing(Window);
  // The extra pixels are stored with 50 added, so 2 becomes 52 and a stored 0 can stand for a slot
  // never set. The panel's background is 9 while the change is not stored and 7 afterwards.
  EXPECT_EQ(Session.LineSpacing[1], 52); // the HTML slot
  EXPECT_EQ(Window.Screen.Status.LineSpace.Bg, 7);
  // 20 - 40 would be negative, so the height is held at 1.
  ChangeLineSpacing(Window, -40); // never below one pixel
  EXPECT_EQ(Window.File.LineHeight, 1);
}

TEST_F(RenderTest, ItalicFontOnATreedFileDrawsTreeingUpright) {
  Load({"\xC3\xC4 call"}, 1, 8);
  Window.Screen.Italic = true;
  Window.File.Treed = 1;
  BuildRows(Window);
  const RowDrawing drawing = DrawRow(Window, 0, &Window.File.RowCache[0], true);
  ASSERT_EQ(drawing.UprightFill.size(), 1u);
  // The fill is ten cells for a view of eight, two more than the columns shown.
  EXPECT_EQ(drawing.UprightFill[0].Text.size(), 10u);
  ASSERT_EQ(drawing.Runs.size(), 2u);
  EXPECT_TRUE(drawing.Runs[0].Upright); // the treeing
  EXPECT_FALSE(drawing.Runs[1].Upright);
  Window.File.Treed = 0;
  // The same cached row is drawn again without a rebuild, so the fill depends on Treed at the time
  // of drawing.
  EXPECT_TRUE(DrawRow(Window, 0, &Window.File.RowCache[0], true).UprightFill.empty());
}

TEST_F(RenderTest, TabLineFollowsTheLeftColumn) {
  Load({"x"});
  Session.TabLine = "1234567890";
  Window.Screen.TabLineShown = true;
  // Starting at column 4 drops the first three characters of the ruler, which keeps its digits
  // above the columns they count.
  Window.File.LeftCol = 4;
  FollowTabLine(Window);
  EXPECT_EQ(Window.Screen.TabLineText, "4567890");
  Window.File.LeftCol = 40; // past the ruler's end
  FollowTabLine(Window);
  EXPECT_EQ(Window.Screen.TabLineText, "");
}

TEST_F(RenderTest, NewWindowTakesItsGroupFontAndSpacing) {
  Window.WindowKind = 6;
  Session.KindAttr[kGroupLanguage].FontName = "Courier";
  Session.KindAttr[kGroupLanguage].FontSize = 11;
  Session.KindAttr[kGroupLanguage].Bold = 'Y';
  // 53 means three extra pixels. The window takes the stored value as it is, and a 0 becomes 50,
  // which means none.
  Session.LineSpacing[2] = 53; // the language slot
  TakeGroupFont(Window);
  EXPECT_EQ(Window.Screen.FontName, "Courier");
  EXPECT_EQ(Window.Screen.FontSize, 11);
  EXPECT_TRUE(Window.Screen.Bold);
  EXPECT_EQ(Window.Screen.LineSpacingTag, 53);
  Session.LineSpacing[2] = 0; // never set: no extra spacing
  TakeGroupFont(Window);
  EXPECT_EQ(Window.Screen.LineSpacingTag, 50);
}

} // namespace
