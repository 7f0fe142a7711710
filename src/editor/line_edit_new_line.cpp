// Enter: opening a line below and splitting the cursor line, with the block following the text.
#include "editor/line_edit_new_line.h"

#include <algorithm>

#include "core/line_store.h"
#include "core/undo_store.h"
#include "editor/cursor_steps.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/line_follow.h"

namespace {
// Only blanks may be left behind unrecorded: tree characters after the cursor move to the new
// line like any text, so their line must be saved by a split record.
bool OnlyBlanksFrom(const LineRec* line, int col) {
  for (int i = col; i <= Length(line); ++i)
    if (CharAt(line, i) != ' ') return false;
  return true;
}

// Block ends that were split off with the text follow it onto the new line.
void MoveBlockToNewLine(WindowHandle window, LineRec* oldLine, LineRec* newLine, int oldCol,
                        int newCol) {
  const bool oldInBlock = oldLine->Flags & kFlagInBlock;
  const int shift = oldCol - newCol;
  bool beginMoved = false;
  bool endMoved = false;
  if (BlockBeginsOn(window, oldLine) && Session.BlockBeginCol >= oldCol) {
    Session.BlockBeginLine = newLine;
    Session.BlockBeginCol -= shift;
    beginMoved = true;
  }
  // An end at the split column stays with the text before it, unless the begin went: the block
  // is then empty on the old line and its end goes along, so that it never precedes the begin.
  if (BlockEndsOn(window, oldLine) && (Session.BlockEndCol > oldCol || beginMoved)) {
    Session.BlockEndLine = newLine;
    Session.BlockEndCol = std::max(1, Session.BlockEndCol - shift);
    endMoved = true;
  }
  if (beginMoved) {
    SetFlag(oldLine, kFlagInBlock, false);
    SetFlag(newLine, kFlagInBlock, oldInBlock);
  } else {
    // The new line lies inside the block when the block went on past the old line.
    SetFlag(newLine, kFlagInBlock, oldInBlock && (endMoved || !BlockEndsOn(window, oldLine)));
  }
}
} // namespace

void OpenLineBelow(EditWindow& window) {
  FileRec& file = window.File;
  LineRec* oldLine = file.CurLine;
  const int oldCol = file.CursorCol;
  const int ind = IndentEnd(oldLine);
  LineRec* newLine = SplitLine(file, oldLine, oldCol);
  if (!newLine) return;
  newLine->Colour = oldLine->Colour;
  if (newLine->ChangeState == 0) newLine->ChangeState = 1;

  int newCol = 1;
  if (ind >= 2 && oldCol >= ind && OpenGap(newLine, 1, ind - 1)) newCol = ind;

  file.CursorCol = newCol;
  SetCursorLine(file, newLine, file.CurLineNo + 1);
  ++file.LineCount;
  if (file.CursorRow >= file.RowsVisible && file.TopLine->Next)
    file.TopLine = file.TopLine->Next;
  else
    ++file.CursorRow;

  MoveBlockToNewLine(window.Handle, oldLine, newLine, oldCol, newCol);
  file.Modified = 1;
}

void NewLineKey(EditWindow& window) {
  FileRec& file = window.File;
  if (!window.InsertMode && file.CurLine->Next) {
    RowDown(window);
    file.CursorCol = 1;
  } else if (RefusedAtLineLimit(window, 1)) {
    return;
  } else if (!OpenLineBelowRecorded(window, "New line")) {
    Session.LastUndoLine = file.CurLine;
  }
  BringColumnIntoView(file, 1);
}

bool OpenLineBelowRecorded(EditWindow& window, std::string_view description) {
  FileRec& file = window.File;
  if (OnlyBlanksFrom(file.CurLine, file.CursorCol)) {
    OpenLineBelow(window);
    RecordUndo(window.FileSerial, file.CurLine, file.CurLine, 'D', description,
               CursorLineNumberText(window));
    return false;
  }
  // The split line and the line it gives are one record: undo puts the old line back.
  RecordUndo(window.FileSerial, file.CurLine, nullptr, 'X', "Line split",
             CursorLineNumberText(window));
  MarkEdited(window, file.CurLine);
  OpenLineBelow(window);
  return true;
}
