// Shift-selection, the Shift variants of the file jumps and mouse drag selection.
#include "commands/selection_commands.h"

#include <algorithm>

#include "commands/block_state.h"
#include "commands/cursor_commands.h"
#include "core/line_store.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "editor/scroll.h"

namespace {
// The selection's previous cursor position, only compared with the block's ends, never followed.
struct ShiftState {
  // Outlives a command: SpanToCursor stores the cursor position here last, and the next step finds
  // the block end to move by comparing with it.
  const LineRec* PrevLine = nullptr;
  int PrevCol = 0;
  bool Anchored = false; // the block holds the anchor
};
// One state serves every window, which is why SpanToCursor also checks that the block belongs to
// the window at hand.
ShiftState shift;

// The block's end that stood at the previous position takes the new one.
void FollowCursor(LineRec* line, int col) {
  if (!Session.BlockRect) {
    // On a fresh block both ends equal the previous position; testing the end first moves that one
    // and leaves the begin standing as the anchor.
    if (Session.BlockEndLine == shift.PrevLine && Session.BlockEndCol == shift.PrevCol) {
      Session.BlockEndLine = line;
      Session.BlockEndCol = col;
    } else {
      Session.BlockBeginLine = line;
      Session.BlockBeginCol = col;
    }
    return;
  }
  // In a rectangle the cursor may stand at a corner that joins the column of one end to the line
  // of the other, so column and line are matched separately.
  if (Session.BlockEndCol == shift.PrevCol)
    Session.BlockEndCol = col;
  else if (Session.BlockBeginCol == shift.PrevCol)
    Session.BlockBeginCol = col;
  if (Session.BlockEndLine == shift.PrevLine)
    Session.BlockEndLine = line;
  else if (Session.BlockBeginLine == shift.PrevLine)
    Session.BlockBeginLine = line;
}

LineRec* LineOnRow(const FileRec& file, int row) {
  return LineOfRow(file, ScreenRow(row));
}
} // namespace

// Starts a new block at the given position if none can be continued, then moves one end of it to
// the cursor. FollowCursor must run before PrevLine and PrevCol are renewed, since it recognises
// the moving end by them.
void SpanToCursor(EditWindow& window, LineRec* startLine, int startCol) {
  FileRec& file = window.File;
  const bool blockHere = Session.BlockWindow == window.Handle && Session.BlockBeginLine &&
                         Session.BlockEndLine && !Session.BlockHidden;
  if (!shift.Anchored || !blockHere) {
    // The anchor, or where the cursor stood when the block this selection spanned went away.
    SetBlockRange(window, startLine, startCol, startLine, startCol);
    shift.Anchored = true;
    shift.PrevLine = startLine;
    shift.PrevCol = startCol;
  }
  ClearBlockDisplay(false);
  FollowCursor(file.CurLine, file.CursorCol);
  NormaliseBlock();
  ShowBlock();
  shift.PrevLine = file.CurLine;
  shift.PrevCol = file.CursorCol;
}

// Must run before the movement, as it hands back the position the cursor is about to leave. A
// MouseAnchor other than 0 means a selection is under way, and its anchor is kept.
LineRec* BeginShiftSelection(EditWindow& window, int& startCol) {
  if (Session.MouseAnchor == 0) {
    Session.MouseAnchor = 1;
    shift.Anchored = false;
  }
  startCol = window.File.CursorCol;
  return window.File.CurLine;
}

void EndShiftSelection(EditWindow& window, LineRec* startLine, int startCol, bool paging) {
  if (paging && Session.MouseAnchor > 0) Session.MouseAnchor = 2;
  SpanToCursor(window, startLine, startCol);
  Session.RepaintFlags = kRepaintAll;
}

// Sets the range directly from the old cursor position to the new one, bypassing SpanToCursor and
// the shift state.
void ShiftFileTopCommand(EditWindow& window, bool) {
  FileRec& file = window.File;
  LineRec* from = file.CurLine;
  const int fromCol = file.CursorCol;
  FileTopCommand(window, false);
  SetBlockRange(window, from, fromCol, file.CurLine, file.CursorCol);
  Session.RepaintFlags = kRepaintAll;
}

void ShiftFileBottomCommand(EditWindow& window, bool) {
  FileRec& file = window.File;
  LineRec* from = file.CurLine;
  const int fromCol = file.CursorCol;
  FileBottomCommand(window, false);
  // A rectangle keeps the column the cursor came from, so both ends are set with the same column.
  if (Session.BlockRect) file.CursorCol = fromCol;
  SetBlockRange(window, from, fromCol, file.CurLine, file.CursorCol);
  Session.RepaintFlags = kRepaintAll;
}

void ExtendSelectionByMouse(EditWindow& window, int row, int col) {
  FileRec& file = window.File;
  LineRec* line = LineOnRow(file, row);
  // A row below the last cached one counts as the last line of the file.
  if (!line && !file.RowCache.empty() && row > static_cast<int>(file.RowCache.size()))
    line = LastLine(file);
  if (!line && !Session.DragLine) return;
  // Off the text during a drag, the line of the previous step stays in use, so the column can
  // still follow the mouse.
  if (!line) line = Session.DragLine;
  Session.PaintSuspended = true;
  if (Session.BlockWindow != window.Handle) ClearBlockDisplay(true);
  if (!Session.DragLine) {
    // The first step anchors the block where MouseRow and MouseCol stand, or on the current line
    // if that row has none.
    LineRec* start = LineOnRow(file, Session.MouseRow);
    if (!start) start = line;
    Session.DragLine = start;
    SetBlockRange(window, start, Session.MouseCol, start, Session.MouseCol);
  }
  ClearBlockDisplay(false);
  if (Session.BlockRect) {
    if (Session.BlockEndCol == Session.MouseCol) {
      Session.BlockEndCol = col;
      Session.BlockEndLine = line;
    } else {
      Session.BlockBeginCol = col;
      Session.BlockBeginLine = line;
    }
  } else if (Session.BlockEndLine == Session.DragLine && Session.BlockEndCol == Session.MouseCol) {
    Session.BlockEndLine = line;
    Session.BlockEndCol = col;
  } else {
    Session.BlockBeginLine = line;
    Session.BlockBeginCol = col;
  }
  NormaliseBlock();
  ShowBlock();
  // DragLine and MouseCol now hold this step's position, by which the next step picks the end to
  // move.
  Session.DragLine = line;
  Session.MouseCol = col;
  // Painting stays suspended only while the block changes: the rows are rebuilt and drawn with it.
  Session.PaintSuspended = false;
  BuildRows(window);
  DrawAllRows(window, Session.MouseAnchor >= 3);
  Session.MouseRow = row;
}
