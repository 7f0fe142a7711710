// One row's drawing as data: margin marks and text runs with their pixel places and colours.
#include "editor/draw_row.h"

#include <algorithm>

#include "core/line_rec.h"
#include "core/session_options.h"
#include "editor/edit_window.h"

namespace {

// Margin colours as palette indices.
constexpr uint8_t kDotRed = 9;
constexpr uint8_t kDotGold = 11;
constexpr uint8_t kArrowSilver = 7;
constexpr uint8_t kTrimAqua = 14;
// A marker's number: white on the black margin.
constexpr uint8_t kMarkerNumberAttr = 0xF0;

void AddTriangle(RowDrawing& out, uint8_t colour, PixelPoint a, PixelPoint b, PixelPoint c) {
  MarginShape shape;
  shape.Kind = MarginShapeKind::Triangle;
  shape.Colour = colour;
  shape.Points = {a, b, c};
  out.Shapes.push_back(shape);
}

void AddTrimMarks(const FileRec& file, const RowRec& row, int32_t dotCol, int32_t y,
                  RowDrawing& out) {
  const int32_t h = file.LineHeight;
  // The hidden mark points up from the left half of the margin, the below mark points down in the
  // right half, so one row can show both.
  if (row.TrimHidden)
    AddTriangle(out, kArrowSilver, {dotCol + 3, y - 1}, {dotCol, y + h - 1},
                {dotCol + 6, y + h - 1});
  if (row.TrimBelow > file.TrimLevel)
    AddTriangle(out, kTrimAqua, {dotCol + 5, y}, {dotCol + 11, y}, {dotCol + 8, y + h});
}

void AddDotOrArrows(const FileRec& file, const RowRec& row, int32_t dotCol, int32_t y,
                    bool withMargin, RowDrawing& out) {
  const bool changed = row.Line->ChangeState != 0;
  const bool dotted = changed ? Session.RedDots : Session.GoldDots;
  // Silver is reached only when the dot option for this kind of line is off: the dot is then
  // omitted, but arrows are still drawn.
  const uint8_t colour = !dotted ? kArrowSilver : changed ? kDotRed : kDotGold;
  bool left = false;
  bool right = false;
  // Arrows need the margin redrawn and a nonzero FirstCol. With LeftCol 1 and 80 columns, text
  // ending in column 81 sets the right arrow, and text ending in column 80 does not.
  if (withMargin && row.FirstCol != 0) {
    left = row.FirstCol < file.LeftCol;
    right = row.LastCol >= file.LeftCol + file.ColsVisible;
  }
  const int32_t h = file.LineHeight;
  if (!left && !right) {
    if (!dotted) return;
    MarginShape dot;
    dot.Colour = colour;
    dot.At = {dotCol, y};
    dot.Diameter = DotDiameter(h);
    out.Shapes.push_back(dot);
    return;
  }
  // Both arrows share the base at dotCol + 6, one tip reaching the margin's left edge and the
  // other TextLeft, so together they form a diamond in the dot's place.
  if (left) AddTriangle(out, colour, {dotCol + 6, y}, {dotCol + 6, y + h}, {dotCol, y + h / 2});
  if (right)
    AddTriangle(out, colour, {dotCol + 6, y}, {dotCol + 6, y + h}, {file.TextLeft, y + h / 2});
}

bool IsUprightAttr(const FileRec& file, uint8_t attr) {
  // The background bits are masked off, so TreeAttr and MapAttr are compared as foreground values
  // with low bits of zero.
  const uint8_t fg = attr & 0xF0;
  return fg == file.TreeAttr || fg == file.MapAttr;
}

void AddText(const EditWindow& window, const RowRec& row, bool italicTree, RowDrawing& out) {
  const FileRec& file = window.File;
  const int32_t leftCol = file.LeftCol;
  const int32_t wantedLast = leftCol + file.ColsVisible - 1;
  const int32_t lastCol = std::min<int32_t>(wantedLast, kMaxLineLength);
  const int32_t len = row.Line ? Length(row.Line) : 0;
  int32_t x = file.TextLeft;
  // Runs store only their end column, so each begins one column after the previous end, and
  // skipped runs must advance runStart too. Columns count from 1.
  int32_t runStart = 1;
  for (int i = 0; i < row.Runs.Count && runStart <= lastCol; ++i) {
    const int32_t runEnd = row.Runs.EndCol[i];
    const int32_t first = std::max(runStart, leftCol);
    const int32_t last = std::min(runEnd, lastCol);
    runStart = runEnd + 1;
    // A run wholly left of the view adds no width, so the first visible run starts exactly at
    // TextLeft.
    if (first > last) continue;
    TextRun run;
    run.X = x;
    run.Attr = row.Runs.Attr[i];
    run.Upright = italicTree && IsUprightAttr(file, run.Attr);
    // Runs may reach past the line's text; cells beyond its length become spaces in the run's
    // colours.
    const int32_t textLast = std::min(last, len);
    if (first <= textLast)
      run.Text.assign(reinterpret_cast<const char*>(row.Line->Text + first), textLast - first + 1);
    // For columns 1 to 20 of a 12-character line, 12 characters and 8 spaces result. For columns
    // 15 to 20 there is no text, and first - 1 = 14 makes it 6 spaces, not 8.
    run.Text.append(static_cast<size_t>(last - std::max(first - 1, textLast)), ' ');
    x += (last - first + 1) * file.CharWidth;
    out.Runs.push_back(std::move(run));
  }
  // Columns past the longest possible line get the blank attribute, continuing at the x where the
  // runs stopped.
  if (wantedLast > kMaxLineLength) {
    TextRun blank;
    blank.X = x;
    blank.Attr = file.BlankAttr;
    blank.Text.assign(static_cast<size_t>(wantedLast - kMaxLineLength), ' ');
    out.Runs.push_back(std::move(blank));
  }
}

} // namespace

int32_t DotDiameter(int32_t lineHeight) {
  // The dot stays below the height of small lines and stops growing at 11: height 10 gives 9,
  // height 16 gives 11.
  return lineHeight <= 10 ? lineHeight - 1 : 11;
}

RowDrawing DrawRow(const EditWindow& window, int32_t y, const RowRec* row, bool withMargin) {
  const FileRec& file = window.File;
  const int32_t dotCol = file.TextLeft - kDotColumnOffset;
  RowDrawing out;
  out.Y = y;
  out.Margin = {dotCol, y, kDotColumnOffset, file.LineHeight};
  // One blank run from the dot column covers margin and text together, so ClearMargin stays false.
  // The bound of 0 stops a negative count from becoming a huge size.
  if (!row || !row->Line) {
    TextRun blank;
    blank.X = dotCol;
    blank.Attr = file.BlankAttr;
    blank.Text.assign(static_cast<size_t>(std::max(file.ColsVisible + 6, 0)), ' ');
    out.Runs.push_back(std::move(blank));
    return out;
  }
  const bool italicTree = window.Screen.Italic && file.Treed != 0;
  // A blank in an upright font goes out before the runs, because a treed file in an italic window
  // mixes upright and slanted text.
  if (italicTree) {
    TextRun clear;
    clear.Attr = file.TextAttr;
    clear.Upright = true;
    clear.Text.assign(static_cast<size_t>(std::max(file.ColsVisible + 2, 0)), ' ');
    out.UprightFill.push_back(std::move(clear));
  }
  out.ClearMargin = withMargin;
  // Trim marks and dots or arrows use the same margin cell, so a trimmed view shows only the
  // former.
  if (file.TrimLevel != 0)
    AddTrimMarks(file, *row, dotCol, y, out);
  else
    AddDotOrArrows(file, *row, dotCol, y, withMargin, out);
  if (withMargin && row->Marker != 0) {
    out.MarkerNumber.X = dotCol;
    // Marker 3 becomes "3"; the sum gives a single digit only for markers 1 to 9.
    out.MarkerNumber.Text = std::string(1, static_cast<char>('0' + row->Marker));
    out.MarkerNumber.Attr = kMarkerNumberAttr;
  }
  AddText(window, *row, italicTree, out);
  return out;
}
