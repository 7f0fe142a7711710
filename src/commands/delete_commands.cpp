// The deletion commands: characters, words, line ends, lines, and their restoring.
#include "commands/delete_commands.h"

#include "core/line_store.h"
#include "core/undo_store.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/line_edit_delete.h"
#include "editor/line_edit_lines.h"
#include "editor/line_edit_tab.h"
#include "editor/repaint_flags.h"
#include "editor/word_class.h"

namespace {
// Carries out the deletion keys and the two commands that bring deleted text back. Where a command
// has a guard, the guard runs first, so a refused command leaves the text and the repaint flags
// alone. Character deletions are left to the line edit functions, while joining lines and deleting
// or restoring whole lines also write undo records here, in an order that matters around the
// change. The repaint flags come last and grow with the reach of the edit.
constexpr uint8_t kRepaintAllNoCursor = kRepaintRebuild | kRepaintDraw | kRepaintMargin;
constexpr uint8_t kRepaintCursorRowMargin =
    kRepaintDraw | kRepaintCursorRow | kRepaintMargin | kRepaintPlaceCursor;

// The classes that bound a word deletion: DeleteWordCommand removes a run of one class together
// and stops where the class changes.
enum class CharClass { Blank, Word, Other };

CharClass ClassOf(uint8_t c) {
  if (IsBlankChar(c)) return CharClass::Blank;
  return IsWordChar(c) ? CharClass::Word : CharClass::Other;
}

void DeleteToEnd(EditWindow& window) {
  DeleteToLineEnd(window);
  Session.RepaintFlags = kRepaintCursorRowMargin;
}
} // namespace

void DeleteCharCommand(EditWindow& window, bool) {
  if (RefusedInReferenceFile(window)) return;
  DeleteChar(window);
  Session.RepaintFlags = kRepaintCursorLine;
}

void BackspaceCommand(EditWindow& window, bool) {
  // At column 1 Backspace can reach beyond the current line, so trim mode refuses it there but
  // allows it further right.
  if (window.File.CursorCol <= 1 && RefusedInTrimMode(window)) return;
  if (RefusedInReferenceFile(window)) return;
  const LineRec* before = window.File.CurLine;
  BackspaceKey(window);
  // A different current line shows that the edit went beyond one line, so repainting the cursor
  // line alone would not do.
  Session.RepaintFlags = window.File.CurLine == before ? kRepaintCursorLine : kRepaintAll;
}

void DeleteToEndCommand(EditWindow& window, bool) {
  DeleteToEnd(window);
}

void DeleteToEndCheckedCommand(EditWindow& window, bool) {
  if (!RefusedInReferenceFile(window)) DeleteToEnd(window);
}

void DeleteWordCommand(EditWindow& window, bool) {
  if (RefusedInReferenceFile(window)) return;
  FileRec& file = window.File;
  LineRec* line = file.CurLine;
  // Beyond the content there is no word left to delete, so the next line is pulled up to the
  // cursor instead.
  if (file.CursorCol > ContentLength(line)) {
    // The join is recorded like Backspace's, so that undo keeps the joined line.
    LineRec* next = line->Next;
    // The joined line holds CursorCol - 1 columns and then the content of the next: column 11 and
    // 20 characters make 30. A result longer than kMaxLineLength is not joined, and neither is the
    // last line.
    if (next && file.CursorCol - 1 + ContentLength(next) <= kMaxLineLength) {
      // Taken before the join and used for both undo records, so that the pair carries the same
      // line number.
      const std::string number = CursorLineNumberText(window);
      RecordUndo(window.FileSerial, line, next, 'W', "", number);
      MarkEdited(window, line);
      JoinNext(file, line, file.CursorCol - 1);
      if (file.LineCount > 1) --file.LineCount;
      RecordUndo(window.FileSerial, line, line, 'R', "Line Join", number);
    }
    Session.RepaintFlags = kRepaintAllNoCursor;
    return;
  }
  const CharClass cls = ClassOf(CharOf(line, file.CursorCol));
  // A deletion moves the rest of the line up to the cursor, so the loops test the same column
  // again and again. First the run of the cursor's class goes, then the blanks after it: "foo
  // bar" at column 1 becomes "bar". From a blank only the blanks go.
  if (cls != CharClass::Blank)
    while (file.CursorCol <= Length(line) && ClassOf(CharOf(line, file.CursorCol)) == cls)
      DeleteChar(window);
  // ContentLength is read anew at each step, and the loop ends when no content is left at or after
  // the cursor.
  while (file.CursorCol <= ContentLength(line) && IsBlankChar(CharOf(line, file.CursorCol)))
    DeleteChar(window);
  Session.RepaintFlags = kRepaintCursorRowMargin;
}

void DeleteLineCommand(EditWindow& window, bool) {
  if (RefusedInTrimMode(window)) return;
  FileRec& file = window.File;
  // The last line gives way to a blank line, which undo must take away again.
  const bool last = !file.CurLine->Next;
  // Written while the line still exists. A line with a successor needs only this record; the last
  // line gets a second one after the deletion, for the line that took its place.
  RecordUndo(window.FileSerial, file.CurLine, file.CurLine, last ? 'W' : 'I', last ? "" : "Ctrl+Y",
             CursorLineNumberText(window));
  DeleteCurrentLine(window, true);
  if (last) RecordUndo(window.FileSerial, file.CurLine, file.CurLine, 'R', "Ctrl+Y");
  Session.RepaintFlags = kRepaintAll;
}

void UndeleteLineCommand(EditWindow& window, bool) {
  if (RefusedInTrimMode(window)) return;
  // The line limit is asked about only when there is a deleted line to bring back.
  if (Session.DeletedCount > 0 && RefusedAtLineLimit(window, 1)) return;
  FileRec& file = window.File;
  // After a success CurLine is the restored line, which both the undo record and the block test
  // below build on. When nothing came back, neither is done.
  if (UndeleteLine(window)) {
    RecordUndo(window.FileSerial, file.CurLine, file.CurLine, 'D', "Shift+Ctrl+Y",
               CursorLineNumberText(window));
    // The line came back above a line of the shown block that is not its first: it is inside.
    const LineRec* below = file.CurLine->Next;
    if (!Session.BlockHidden && Session.BlockBeginWin == window.Handle && below &&
        (below->Flags & kFlagInBlock) && below != Session.BlockBeginLine)
      SetFlag(file.CurLine, kFlagInBlock, true);
  }
  Session.RepaintFlags = kRepaintAll;
}

void UndeleteGroupCommand(EditWindow& window, bool) {
  RestoreDeletedChars(window);
  Session.RepaintFlags = kRepaintAll;
}
