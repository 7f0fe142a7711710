// Pan commands on the row cache: the rows on one side of the pan row stay, the others scroll.
#include "commands/pan_commands.h"

#include <cstdlib>

#include "core/line_store.h"
#include "core/palette.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/line_follow.h"
#include "editor/repaint_flags.h"
#include "editor/scroll.h"
#include "editor/shown_lines.h"

namespace {
RowRec RowFor(EditWindow& window, LineRec* line, int lineNo) {
  RowRec row;
  row.Line = line;
  row.LineNo = static_cast<uint16_t>(lineNo);
  RebuildRow(window, row);
  return row;
}

// Includes last and follows Next, so lines the view does not show between the two are flagged as
// well. last must not lie before first, or the flags run on to the end of the file.
void SetBlockFlags(LineRec* first, const LineRec* last, bool on) {
  for (LineRec* l = first; l; l = l->Next) {
    SetFlag(l, kFlagInBlock, on);
    if (l == last) break;
  }
}

// The pan's block, in this window, from column 1 of first to column 1 of last.
void StartPanBlock(EditWindow& window, LineRec* first, LineRec* last) {
  // The old block goes before the session's block fields are overwritten with the new one.
  RemoveBlock();
  Session.BlockRect = true;
  Session.BlockWindow = Session.BlockBeginWin = Session.BlockEndWin = window.Handle;
  Session.BlockBeginLine = first;
  Session.BlockEndLine = last;
  Session.BlockBeginCol = Session.BlockEndCol = 1;
  Session.BlockHidden = false;
  SetBlockFlags(first, last, true);
}

// SpinRow holds both direction and place: negative for a down pan, positive for an up pan, 0 for
// none, its size being the 1-based pan row.
void StartPan(EditWindow& window, int spinRow) {
  window.Screen.PanTopLine = window.File.TopLine;
  Session.SpinRow = spinRow;
  window.Screen.Status.LineNo.Bg = kWhite;
}

// Besides moving the cursor, this sets the CurLine that the step functions then take as the
// block's moving end.
void TakeRowAsCursor(FileRec& file, int row) {
  file.CursorRow = row;
  CursorLineToRow(file, ScreenRow(row));
}

// The range is 0-based and leaves out to; it is cut off at the size of the cache.
void RebuildRows(EditWindow& window, size_t from, size_t to) {
  for (size_t i = from; i < to && i < window.File.RowCache.size(); ++i)
    RebuildRow(window, window.File.RowCache[i]);
}

// Down pan: rows 1..p stay; the rows below move one line further (forward) or back.
void StepDownPan(EditWindow& window, bool forward) {
  FileRec& file = window.File;
  auto& rows = file.RowCache;
  // With SpinRow -5, p is 5: rows[4] is the pan row, which stays, and rows[5] is the first row
  // that scrolls.
  const size_t p = static_cast<size_t>(-Session.SpinRow);
  if (rows.size() <= p) return;
  int passed = 0;
  if (forward) {
    LineRec* next = NextShownLine(window, rows.back().Line, passed);
    if (!next) return;
    // passed counts the lines moved over, so numbers stay right across lines not shown: from 40
    // with 3 passed the new row is 43. It is worked out while the old bottom row is still last.
    const int nextNo = rows.back().LineNo + passed;
    rows.erase(rows.begin() + static_cast<long>(p));
    rows.push_back(RowFor(window, next, nextNo));
    // Starts at the old block end, which is updated further down, so lines skipped between the old
    // and new bottom rows join the block.
    SetBlockFlags(Session.BlockEndLine, next, true);
  } else {
    LineRec* prev = PrevShownLine(window, rows[p].Line, passed);
    // The line above the scrolling part is the pan row itself, so nothing is left between the two
    // parts and the pan is over.
    if (!prev || prev == rows[p - 1].Line) return EndPan(window);
    const int prevNo = rows[p].LineNo - passed;
    SetFlag(rows.back().Line, kFlagInBlock, false);
    rows.pop_back();
    rows.insert(rows.begin() + static_cast<long>(p), RowFor(window, prev, prevNo));
  }
  TakeRowAsCursor(file, static_cast<int>(rows.size()));
  Session.BlockEndLine = file.CurLine;
  RebuildRows(window, p, rows.size());
  // Looks ahead after the step: once the parts join up again the pan ends at once, not at the next
  // key press.
  if (!forward && PrevShownLine(window, rows[p].Line, passed) == rows[p - 1].Line)
    return EndPan(window);
  Session.RepaintFlags = kRepaintRedraw;
}

// Up pan: rows p..bottom stay; the rows above move one line further up (forward) or back.
void StepUpPan(EditWindow& window, bool forward) {
  FileRec& file = window.File;
  auto& rows = file.RowCache;
  // With SpinRow 5, rows[4] is the pan row, which stays, and rows[3] is the lowest row that
  // scrolls. Below 2 there is no row above the pan row to scroll.
  const size_t p = static_cast<size_t>(Session.SpinRow);
  if (p < 2 || rows.size() < p) return;
  int passed = 0;
  if (forward) {
    LineRec* prev = PrevShownLine(window, rows.front().Line, passed);
    if (!prev) return;
    const int prevNo = rows.front().LineNo - passed;
    // Removing the row above the pan row before inserting at the top keeps the row count, and the
    // pan row returns to index p - 1.
    rows.erase(rows.begin() + static_cast<long>(p - 2));
    rows.insert(rows.begin(), RowFor(window, prev, prevNo));
    SetBlockFlags(prev, Session.BlockBeginLine, true);
  } else {
    LineRec* next = NextShownLine(window, rows[p - 2].Line, passed);
    if (!next || next == rows[p - 1].Line) return EndPan(window);
    const int nextNo = rows[p - 2].LineNo + passed;
    SetFlag(rows.front().Line, kFlagInBlock, false);
    // Removing the top row shifts the pan row to index p - 2, so inserting there puts the new row
    // right above it and moves it back to p - 1.
    rows.erase(rows.begin());
    rows.insert(rows.begin() + static_cast<long>(p - 2), RowFor(window, next, nextNo));
  }
  // Here the first row changes, unlike in a down pan, so the file's top line has to follow it.
  file.TopLine = rows.front().Line;
  TakeRowAsCursor(file, 1);
  Session.BlockBeginLine = file.CurLine;
  RebuildRows(window, 0, p - 1);
  if (!forward && NextShownLine(window, rows[p - 2].Line, passed) == rows[p - 1].Line)
    return EndPan(window);
  Session.RepaintFlags = kRepaintRedraw;
}
} // namespace

void PanDownCommand(EditWindow& window, bool) {
  FileRec& file = window.File;
  // During a pan the same key either extends it or, if the pan went up, takes it back one line.
  if (Session.SpinRow < 0) return StepDownPan(window, true);
  if (Session.SpinRow > 0) return StepUpPan(window, false);
  if (file.RowCache.empty()) BuildRows(window);
  const int rows = static_cast<int>(file.RowCache.size());
  // Refuses when the cursor is on one of the last two rows or the lines do not fill the view: with
  // 30 visible rows, row 28 is the lowest that can start a pan.
  if (file.CursorRow >= file.RowsVisible - 1 || rows < file.RowsVisible) return;
  int passed = 0;
  LineRec* bottom = file.RowCache.back().Line;
  if (!NextShownLine(window, bottom, passed)) return;
  // CursorRow is 1-based and the cache 0-based, so this index is the row below the cursor. The
  // first press sets up block and pan without scrolling; the next one scrolls.
  StartPanBlock(window, file.RowCache[static_cast<size_t>(file.CursorRow)].Line, bottom);
  StartPan(window, -file.CursorRow);
  // Comes last because the block and the pan row above are taken from the old cursor row.
  TakeRowAsCursor(file, rows);
  RebuildRows(window, 0, file.RowCache.size());
  Session.RepaintFlags = kRepaintRedraw;
}

void PanUpCommand(EditWindow& window, bool) {
  FileRec& file = window.File;
  if (Session.SpinRow > 0) return StepUpPan(window, true);
  if (Session.SpinRow < 0) return StepDownPan(window, false);
  if (file.RowCache.empty()) BuildRows(window);
  if (file.CursorRow < 2 || static_cast<int>(file.RowCache.size()) < file.CursorRow) return;
  // The block runs from the top row to the one above the cursor: with the cursor on row 5 that is
  // index 3, row 4.
  StartPanBlock(window, file.RowCache.front().Line,
                file.RowCache[static_cast<size_t>(file.CursorRow - 2)].Line);
  StartPan(window, file.CursorRow);
  TakeRowAsCursor(file, 1);
  RebuildRows(window, 0, file.RowCache.size());
  Session.RepaintFlags = kRepaintRedraw;
}
