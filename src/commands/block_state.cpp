// The block state's derived rules, show and clear, normalising, and setting a range.
#include "commands/block_state.h"

#include <utility>

#include "commands/edit_menu_state.h"
#include "core/line_store.h"
#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "editor/window_list.h"

namespace {
// The window is looked up by handle each time, so a block whose window has closed is passed over.
// An empty caption gets the character as its whole text; otherwise the first character is
// overwritten.
void SetCaptionChar(char c) {
  EditWindow* window = FindWindow(Session.BlockWindow);
  if (!window) return;
  if (window->Caption.empty())
    window->Caption.assign(1, c);
  else
    window->Caption[0] = c;
}

void FlagBlockLines(bool on) {
  for (LineRec* line = Session.BlockBeginLine; line; line = line->Next) {
    SetFlag(line, kFlagInBlock, on);
    if (line == Session.BlockEndLine) break;
  }
}

void SwapEnds() {
  std::swap(Session.BlockBeginWin, Session.BlockEndWin);
  std::swap(Session.BlockBeginLine, Session.BlockEndLine);
  std::swap(Session.BlockBeginCol, Session.BlockEndCol);
}
} // namespace

EditWindow* BlockHolder() {
  return FindWindow(Session.BlockWindow);
}

bool Reaches(const LineRec* from, const LineRec* to) {
  if (!from || !to) return false;
  // Walking both ways from from costs the distance between the lines, not the file's length.
  const LineRec* ahead = from;
  // Starting one line back leaves from itself to the forward walk, which is why a line reaches
  // itself. A target two lines back is found on the second round, however long the file is.
  const LineRec* behind = from->Prev;
  while (ahead || behind) {
    if (ahead == to) return true;
    if (behind == to) return false;
    if (ahead) ahead = ahead->Next;
    if (behind) behind = behind->Prev;
  }
  return false;
}

bool BlockEmpty() {
  if (Session.BlockHidden || !Session.BlockBeginLine || !Session.BlockEndLine) return true;
  if (!BlockHolder()) return true;
  // Columns decide emptiness just on a single line. Over several lines equal columns are a valid
  // block, namely the rectangle that runs to each line's end.
  return Session.BlockBeginLine == Session.BlockEndLine &&
         Session.BlockBeginCol >= Session.BlockEndCol;
}

bool WholeLineRect() {
  return Session.BlockBeginCol == Session.BlockEndCol;
}

bool BlockShownIn(const EditWindow& window) {
  return !BlockEmpty() && Session.BlockWindow == window.Handle;
}

bool InsideBlock(const LineRec* line, int col, bool endInside) {
  if (!Session.BlockBeginLine || !Session.BlockEndLine || !line) return false;
  const LineRec* begin = Session.BlockBeginLine;
  const LineRec* end = Session.BlockEndLine;
  const int bc = Session.BlockBeginCol;
  const int ec = Session.BlockEndCol;
  const bool beforeEnd = endInside ? col <= ec : col < ec;
  // On a one-line block the end column is outside whatever endInside says: with columns 3 to 6,
  // columns 3, 4 and 5 are inside.
  if (begin == end) return line == begin && col >= bc && col < ec;
  bool within = false;
  for (const LineRec* l = begin; l; l = l->Next) {
    if (l == line) {
      within = true;
      break;
    }
    if (l == end) break;
  }
  if (!within) return false;
  if (!Session.BlockRect) {
    // In line-wrap style the begin column limits just the first line and the end column just the
    // last; lines between are inside at any column.
    if (line == begin) return col >= bc;
    if (line == end) return beforeEnd;
    return true;
  }
  // A rectangle tests the same columns on each line, and with equal columns it has no right edge.
  return col >= bc && (bc == ec || beforeEnd);
}

void ShowBlock() {
  if (BlockEmpty()) return;
  FlagBlockLines(true);
  SetCaptionChar(kCaptionBlockShown);
  SetBlockMenu(BlockMenuMode::Shown);
}

// Works from the ends still held in the session, so call it before they are changed or their lines
// released; otherwise the old lines would keep their flag.
void ClearBlockDisplay(bool resetCaption) {
  EditWindow* window = BlockHolder();
  if (!window || !Session.BlockBeginLine || !Session.BlockEndLine) return;
  if (resetCaption) {
    SetCaptionChar(kCaptionNoBlock);
    SetBlockMenu(BlockMenuMode::Cleared);
  }
  FlagBlockLines(false);
  if (window != Session.ActiveEdit) Refresh(*window, true);
}

void NormaliseBlock() {
  if (!Session.BlockBeginLine || !Session.BlockEndLine) return;
  if (!Reaches(Session.BlockBeginLine, Session.BlockEndLine)) SwapEnds();
  const bool oneLine = Session.BlockBeginLine == Session.BlockEndLine;
  // Runs after the ends are in file order. Columns 10 and 8 become 8 and 10, while 10 and 9 stay,
  // which on one line counts as empty. A line-wrap block over several lines keeps its columns,
  // since each belongs to its own line.
  if (Session.BlockEndCol < Session.BlockBeginCol - 1 && (Session.BlockRect || oneLine))
    std::swap(Session.BlockBeginCol, Session.BlockEndCol);
}

void SetBlockRange(EditWindow& window, LineRec* begin, int beginCol, LineRec* end, int endCol) {
  // Takes the marks off the previous block while its ends are still known; the assignments below
  // overwrite them.
  ClearBlockDisplay(true);
  Session.BlockWindow = Session.BlockBeginWin = Session.BlockEndWin = window.Handle;
  Session.BlockBeginLine = begin;
  Session.BlockBeginCol = beginCol;
  Session.BlockEndLine = end;
  Session.BlockEndCol = endCol;
  Session.BlockHidden = false;
  // Ends given in either order: the marks must go from the first to the last.
  NormaliseBlock();
  ShowBlock();
}
