// Enter, Tab and the new-line commands.
#include "commands/new_line_commands.h"

#include "editor/cursor_steps.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/line_edit_new_line.h"
#include "editor/line_edit_tab.h"
#include "editor/repaint_flags.h"
#include "editor/word_class.h"

namespace {
// Whether the new line becomes the line of the last undo record, so typing on it adds none.
enum class UndoLine { Take, Leave };

// Every new line is recorded: undo finds the lines of older records by number.
void OpenIndentedLine(EditWindow& window, bool keepColumn, UndoLine undoLine) {
  if (RefusedAtLineLimit(window, 1)) return;
  FileRec& file = window.File;
  const int column = file.CursorCol;
  file.CursorCol = EndOfTextColumn(file.CurLine);
  // Tree characters after the text move to the new line, which makes it a split.
  OpenLineBelowRecorded(window, "Insert line");
  if (undoLine == UndoLine::Take) Session.LastUndoLine = file.CurLine;
  if (keepColumn) {
    file.CursorCol = column;
    BringColumnIntoView(file, 1);
  }
  Session.RepaintFlags = kRepaintAll;
}
} // namespace

void EnterCommand(EditWindow& window, bool) {
  if (RefusedInTrimMode(window)) return;
  NewLineKey(window);
  Session.RepaintFlags = kRepaintAll;
}

void TabCommand(EditWindow& window, bool) {
  // Tab inserts spaces inside the text: an edit a reference file refuses.
  if (RefusedInReferenceFile(window)) return;
  const int oldLeft = window.File.LeftCol;
  TabKey(window, Session.TemplatePlayback);
  Session.RepaintFlags = window.File.LeftCol == oldLeft ? kRepaintCursorLine : kRepaintAll;
}

void NewLineSameIndentCommand(EditWindow& window, bool) {
  if (RefusedInTrimMode(window)) return;
  OpenIndentedLine(window, false, UndoLine::Take);
}

void NewLineToCursorCommand(EditWindow& window, bool) {
  OpenIndentedLine(window, true, UndoLine::Take);
}

void NewLineKeepColumnCommand(EditWindow& window, bool) {
  OpenIndentedLine(window, true, UndoLine::Leave);
}
