// Typing into the cursor line and the single-column cursor steps.
#include "editor/line_edit.h"

#include <algorithm>

#include "core/line_store.h"
#include "core/overwrite_store.h"
#include "core/undo_store.h"
#include "editor/cursor_steps.h"
#include "editor/edit_window.h"
#include "editor/line_follow.h"
#include "editor/macro_recorder.h"
#include "editor/repaint_flags.h"

void MarkEdited(EditWindow& window, LineRec* line) {
  window.File.Modified = 1;
  line->ChangeState = 2;
  if (window.WindowKind == kWindowKindHtml) window.RecolourMark = 2;
}

std::string CursorLineNumberText(const EditWindow& window) {
  return std::to_string(window.File.CurLineNo);
}

void CursorLeft(EditWindow& window) {
  window.File.CursorCol = std::max(1, window.File.CursorCol - 1);
  BringColumnIntoView(window.File, 1);
}

void CursorRight(EditWindow& window) {
  window.File.CursorCol = std::min(kMaxCursorCol, window.File.CursorCol + 1);
  BringColumnIntoView(window.File, 1);
}

void TypeChar(EditWindow& window, char ch, MacroStep step) {
  FileRec& file = window.File;
  LineRec* line = file.CurLine;
  const int col = file.CursorCol;
  if (!line || col >= kMaxCursorCol) return;
  Session.RepaintFlags = 0;
  const int len = Length(line);
  // Typing past the end stretches the line to the cursor: length 5 and column 9 give 9 in either
  // mode. Inside the text, inserting adds one and overwriting leaves the length alone.
  const int newLen = window.InsertMode ? std::max(len + 1, col) : std::max(len, col);
  // A character that would pass the line limit is dropped before anything is recorded.
  if (newLen > kMaxLineLength || !EnsureCapacity(line, newLen, true)) return;

  // Must come before the line changes. Further typing on the line that LastUndoLine names adds no
  // new record.
  if (line != Session.LastUndoLine)
    RecordUndo(window.FileSerial, line, line, 'X', "Inline edits", CursorLineNumberText(window));
  MarkEdited(window, line);

  if (window.InsertMode) {
    // Copies from the right end so that no character is overwritten before it has moved. Past the
    // end the loop does not run.
    for (int i = len; i >= col; --i)
      CharAt(line, i + 1) = CharAt(line, i);
    SetLength(line, newLen);
    ShiftBlockEnds(window.Handle, line, col, 1);
    ShiftMarkers(window.Handle, line, col, 1);
  } else if (col > len) {
    // Nothing is overwritten beyond the text, so no overwritten character is recorded.
    SetLength(line, newLen);
  } else {
    RecordOverwrite(window.File, line, col, 1);
  }
  CharAt(line, col) = static_cast<uint8_t>(ch);

  if (step == MacroStep::Record && MacroRecording()) RecordMacroChar(ch);

  const int oldLeft = file.LeftCol;
  CursorRight(window);
  // A flag set during the edit is kept. Otherwise one line is repainted, or the whole view if the
  // cursor step scrolled it sideways.
  if (Session.RepaintFlags == 0)
    Session.RepaintFlags = file.LeftCol == oldLeft ? kRepaintCursorLine : kRepaintRedraw;
}
