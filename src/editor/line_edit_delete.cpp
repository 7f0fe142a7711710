// Character deletion, deleted-character runs and text insertion at the cursor.
#include "editor/line_edit_delete.h"

#include <algorithm>
#include <string>

#include "core/line_store.h"
#include "core/undo_store.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/line_follow.h"

namespace {
// Stands before each run in the history, so the newest run is whatever follows the last separator.
constexpr char kRunSeparator = '\x01';
constexpr size_t kRunLimit = 255;

void RecordInlineEdit(EditWindow& window, std::string_view detail) {
  if (window.File.CurLine != Session.LastUndoLine)
    RecordUndo(window.FileSerial, window.File.CurLine, window.File.CurLine, 'X', "Inline edits",
               detail);
}

// Moves the current run into the history, dropping the oldest runs that no longer fit.
void CloseDeletedRun() {
  std::string& history = Session.DeletedCharsHistory;
  const std::string& run = Session.DeletedChars;
  if (run.empty()) return;
  // Whole runs go from the front until the new one fits. The search starts at 1 to skip the
  // leading separator, so each pass removes at least one character. A run of 255 characters
  // empties the history and is still stored whole.
  while (!history.empty() && history.size() + 1 + run.size() > kRunLimit) {
    const size_t sep = history.find(kRunSeparator, 1);
    history.erase(0, sep == std::string::npos ? history.size() : sep);
  }
  history += kRunSeparator;
  history += run;
}

// The first character chooses the meaning: "=" and "#" turn the code of the next character into a
// number, so "#" followed by a byte of 5 gives "Frame_5"; "!" inserts the rest as it stands. An
// empty text stands for the file name without its folders.
std::string Expanded(const EditWindow& window, std::string_view text) {
  if (text.empty()) {
    const std::string& name = window.File.FileName;
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
  }
  const auto number = [&] {
    return text.size() > 1 ? std::to_string(static_cast<unsigned char>(text[1])) : std::string();
  };
  if (text[0] == '=') return "Version : " + number();
  if (text[0] == '#') return "Frame_" + number();
  if (text[0] == '!') return std::string(text.substr(1));
  return std::string(text);
}
} // namespace

void DeleteAtCursor(EditWindow& window) {
  FileRec& file = window.File;
  LineRec* line = file.CurLine;
  const int col = file.CursorCol;
  MarkEdited(window, line);
  const int len = Length(line);
  if (col > len) return;
  for (int i = col; i < len; ++i)
    CharAt(line, i) = CharAt(line, i + 1);
  CharAt(line, len) = ' ';
  SetLength(line, len - 1);
  ShiftBlockEnds(window.Handle, line, col, -1);
  // The end column is exclusive, so a block on one line whose begin has reached its end holds
  // nothing and is dropped.
  if (Session.BlockBeginLine == Session.BlockEndLine && BlockBeginsOn(window.Handle, line) &&
      Session.BlockBeginCol >= Session.BlockEndCol)
    RemoveBlock();
  ShiftMarkers(window.Handle, line, col + 1, -1);
}

void DeleteChar(EditWindow& window) {
  // Beyond the buffer there is no stored character to keep or remove.
  if (window.File.CurLine->Capacity < window.File.CursorCol) return;
  RecordDeletedChars(window, 1);
  DeleteAtCursor(window);
}

void DeleteToLineEnd(EditWindow& window) {
  FileRec& file = window.File;
  LineRec* line = file.CurLine;
  const int col = file.CursorCol;
  const int len = Length(line);
  if (col > len) return;
  MarkEdited(window, line);
  // The characters must be saved before they are blanked. With length 10 and column 4, columns 4
  // to 10 make 7.
  RecordDeletedChars(window, len - col + 1);
  for (int i = col; i <= len; ++i)
    CharAt(line, i) = ' ';
  SetLength(line, col - 1);

  // A block that began in the cut text now starts on the next line. If it also ended here, or no
  // line follows, nothing of it is left.
  if (BlockBeginsOn(window.Handle, line) && Session.BlockBeginCol > col) {
    SetFlag(line, kFlagInBlock, false);
    if (BlockEndsOn(window.Handle, line) || !line->Next) {
      RemoveBlock();
    } else {
      Session.BlockBeginLine = line->Next;
      Session.BlockBeginCol = 1;
    }
  }
  // An end inside the cut text falls back to the cursor column, just after the last remaining
  // character.
  if (BlockEndsOn(window.Handle, line) && Session.BlockEndCol > col) Session.BlockEndCol = col;
  ClampMarkers(window.Handle, line, col, col);
}

void RecordDeletedChars(EditWindow& window, int count) {
  FileRec& file = window.File;
  // A run grows only while the cursor is where the last deletion left it. Anywhere else the old
  // run goes into the history and a new one starts, with its own undo check.
  if (file.CurLine != Session.EditLine || file.CursorCol != Session.EditCol) {
    CloseDeletedRun();
    Session.DeletedChars.clear();
    Session.EditLine = file.CurLine;
    Session.EditCol = file.CursorCol;
    RecordInlineEdit(window, CursorLineNumberText(window));
  }
  std::string& run = Session.DeletedChars;
  const LineRec* line = file.CurLine;
  // Delete appends and Backspace puts in front, so the run reads in text order: backspacing over
  // "cat" builds "t", "at", "cat".
  if (count > 0) {
    for (int i = 0; i < count && run.size() < kRunLimit; ++i) {
      const int col = file.CursorCol + i;
      if (col > line->Capacity) break;
      run += static_cast<char>(CharAt(line, col));
    }
  } else if (file.CursorCol > 1 && run.size() < kRunLimit) {
    // Past the line's buffer the cursor stands on blanks that were never stored.
    const int col = file.CursorCol - 1;
    run.insert(run.begin(), col <= line->Capacity ? static_cast<char>(CharAt(line, col)) : ' ');
  }
}

void RestoreDeletedChars(EditWindow& window) {
  // With no current run, the newest one is taken out of the history, so repeated restores work
  // back through older runs.
  if (Session.DeletedChars.empty()) {
    std::string& history = Session.DeletedCharsHistory;
    const size_t sep = history.rfind(kRunSeparator);
    if (sep == std::string::npos) return;
    Session.DeletedChars = history.substr(sep + 1);
    history.erase(sep);
  }
  if (Session.DeletedChars.empty()) return;
  // A literal insert: the run may start with a character the insertion would expand.
  InsertTextAtCursor(window, "!" + Session.DeletedChars);
  Session.DeletedChars.clear();
}

void InsertTextAtCursor(EditWindow& window, std::string_view text) {
  FileRec& file = window.File;
  LineRec* line = file.CurLine;
  std::string insert = Expanded(window, text);
  const int col = file.CursorCol;
  // The gap leaves one trailing space; whatever passes the line limit is cut.
  const int room = kMaxLineLength - 1 - std::max(col, ContentLength(line));
  if (room <= 0) return;
  if (static_cast<int>(insert.size()) > room) insert.resize(static_cast<size_t>(room));
  if (insert.empty()) return;
  const int count = static_cast<int>(insert.size());

  // Recorded only once there is something to insert, and before the gap changes the line.
  RecordInlineEdit(window, {});
  MarkEdited(window, line);
  if (!OpenGap(line, col, count)) return;
  for (int i = 0; i < count; ++i)
    CharAt(line, col + i) = static_cast<uint8_t>(insert[i]);
  file.CursorCol = std::min(kMaxCursorCol, col + count);

  // The old block has to go before the fields are set, or the new one would be removed instead.
  // Five characters inserted at column 3 are blocked from 3 to 8, the end being exclusive.
  RemoveBlock();
  Session.BlockWindow = window.Handle;
  Session.BlockBeginWin = window.Handle;
  Session.BlockEndWin = window.Handle;
  Session.BlockBeginLine = line;
  Session.BlockEndLine = line;
  Session.BlockBeginCol = col;
  Session.BlockEndCol = col + count;
  Session.BlockHidden = false;
  SetFlag(line, kFlagInBlock, true);
}
