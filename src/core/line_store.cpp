// The line store: allocation, linking, structural edits and the marker and block follow-up.
#include "core/line_store.h"

#include <algorithm>
#include <cstring>

#include "core/deleted_lines.h"
#include "core/line_alloc.h"
#include "core/session_options.h"

namespace {

// Stays false when LinePoolReleasesAtOnce() reports false, and then both FreeAllLines and
// EndLineRelease take the line-by-line path.
bool ReleasingAllLines = false; // between BeginLineRelease and EndLineRelease

// Columns count from 1. An empty range (to < from) does nothing, so callers need not test for one.
void FillSpaces(LineRec* line, int from, int to) { // columns from..to inclusive
  if (to >= from) std::memset(line->Text + from, ' ', static_cast<size_t>(to - from + 1));
}

bool AnyMarkerOn(const LineRec* line) {
  for (const MarkerEntry& m : Session.MarkerTable)
    if (m.Line == line) return true;
  return false;
}

// The flag is worked out again from the table instead of being switched off, because another
// marker may still point into the same line.
void RefreshMarkerFlag(LineRec* line) {
  if (line) SetFlag(line, kFlagMarker, AnyMarkerOn(line));
}

// Moves markers in from at or after column minCol to the line to, column col - minCol + toCol.
void MoveMarkers(LineRec* from, int minCol, LineRec* to, int shift) {
  if (Session.MarkersSet == 0 && !(from->Flags & kFlagMarker)) return;
  bool moved = false;
  for (MarkerEntry& m : Session.MarkerTable) {
    if (m.Line != from || m.Col < minCol) continue;
    m.Line = to;
    // SplitLine at column 10 passes a shift of -9, so a marker at column 12 lands on column 3 of
    // the new line. The clamp keeps the result a real column when a shift to the right would pass
    // the longest line.
    m.Col = std::clamp(m.Col + shift, 1, kMaxLineLength);
    moved = true;
  }
  if (moved) {
    RefreshMarkerFlag(from);
    RefreshMarkerFlag(to);
  }
}

// True when line lies on a shown row above the cursor: TopLine <= line < CurLine.
bool BetweenTopAndCursor(const FileRec& file, const LineRec* line) {
  if (line == file.CurLine) return false;
  // The walk follows Next links, so callers must ask before they unlink the line or change TopLine
  // or CurLine.
  for (const LineRec* l = file.TopLine; l && l != file.CurLine; l = l->Next)
    if (l == line) return true;
  return false;
}

// Scrolls sideways no further than needed. With 80 columns shown from column 1, margin 1 and the
// cursor at 100, LeftCol becomes 100 + 1 - 80 = 21 and the cursor sits in the last shown column.
// The std::min covers a window narrower than the margin.
void BringCursorColumnIntoView(FileRec& file, int margin) {
  if (file.CursorCol < file.LeftCol) {
    file.LeftCol = file.CursorCol;
  } else if (file.CursorCol >= file.LeftCol + file.ColsVisible - margin) {
    file.LeftCol = file.CursorCol + std::min(file.ColsVisible, margin) - file.ColsVisible;
  }
  if (file.LeftCol < 1) file.LeftCol = 1;
}

// FirstTextColumn skips a slightly different set: 196 counts here but not there, and 193 the other
// way round.
bool IsTreeChar(uint8_t c) {
  return c == 179 || c == 192 || c == 195 || c == 196 || c == 218;
}

bool IsNameStart(uint8_t c) {
  return c == '#' || (c >= '0' && c <= '9') || c == '<' || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z') || c == static_cast<uint8_t>(Session.NameStartChar) ||
         c == static_cast<uint8_t>(Session.NameExtraChar);
}

// '.' and '_' continue a name but do not start one by themselves, while '#' and '<' start one but
// do not continue it, unless a session character adds them.
bool IsNamePart(uint8_t c) {
  return c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_' ||
         (c >= 'a' && c <= 'z') || c == static_cast<uint8_t>(Session.NamePartChar) ||
         c == static_cast<uint8_t>(Session.NameStartChar) ||
         c == static_cast<uint8_t>(Session.NameExtraChar);
}

} // namespace

// ---- Allocation and release ----

int RoundCapacity(int n) {
  // The result is at least n + 1, which leaves room for Text[0] in front of the n columns. Rounded
  // sizes are multiples of 8: n = 7 gives 8, n = 8 gives 16, and n = 0 counts as 1 and gives 8.
  if (n <= 0) n = 1;
  if (Session.ExactAlloc) return n + 1;
  return (n / 8 + 1) * 8;
}

LineRec* NewLine(int len) {
  len = std::clamp(len, 0, kMaxLineLength);
  const int size = std::min(RoundCapacity(len), kMaxLineLength + 1);
  LineRec* line = AllocLineRecord();
  line->Text = AllocLineText(size);
  // Capacity is the last usable column, not the byte size. NewLine(10) allocates 16 bytes and gets
  // Capacity 15.
  line->Capacity = size - 1;
  // The whole buffer is blanked, not just the first len columns: IndentEnd searches past the
  // length and relies on finding spaces there. Edits that shorten a line refill the freed columns
  // for the same reason.
  std::memset(line->Text + 1, ' ', static_cast<size_t>(size - 1));
  SetLength(line, len);
  return line;
}

// A false result leaves the line as it was. With keep false the columns come back as spaces, but
// Text[0] is zeroed only when a new buffer is made, so the caller has to set the length itself.
bool EnsureCapacity(LineRec* line, int needed, bool keep) {
  if (needed >= line->Capacity) {
    if (needed > kMaxLineLength) return false;
    const int size = std::min(RoundCapacity(needed), kMaxLineLength + 1);
    uint8_t* text = AllocLineText(size);
    std::memset(text, ' ', static_cast<size_t>(size));
    if (keep) {
      text[0] = line->Text[0];
      std::memcpy(text + 1, line->Text + 1,
                  static_cast<size_t>(std::min(line->Capacity, size - 1)));
    } else {
      text[0] = 0;
    }
    // The old byte size is worked out from Capacity, so the buffer must go back before Capacity
    // takes its new value.
    FreeLineText(line->Text, line->Capacity + 1);
    line->Text = text;
    line->Capacity = size - 1;
  } else if (!keep) {
    FillSpaces(line, 1, line->Capacity);
  }
  return true;
}

// Neighbours are not relinked here: a caller has to unlink the line first, or read its Next before
// the call as FreeAllLines does.
void FreeLine(LineRec* line) {
  if (!line) return;
  ClearMarkersOnLine(line);
  // Losing one end drops the whole block. Edits that want to keep the block, such as JoinNext,
  // must move the end to another line before they free this one.
  if (Session.BlockBeginLine == line || Session.BlockEndLine == line) ClearBlockFields();
  if (Session.LastUndoLine == line) Session.LastUndoLine = nullptr;
  if (Session.EditLine == line) Session.EditLine = nullptr;
  while (line->Notes)
    PopNote(line);
  FreeLineText(line->Text, line->Capacity + 1);
  line->Text = nullptr;
  FreeLineRecord(line);
}

void FreeAllLines(FileRec& file) {
  // TopLine may be in the middle of the list, so freeing starts from the first line. During a
  // release at once the lines are left alone here, since EndLineRelease hands back the pool's
  // memory.
  if (file.TopLine && !ReleasingAllLines) {
    LineRec* line = FirstLine(file);
    while (line) {
      LineRec* next = line->Next;
      FreeLine(line);
      line = next;
    }
  }
  file.TopLine = nullptr;
  SetCursorLine(file, nullptr, 1);
  file.RowCache.clear();
}

void BeginLineRelease() {
  ReleasingAllLines = LinePoolReleasesAtOnce();
}

void EndLineRelease() {
  if (!ReleasingAllLines) {
    FreeDeletedLines();
    return;
  }
  // ClearMarker and ClearBlockFields write flags into the lines they let go of, so they have to
  // run while the line memory still exists, before ReleaseLinePool.
  for (int i = 0; i < static_cast<int>(Session.MarkerTable.size()); ++i)
    if (Session.MarkerTable[static_cast<size_t>(i)].Line != nullptr) ClearMarker(i);
  ClearBlockFields();
  Session.LastUndoLine = nullptr;
  Session.EditLine = nullptr;
  Session.DeletedNewest = Session.DeletedOldest = nullptr;
  Session.DeletedCount = 0;
  ReleaseLinePool();
  ReleasingAllLines = false;
}

// ---- Linking and walking ----

void InsertAfter(LineRec* anchor, LineRec* line) {
  // Without an anchor the line becomes a list of its own and joins no file.
  if (!anchor) {
    line->Next = nullptr;
    line->Prev = nullptr;
    return;
  }
  line->Prev = anchor;
  line->Next = anchor->Next;
  // The old successor must be linked back before anchor->Next is overwritten, or it could no
  // longer be reached from here.
  if (anchor->Next) anchor->Next->Prev = line;
  anchor->Next = line;
}

LineRec* FirstLine(const FileRec& file) {
  LineRec* line = file.TopLine;
  if (!line) return nullptr;
  while (line->Prev)
    line = line->Prev;
  return line;
}

LineRec* LastLine(const FileRec& file) {
  LineRec* line = file.TopLine;
  if (!line) return nullptr;
  while (line->Next)
    line = line->Next;
  return line;
}

// Counts back to the first line, so the first line is 1 and null gives 0. The cost grows with the
// distance from the start.
int LineNumberOf(const LineRec* line) {
  int n = 0;
  for (; line; line = line->Prev)
    ++n;
  return n;
}

// A line of nothing but spaces counts as 0. Otherwise the full length is returned, trailing spaces
// included: two letters followed by three spaces give 5.
int ContentLength(const LineRec* line) {
  const int len = Length(line);
  for (int col = 1; col <= len; ++col)
    if (line->Text[col] != ' ') return len;
  return 0;
}

int IndentEnd(const LineRec* line) {
  // The buffer past the length holds spaces, so searching the whole buffer finds the same column
  // as searching the text.
  const int last = std::min(line->Capacity, kMaxLineLength);
  for (int col = 1; col <= last; ++col) {
    const uint8_t c = line->Text[col];
    // Bytes of 128 and above are passed over like spaces, so a line holding nothing else gives 0.
    if (c != ' ' && c < 128) return col;
  }
  return 0;
}

void SetFlag(LineRec* line, uint16_t bit, bool on) {
  if (on)
    line->Flags |= bit;
  else
    line->Flags &= static_cast<uint16_t>(~bit);
}

// Notes form a stack with the newest first, and PopNote takes off the newest.
LineNote* PushNote(LineRec* line) {
  LineNote* note = AllocLineNote();
  note->Next = line->Notes;
  line->Notes = note;
  return note;
}

void PopNote(LineRec* line) {
  LineNote* note = line->Notes;
  if (note) {
    line->Notes = note->Next;
    FreeLineNote(note);
  }
  // Once no note is left the low twelve flag bits are cleared and the top four kept: 0x9005
  // becomes 0x9000. This also happens when the line had no note to begin with.
  if (!line->Notes) line->Flags &= 0xF000;
}

// ---- File record set-up ----

bool InitFileRec(FileRec& file) {
  // TopLine must be null or point into a valid list on entry, because an existing list is walked
  // and freed.
  if (file.TopLine) FreeAllLines(file);
  // A file starts with one line holding a single space, so TopLine and CurLine have something to
  // point at.
  file.TopLine = NewLine(1);
  SetCursorLine(file, file.TopLine, 1);
  file.CursorCol = 1;
  file.CursorRow = 1;
  file.LeftCol = 1;
  file.DirtySince = 0;
  file.TrimLevel = 0;
  file.Treed = 0;
  file.Modified = 0;
  file.CrLfEnds = false;
  file.Encoding = TextEncoding::Utf8;
  file.ByteOrderMark = false;
  file.ChartBox = nullptr;
  return true;
}

void ResetCursorToTop(FileRec& file) {
  // The cursor is given line number 1, which fits only when TopLine is the first line.
  // GoToFirstLine sees to that before it calls this.
  SetCursorLine(file, file.TopLine, 1);
  file.CursorRow = 1;
  file.CursorCol = 1;
  file.LeftCol = 1;
  file.TrimLevel = 0;
}

void GoToFirstLine(FileRec& file) {
  file.TopLine = FirstLine(file);
  ResetCursorToTop(file);
}

// ---- Structural edits ----

LineRec* SplitLine(FileRec& file, LineRec* line, int col) {
  if (col < 1) col = 1;
  const int content = ContentLength(line);
  LineRec* fresh;
  // With content 12 and col 5, columns 5..12 become columns 1..8 of the new line and the old line
  // keeps length 4. A split past the content leaves the text alone and adds a blank line of one
  // column.
  if (col <= content) {
    const int count = content - col + 1;
    fresh = NewLine(count);
    std::memcpy(fresh->Text + 1, line->Text + col, static_cast<size_t>(count));
    // Must come before SetLength, since the range to blank ends at the old length.
    FillSpaces(line, col, Length(line));
    SetLength(line, col - 1);
    fresh->ChangeState = 2; // split
  } else {
    fresh = NewLine(1);
    fresh->ChangeState = 1; // a new line
  }
  InsertAfter(line, fresh);
  if (file.FileKind == kFileKindReference)
    while (line->Notes)
      PopNote(line);
  // The shift 1 - col takes column col to column 1. It also runs when the new line is blank, so a
  // marker beyond the content still moves down.
  MoveMarkers(line, col, fresh, 1 - col);
  return fresh;
}

// col is the number of columns kept on line. With col 10 and a next line of 5, the joined text
// fills columns 11..15 and the length becomes 15; text of line past col is overwritten or blanked.
// The refusals come before the first change to the text.
bool JoinNext(FileRec& file, LineRec* line, int col) {
  LineRec* next = line->Next;
  if (!next || col < 0) return false;
  const int content = ContentLength(next);
  const int newLen = col + content;
  if (newLen > kMaxLineLength) return false;
  if (!EnsureCapacity(line, newLen, true)) return false;
  const int oldLen = Length(line);
  if (col > oldLen) FillSpaces(line, oldLen + 1, col);
  std::memcpy(line->Text + col + 1, next->Text + 1, static_cast<size_t>(content));
  if (newLen < oldLen) FillSpaces(line, newLen + 1, oldLen);
  SetLength(line, newLen);

  // Markers and block ends must leave next before FreeLine sees it, or FreeLine would clear them.
  MoveMarkers(next, 1, line, col);
  // An end past the joined text stays within the columns a line can have.
  if (Session.BlockBeginLine == next) {
    Session.BlockBeginLine = line;
    Session.BlockBeginCol = std::min(Session.BlockBeginCol + col, kMaxLineLength + 1);
  }
  if (Session.BlockEndLine == next) {
    Session.BlockEndLine = line;
    Session.BlockEndCol = std::min(Session.BlockEndCol + col, kMaxLineLength + 1);
  }

  // Keep TopLine, CurLine and CursorRow on the same rows.
  const bool shownAbove = next != file.TopLine && BetweenTopAndCursor(file, next);
  if (file.CurLine == next) {
    SetCursorLine(file, line, file.CurLineNo - 1);
    if (file.TopLine == next)
      file.TopLine = line;
    else if (file.CursorRow > 1)
      --file.CursorRow;
  } else if (file.TopLine == next) {
    file.TopLine = line;
  } else if (shownAbove && file.CursorRow > 1) {
    --file.CursorRow;
  }

  line->Next = next->Next;
  if (next->Next) next->Next->Prev = line;
  next->Next = next->Prev = nullptr;
  FreeLine(next);
  return true;
}

bool OpenGap(LineRec* line, int col, int count) {
  if (count <= 0) return true;
  if (col < 1) col = 1;
  const int content = ContentLength(line);
  // With content 10, col 4 and count 3, columns 4..10 move to 7..13 and the length becomes 14, one
  // space past the text. With col beyond the content nothing moves and the line is lengthened with
  // spaces.
  const int newLen = count + std::max(col, content) + 1;
  if (newLen > kMaxLineLength) return false;
  if (!EnsureCapacity(line, newLen, true)) return false;
  const int oldLen = Length(line);
  if (col <= content)
    std::memmove(line->Text + col + count, line->Text + col,
                 static_cast<size_t>(content - col + 1));
  FillSpaces(line, col, col + count - 1);
  if (newLen < oldLen) FillSpaces(line, newLen + 1, oldLen);
  SetLength(line, newLen);

  // Ends past the text stay within the columns a line can have.
  if (Session.BlockBeginLine == line && Session.BlockBeginCol > col)
    Session.BlockBeginCol = std::min(Session.BlockBeginCol + count, kMaxLineLength + 1);
  if (Session.BlockEndLine == line && Session.BlockEndCol > col)
    Session.BlockEndCol = std::min(Session.BlockEndCol + count, kMaxLineLength + 1);
  MoveMarkers(line, col, line, count);
  return true;
}

LineRec* ReleaseLineRange(FileRec& file, LineRec* first, LineRec* last) {
  LineRec* before = first->Prev;
  LineRec* after = last->Next;
  // When the range is the whole file, the replacement is linked behind last first, so the cut
  // below treats it as an ordinary line after the range.
  if (!before && !after) {
    after = NewLine(1);
    InsertAfter(last, after);
  }
  if (before) before->Next = after;
  if (after) after->Prev = before;
  first->Prev = nullptr;
  // Ending the range here is what stops the loop below at last. The caller must pass a last that
  // can be reached from first through Next.
  last->Next = nullptr;
  LineRec* replacement = after ? after : before;
  int count = 0;
  bool topGone = false;
  int curIndex = -1; // the cursor line's place in the range
  for (LineRec* line = first; line;) {
    LineRec* next = line->Next;
    // TopLine and CurLine are compared before the line is freed, while the pointers still mean
    // something.
    topGone = topGone || line == file.TopLine;
    if (line == file.CurLine) curIndex = count;
    FreeLine(line);
    ++count;
    line = next;
  }
  if (topGone) file.TopLine = replacement;
  if (curIndex >= 0) {
    const int firstNo = file.CurLineNo - curIndex;
    SetCursorLine(file, replacement, replacement == after ? firstNo : firstNo - 1);
  }
  file.Modified = 1;
  file.LineCount = static_cast<uint16_t>(std::max(1, file.LineCount - count));
  return replacement;
}

LineRec* RemoveLine(FileRec& file, LineRec* line) {
  file.Modified = 1;
  const bool wasTop = line == file.TopLine;
  const bool wasCur = line == file.CurLine;
  const bool shownAbove = BetweenTopAndCursor(file, line);
  LineRec* next = line->Next;
  LineRec* prev = line->Prev;
  const bool hadNext = next != nullptr;
  LineRec* follower;

  // Removing the last line puts a fresh blank one in its place, so the list does not become empty
  // and its length stays the same.
  if (!next) {
    follower = NewLine(1);
    follower->Prev = prev;
    if (prev) prev->Next = follower;
    if (wasTop) file.TopLine = follower;
  } else if (!prev) {
    if (wasTop) file.TopLine = next;
    next->Prev = nullptr;
    follower = next;
  } else {
    if (wasTop) file.TopLine = next;
    prev->Next = next;
    next->Prev = prev;
    follower = next;
  }
  line->Next = line->Prev = nullptr;

  // Block follow-up for a removed line.
  const bool beginHere = Session.BlockBeginLine == line;
  const bool endHere = Session.BlockEndLine == line;
  if (beginHere && endHere) {
    ClearBlockFields();
  } else {
    if (beginHere) {
      Session.BlockBeginLine = follower;
      Session.BlockBeginCol = 1;
    }
    if (endHere) {
      // With no line after, the end moves back to just past the text of the previous line, so the
      // block does not take in the blank replacement.
      if (hadNext) {
        Session.BlockEndLine = next;
        Session.BlockEndCol = 1;
      } else if (prev) {
        Session.BlockEndLine = prev;
        Session.BlockEndCol = ContentLength(prev) + 1;
      } else {
        ClearBlockFields();
      }
    }
  }

  // CurLine, TopLine and CursorRow.
  if (wasCur) {
    // The follower takes over the position of the removed line, so the line number stays the same.
    SetCursorLine(file, follower, file.CurLineNo); // the cursor stays on its row
  } else if (shownAbove) {
    if (file.CursorRow > 1) --file.CursorRow;
    if (file.CurLine == file.TopLine) file.CursorRow = 1;
  }

  ClearMarkersOnLine(line);
  // A blank last line is freed instead of stored, so deleting repeatedly at the end of a file does
  // not fill the undelete store with replacement lines. In both cases the caller must stop using
  // line.
  if (hadNext || ContentLength(line) > 0)
    StoreDeletedLine(line);
  else
    FreeLine(line);
  return follower;
}

// Scrolls just far enough to show the cursor line. With 25 rows and the cursor 30 lines below
// TopLine, the first 24 steps raise CursorRow to 25 and the other 6 move TopLine down, leaving the
// cursor on the last row.
void CenterTopOnCursor(FileRec& file) {
  if (!file.TopLine || !file.CurLine) return;
  const int rows = std::max(file.RowsVisible, 1);
  file.CursorRow = 1;
  const LineRec* line = file.TopLine;
  for (; line && line != file.CurLine; line = line->Next) {
    if (file.CursorRow < rows)
      ++file.CursorRow;
    else
      file.TopLine = file.TopLine->Next;
  }
  if (!line) { // the cursor line lies above the top line
    file.TopLine = file.CurLine;
    file.CursorRow = 1;
  }
  BringCursorColumnIntoView(file, 1);
}

// ---- Text operations ----

LineRec* InsertTextLine(FileRec& file, std::string_view text, int indent, LineRec*& after) {
  if (indent < 0) indent = 0;
  LineRec* line = NewLine(indent + static_cast<int>(text.size()));
  // Text starts in column indent, not after it. Indent 4 with "abc" makes a line of length 7 with
  // the text in columns 4..6 and a space in column 7.
  const int start = indent == 0 ? 1 : indent;
  // NewLine limits the length, so text that does not fit is cut. An indent beyond the longest line
  // leaves no room and copies nothing.
  const int room = std::max(0, Length(line) - start + 1);
  const int count = std::min(static_cast<int>(text.size()), room);
  if (count > 0) std::memcpy(line->Text + start, text.data(), static_cast<size_t>(count));
  if (after) {
    InsertAfter(after, line);
  } else {
    // With no line to follow, the new one goes in front of the whole file and becomes the top and
    // cursor line.
    LineRec* first = FirstLine(file);
    if (first) {
      line->Next = first;
      first->Prev = line;
    }
    file.TopLine = line;
    SetCursorLine(file, line, 1);
  }
  // Moving after along lets a caller add lines in order by repeating the call with the same
  // variable.
  after = line;
  return line;
}

int FirstTextColumn(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<uint8_t>(text[i]);
    if (c != ' ' && c != 179 && c != 192 && c != 193 && c != 195 && c != 218)
      return static_cast<int>(i) + 1;
  }
  return 0;
}

// Returns the column where the token starts, counted from 1, or 0 with out empty when nothing is
// left. In "  foo.b1 x" a start of 1 gives 3 and "foo.b1". To go on, a caller starts after the
// token.
int NextToken(std::string_view text, int start, std::string& out, int maxLen) {
  out.clear();
  const int n = static_cast<int>(text.size());
  int p = std::max(start, 1);
  auto at = [&](int col) { return static_cast<uint8_t>(text[static_cast<size_t>(col - 1)]); };
  while (p <= n && (at(p) == ' ' || IsTreeChar(at(p))))
    ++p;
  if (p > n) return 0;
  const uint8_t c = at(p);
  int end = p; // last column of the token
  if (c == ';') {
    end = p;
  } else if (IsNameStart(c)) {
    while (end + 1 <= n && IsNamePart(at(end + 1)))
      ++end;
  } else if (c == static_cast<uint8_t>(Session.DoubledChar) && p + 1 <= n && at(p + 1) == c) {
    end = p + 1;
  }
  // maxLen shortens out but not the returned column, so a cut token's size does not tell where the
  // token ends.
  const int len = std::min(end - p + 1, std::max(maxLen, 0));
  out.assign(text.substr(static_cast<size_t>(p - 1), static_cast<size_t>(len)));
  return p;
}

// ---- Markers and block ----

void ClearMarker(int index) {
  if (index < 0 || index >= static_cast<int>(Session.MarkerTable.size())) return;
  MarkerEntry& m = Session.MarkerTable[static_cast<size_t>(index)];
  LineRec* line = m.Line;
  // The entry must be emptied before RefreshMarkerFlag scans the table, or it would still find
  // this marker and leave the flag on. That is why the line is remembered first.
  m.Line = nullptr;
  m.Window = 0;
  m.Col = 0;
  RefreshMarkerFlag(line);
  Session.MarkersSet &= static_cast<uint16_t>(~(1u << index));
}

void ClearMarkersOnLine(LineRec* line) {
  if (!line) return;
  for (int i = 0; i < static_cast<int>(Session.MarkerTable.size()); ++i)
    if (Session.MarkerTable[static_cast<size_t>(i)].Line == line) ClearMarker(i);
  SetFlag(line, kFlagMarker, false);
}

void ClearBlockFields() {
  // The flags go off while the pointers still name the two end lines. Lines between them are not
  // visited.
  if (Session.BlockBeginLine) SetFlag(Session.BlockBeginLine, kFlagInBlock, false);
  if (Session.BlockEndLine) SetFlag(Session.BlockEndLine, kFlagInBlock, false);
  Session.BlockBeginLine = Session.BlockEndLine = nullptr;
  Session.BlockBeginWin = Session.BlockEndWin = 0;
  Session.BlockBeginCol = Session.BlockEndCol = 0;
  Session.BlockHidden = true;
}
