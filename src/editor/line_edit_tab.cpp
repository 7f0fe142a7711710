// The indentation search of Tab and Backspace, tab insertion, un-indent and the line join.
#include "editor/line_edit_tab.h"

#include <algorithm>

#include "core/line_store.h"
#include "core/undo_store.h"
#include "editor/cursor_steps.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/line_edit_delete.h"
#include "editor/line_follow.h"

namespace {
// Serves as the starting best, so an indentation counts only if it lies left of this column.
constexpr int kNoIndentFound = 254;

// Bytes from 128 up count as indentation too, so tree characters are passed over like blanks.
bool IsIndentChar(uint8_t c) {
  return c == ' ' || c >= 128;
}

// The first column in 1..last that is not indentation, last + 1 when there is none.
int IndentEndWithin(const LineRec* line, int last) {
  for (int c = 1; c <= last; ++c)
    if (!IsIndentChar(CharAt(line, c))) return c;
  return last + 1;
}

int PlainTabStop(int col) {
  // A width of at least 1 keeps the division valid. With width 4, column 1 goes to 5 and column 5
  // to 9.
  const int width = std::max(1, Session.TabWidth);
  return std::min(kMaxLineLength, (col + width) / width * width + 1);
}

// The indentation of the lines above that lies right of the cursor, nearest first.
int SearchedTabTarget(const EditWindow& window, int plainStop) {
  const int col = window.File.CursorCol;
  int best = kNoIndentFound;
  int looked = 0;
  for (const LineRec* l = window.File.CurLine->Prev; l && looked <= Session.AutoIndentDepth;
       l = l->Prev, ++looked) {
    int m = ContentLength(l);
    if (m <= col) continue;
    // Only a nearer indentation can still win, so the scan stops short of the best one. From
    // column 1 with a plain stop of 5, a line with text at 9 sets best to 9; a line above it with
    // text at 5 then wins and ends the search.
    if (m > best) m = best - 1;
    const int e = IndentEndWithin(l, m);
    if (col < e && e <= m && e < best) {
      best = e;
      if (e <= plainStop) return e;
    }
  }
  return best < kNoIndentFound ? best : plainStop;
}

// The cursor line must have a line below it. The W record takes both lines before the join and the
// R record the joined line after it; a failed join leaves the line count alone.
void JoinWithLineBelow(EditWindow& window) {
  FileRec& file = window.File;
  LineRec* upper = file.CurLine;
  LineRec* lower = upper->Next;
  const int joinCol = ContentLength(upper);
  RecordUndo(window.FileSerial, upper, lower, 'W', "", CursorLineNumberText(window));
  MarkEdited(window, upper);
  // After a full line the cursor stays on its last column.
  file.CursorCol = std::min(joinCol + 1, kMaxLineLength);
  if (!JoinNext(file, upper, joinCol)) return;
  if (file.LineCount > 1) --file.LineCount;
  RecordUndo(window.FileSerial, upper, upper, 'R', "Line Join", CursorLineNumberText(window));
}
} // namespace

void TabTo(EditWindow& window, int col) {
  FileRec& file = window.File;
  LineRec* line = file.CurLine;
  const int from = file.CursorCol;
  // Text is pushed right only when inserting inside it; otherwise the cursor merely moves. The
  // length test comes before the records, so a refused tab leaves no trace.
  if (window.InsertMode && from <= ContentLength(line) && col > from) {
    const int count = col - from;
    if (count + std::max(from, ContentLength(line)) + 1 > kMaxLineLength) return;
    RecordUndo(window.FileSerial, line, line, 'W', "", CursorLineNumberText(window));
    MarkEdited(window, line);
    OpenGap(line, from, count);
    file.CursorCol = col;
    RecordUndo(window.FileSerial, line, line, 'R', "Tab Insert", CursorLineNumberText(window));
  } else {
    file.CursorCol = col;
  }
  BringColumnIntoView(file, 1);
}

void TabKey(EditWindow& window, bool plainTab) {
  const int col = window.File.CursorCol;
  if (plainTab) {
    TabTo(window, PlainTabStop(col));
    return;
  }
  if (col >= kMaxCursorCol) return;
  const int stop = PlainTabStop(col);
  TabTo(window, Session.AutoIndentDepth > 0 ? SearchedTabTarget(window, stop) : stop);
}

int UnindentAmount(const EditWindow& window) {
  const FileRec& file = window.File;
  const int col = file.CursorCol;
  // Any other character before the cursor gives 0, which tells BackspaceKey to delete a single
  // character.
  const int p = std::min(col - 1, ContentLength(file.CurLine));
  for (int c = 1; c <= p; ++c)
    if (!IsIndentChar(CharAt(file.CurLine, c))) return 0;

  if (Session.AutoIndentDepth <= 0) {
    const int width = std::max(1, Session.TabWidth);
    const int w = width * ((col - 1) / width);
    // Within the first width the way leads back to column 1: width 4 and column 3 give 2.
    return w == 0 ? col - 1 : col - w;
  }
  // Looks for the rightmost indentation left of the cursor. From column 9, with text at 3 and then
  // at 5 in the lines above, best becomes 5 and the result is 4. With no candidate it stays 1, and
  // the cursor goes to column 1.
  int best = 1;
  int looked = 0;
  for (const LineRec* l = file.CurLine->Prev; l && looked <= Session.AutoIndentDepth; l = l->Prev) {
    ++looked;
    const int len = ContentLength(l);
    if (len <= best) continue;
    const int e = IndentEndWithin(l, std::min(len, col) - 1);
    if (e < col && e > best) {
      // Once there is a candidate, the lines looked at are counted from it.
      if (best == 1) looked = 0;
      best = e;
    }
  }
  return col - best;
}

void BackspaceKey(EditWindow& window) {
  FileRec& file = window.File;
  LineRec* line = file.CurLine;
  if (file.CursorCol <= 1) {
    if (!line->Prev || !line->Next) return;
    // Tested before RowUp, so a join that would be too long leaves the cursor where it is.
    if (ContentLength(line->Prev) + ContentLength(line) > kMaxLineLength) return;
    RowUp(window);
    JoinWithLineBelow(window);
    return;
  }
  const int n = UnindentAmount(window);
  if (n == 0) {
    // The character must be saved while the cursor still stands after it. EditCol then steps back
    // with the cursor, so that the next Backspace continues the same run.
    RecordDeletedChars(window, 0);
    --Session.EditCol;
    --file.CursorCol;
    // The cursor stands past the text, so it moves without an edit or an undo record.
    DeleteAtCursor(window);
  } else if (file.CursorCol > Length(line)) {
    file.CursorCol -= n;
  } else {
    const int col = file.CursorCol;
    const int len = Length(line);
    RecordUndo(window.FileSerial, line, line, 'W', "", CursorLineNumberText(window));
    MarkEdited(window, line);
    // The target lies left of the source, so copying upwards is sound: with n = 4 the character at
    // 9 goes to 5. The last n columns are then blanked and cut off.
    for (int i = col; i <= len; ++i)
      CharAt(line, i - n) = CharAt(line, i);
    for (int i = len - n + 1; i <= len; ++i)
      CharAt(line, i) = ' ';
    SetLength(line, len - n);
    ShiftBlockEnds(window.Handle, line, col - 1, -n);
    ShiftMarkers(window.Handle, line, col, -n);
    file.CursorCol = col - n;
    RecordUndo(window.FileSerial, line, line, 'R', "Tab Left", CursorLineNumberText(window));
  }
}
