// Block-end and marker follow-up of in-line edits.
#include "editor/line_follow.h"

#include <algorithm>

#include "core/line_rec.h"
#include "core/line_store.h"
#include "editor/window_list.h"

// Keeps the block ends and marker columns in Session on their text while a line's columns shift.
// An entry is touched only if both its window and its line match the edit. The block functions
// compare strictly above afterCol, while ShiftMarkers includes fromCol itself.
bool BlockBeginsOn(WindowHandle window, const LineRec* line) {
  return Session.BlockBeginLine == line && Session.BlockBeginWin == window;
}

bool BlockEndsOn(WindowHandle window, const LineRec* line) {
  return Session.BlockEndLine == line && Session.BlockEndWin == window;
}

void RemoveBlock() {
  // The lines of a closed window are gone; only an open window's block carries flags.
  if (Session.BlockBeginLine && FindWindow(Session.BlockBeginWin)) {
    // The walk needs the Next links intact up to BlockEndLine; if that line is not reached, it
    // runs to the end of the list.
    for (LineRec* l = Session.BlockBeginLine; l; l = l->Next) {
      SetFlag(l, kFlagInBlock, false);
      if (l == Session.BlockEndLine) break;
    }
  }
  ClearBlockFields();
}

void ShiftBlockEnds(WindowHandle window, LineRec* line, int afterCol, int delta) {
  // With afterCol 5 and delta -3, a begin column of 6 becomes 3, while 5 stays. The limit is one
  // past the longest line, because the end column is exclusive.
  if (BlockBeginsOn(window, line) && Session.BlockBeginCol > afterCol)
    Session.BlockBeginCol = std::clamp(Session.BlockBeginCol + delta, 1, kMaxLineLength + 1);
  if (BlockEndsOn(window, line) && Session.BlockEndCol > afterCol)
    Session.BlockEndCol = std::clamp(Session.BlockEndCol + delta, 1, kMaxLineLength + 1);
}

void ShiftMarkers(WindowHandle window, LineRec* line, int fromCol, int delta) {
  // A line without the marker flag skips the table search, so the flag must be set wherever an
  // entry points to the line.
  if (!(line->Flags & kFlagMarker)) return;
  for (MarkerEntry& m : Session.MarkerTable)
    if (m.Window == window && m.Line == line && m.Col >= fromCol)
      m.Col = std::clamp(m.Col + delta, 1, kMaxLineLength);
}

void ClampMarkers(WindowHandle window, LineRec* line, int afterCol, int col) {
  if (!(line->Flags & kFlagMarker)) return;
  for (MarkerEntry& m : Session.MarkerTable)
    if (m.Window == window && m.Line == line && m.Col > afterCol) m.Col = col;
}
