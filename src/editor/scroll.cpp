// Moving the view and the cursor: following the cursor row, jumps, found text, end of a pan.
#include "editor/scroll.h"

#include <algorithm>
#include <cstdlib>

#include "core/front_end.h"
#include "core/line_rec.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/place_cursor.h"
#include "editor/repaint.h"
#include "editor/shown_lines.h"
#include "structure/tree_trim.h"

namespace {
// Moves the view of an edit window by changing TopLine, LeftCol and the cursor fields of its
// FileRec. TopLine and CursorRow together say where the cursor line is shown, so a step that
// changes one has to adjust the other. ShowFound and ShowFoundColumns work from CursorRow and
// CursorCol, so the cursor must be on the found text before they run.
constexpr uint8_t kPanelSilver = 7;
} // namespace

void FollowCursorRow(EditWindow& window) {
  FileRec& file = window.File;
  LineRec* line = LineOfRow(file, ScreenRow(file.CursorRow));
  // Stops at row 1 even when that row has no line; the cursor line then stays as it was.
  while (!line && file.CursorRow > 1) {
    --file.CursorRow;
    line = LineOfRow(file, ScreenRow(file.CursorRow));
  }
  if (line) CursorLineToRow(file, ScreenRow(file.CursorRow));
  PlaceCursor(window);
}

void GoToPosition(EditWindow& window, LineRec* line, int col, int lineNo) {
  if (Session.ActiveEdit != &window) TheFrontEnd().ActivateWindow(window);
  FileRec& file = window.File;
  // Undo records carry the cursor line's number, so it must follow the jump.
  SetCursorLine(file, line, lineNo > 0 ? lineNo : LineNumberOf(line));
  if (RowOf(file, line)) {
    file.CursorRow = RowNumberOf(file, line).Value;
  } else {
    file.TopLine = line;
    file.CursorRow = 1;
    if (file.TrimLevel != 0) {
      // A level of 0 leaves the trim level unchanged.
      if (const uint8_t level = TreeLevelOf(line)) file.TrimLevel = level;
      BuildRows(window);
    }
  }
  file.CursorCol = std::clamp(col, 1, kMaxLineLength);
}

void ShowFoundColumns(EditWindow& window, int len, int pixelWidth, bool atCursor) {
  FileRec& file = window.File;
  const int cols = file.ColsVisible;
  const int start = atCursor ? file.CursorCol : file.CursorCol - len;
  if (len < cols) {
    const int width = std::max(pixelWidth / std::max(file.CharWidth, 1), len);
    const auto outside = [&](int col) { return col < file.LeftCol || col >= file.LeftCol + cols; };
    // With 80 columns from LeftCol 1, a text at column 100 and 10 wide gives 100 - 70 / 2 = 65,
    // leaving 35 columns on its left.
    if (outside(start) || outside(start + width))
      file.LeftCol = std::max(width < cols ? start - (cols - width) / 2 : start, 1);
  } else {
    // A text ending at the cursor puts the cursor in the last visible column: cursor 201 and 80
    // columns give LeftCol 122.
    file.LeftCol = std::max(atCursor ? start : start + len - cols + 1, 1);
  }
  BringColumnIntoView(file, 0);
}

void ShowFound(EditWindow& window, int len, int pixelWidth, bool atCursor) {
  ShowFoundColumns(window, len, pixelWidth, atCursor);
  FileRec& file = window.File;
  // The loops below step through neighbouring lines one row each, which does not hold when lines
  // are folded away.
  if (file.TrimLevel != 0) return;
  const int half = file.RowsVisible / 2;
  // With 40 rows the cursor row is brought into 10..30, unless the file's first or last line stops
  // it sooner.
  while (file.CursorRow > half + half / 2 && file.TopLine && file.TopLine->Next) {
    file.TopLine = file.TopLine->Next;
    --file.CursorRow;
  }
  while (file.CursorRow < half - half / 2 && file.TopLine && file.TopLine->Prev) {
    file.TopLine = file.TopLine->Prev;
    ++file.CursorRow;
  }
}

void EndPan(EditWindow& window) {
  if (Session.SpinRow == 0) return;
  FileRec& file = window.File;
  window.Screen.Status.LineNo.Bg = kPanelSilver;
  Session.MouseAnchor = 0;
  const int panRow = std::abs(Session.SpinRow);
  if (window.Screen.PanTopLine) file.TopLine = window.Screen.PanTopLine;
  window.Screen.PanTopLine = nullptr;
  BuildRows(window);
  // The upper bound is at least 1 because std::clamp needs its limits in order, even with an empty
  // row cache.
  file.CursorRow = std::clamp(panRow, 1, std::max<int>(static_cast<int>(file.RowCache.size()), 1));
  CursorLineToRow(file, ScreenRow(file.CursorRow));
  Session.SpinRow = 0;
  DrawAllRows(window, true);
  PlaceCursor(window);
}
