// The edit window's vertical and horizontal scroll bars: what each bar action does.
#include "editor/scroll_bars.h"

#include <algorithm>
#include <string>

#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/form_resize.h"
#include "editor/place_cursor.h"
#include "editor/process_key.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "editor/shown_lines.h"

namespace {

// The code, or its Shift variant (first letter lower-cased).
void Run(EditWindow& window, const char* code, bool shift) {
  std::string text = code;
  // Needs a code that begins with a capital: "UA" becomes "uA".
  if (shift) text[0] = static_cast<char>(text[0] - 'A' + 'a');
  ProcessKey(window, text);
}

// Walks from a shown row to line n and makes the last shown line passed the top line.
void ThumbToLine(EditWindow& window, int n) {
  FileRec& file = window.File;
  if (file.RowCache.empty()) return;
  // The last row serves when n lies below all the cached rows. With rows 10..40, n = 25 starts on
  // its own row, n = 100 walks on from 40 and n = 3 walks back from 10.
  const RowRec* start = &file.RowCache.back();
  for (const RowRec& row : file.RowCache)
    if (row.LineNo >= n) {
      start = &row;
      break;
    }
  LineRec* line = start->Line;
  int lineNo = start->LineNo;
  // The walk passes folded lines too, so the last shown one is remembered; if line n itself is
  // folded, the view lands on the shown line passed before it.
  LineRec* lastShown = line;
  int lastShownNo = lineNo;
  const auto step = [&](LineRec* to, int by) {
    line = to;
    lineNo += by;
    if (IsShownLine(window, line)) {
      lastShown = line;
      lastShownNo = lineNo;
    }
  };
  // A number past the end stops the walk at the last line.
  while (lineNo < n && line->Next)
    step(line->Next, 1);
  while (lineNo > n && line->Prev)
    step(line->Prev, -1);
  file.TopLine = lastShown;
  BuildRows(window);
  SetCursorLine(file, lastShown, lastShownNo);
  // Keeping one row spare matters because the cursor can end one row lower than this, at 1 +
  // moved.
  file.CursorRow = std::clamp(file.CursorRow, 1, std::max(file.RowsVisible - 1, 1));
  if (n < 2) {
    file.CursorRow = 1;
    return;
  }
  int moved = 0;
  // Scrolls the new top line down towards the old cursor row. From row 5, five scrolls put the
  // cursor on row 6; if TopLine stops changing after two, it ends on row 3.
  for (int step = 0; step < file.CursorRow; ++step) {
    const LineRec* before = file.TopLine;
    ScrollRowsDown(window);
    if (file.TopLine == before) break;
    ++moved;
  }
  file.CursorRow = 1 + moved;
}

} // namespace

void VerticalScroll(EditWindow& window, ScrollAction action, int position, bool shift) {
  FileRec& file = window.File;
  ScrollBarState& bar = window.Screen.VScroll;
  Session.PlainKey = !shift;
  switch (action) {
  case ScrollAction::LineBack:
    Run(window, "UA", shift);
    return;
  case ScrollAction::LineForward:
    Run(window, "DA", shift);
    return;
  case ScrollAction::PageBack:
    if (file.CursorRow < bar.Position) {
      Run(window, "PU", shift);
      bar.Position = std::max(bar.Position - 1, 1);
    } else {
      file.CursorRow = 1;
      CursorLineToTop(file);
      PlaceCursor(window);
      bar.Position = 1;
    }
    return;
  case ScrollAction::PageForward:
    Run(window, "PD", shift);
    return;
  case ScrollAction::Thumb:
    if (position == bar.Position) return;
    ThumbToLine(window, position);
    ApplyRepaint(window, kRepaintRedraw);
    return;
  }
}

void HorizontalScroll(EditWindow& window, ScrollAction action, int position, bool shift) {
  FileRec& file = window.File;
  Session.PlainKey = !shift;
  switch (action) {
  case ScrollAction::LineBack:
    Run(window, "LA", shift);
    break;
  case ScrollAction::LineForward:
    Run(window, "RA", shift);
    break;
  case ScrollAction::PageBack:
    Run(window, "PL", shift);
    break;
  case ScrollAction::PageForward:
    Run(window, "PR", shift);
    break;
  case ScrollAction::Thumb: {
    position = std::clamp(position, 1, kMaxLineLength);
    // Returns without touching the bar's stored position.
    if (position == file.CursorCol) return;
    // View and cursor shift by the same amount, so the cursor keeps its place on screen: from
    // LeftCol 1 and column 10, position 50 gives LeftCol 41.
    file.LeftCol += position - file.CursorCol;
    file.CursorCol = position;
    if (file.LeftCol < 1) file.LeftCol = 1;
    // Near the right end the view is set so that its last visible column is kMaxLineLength + 1.
    if (file.LeftCol >= kMaxLineLength - file.ColsVisible)
      file.LeftCol = kMaxLineLength + 2 - file.ColsVisible;
    FollowTabLine(window);
    ApplyRepaint(window, kRepaintRedraw);
    break;
  }
  }
  // Read after the key code has run, since that may have moved the cursor.
  window.Screen.HScroll.Position = file.CursorCol;
}
