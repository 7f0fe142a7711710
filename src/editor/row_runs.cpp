// The colour attribute runs and the marker of one shown row.
#include "editor/row_runs.h"

#include <algorithm>
#include <array>

#include "core/session_options.h"

namespace {

using ColumnAttrs = std::array<uint8_t, kMaxLineLength + 1>; // index 1..255

// Works out the colours of a shown row. BuildRowRuns gives each column an attribute, then applies
// notes, tree characters, right mapping and the block in that order, so a later layer wins where
// they overlap. The tree and mapping layers keep the low four bits of what lies below; notes and
// the block replace the whole attribute. MakeRuns then joins equal neighbours into runs, the last
// ending at column 255.
bool IsTreeChar(uint8_t c) {
  return c >= 179 && c <= 218;
}

void Fill(ColumnAttrs& attrs, int first, int last, uint8_t attr) {
  // The limits keep writes inside the array whatever columns a note or block holds; a range whose
  // end lies before its start colours nothing.
  first = std::max(first, 1);
  last = std::min(last, kMaxLineLength);
  for (int col = first; col <= last; ++col)
    attrs[col] = attr;
}

// Column-coloured notes, in list order; true when one applied.
bool ApplyNotes(const LineRec* line, ColumnAttrs& attrs) {
  bool applied = false;
  for (const LineNote* note = line->Notes; note; note = note->Next) {
    if (note->Kind == kNoteColourToEnd) {
      // The data fields change meaning with the kind: here D0 is the start column and D1 the
      // attribute.
      Fill(attrs, note->D0, kMaxLineLength, note->D1);
      applied = true;
    } else if (note->Kind == kNoteColourSpan) {
      // Here D2 is the start, D1 the length and D0 the attribute: start 10 and length 5 colour
      // columns 10 to 14.
      Fill(attrs, note->D2, note->D2 + note->D1 - 1, note->D0);
      applied = true;
    }
  }
  return applied;
}

// Where the line's own text ends, before the comments that right mapping sets apart.
int ContentEnd(const FileRec& file, const LineRec* line) {
  const int len = Length(line);
  const int mapCol = file.RightMapColumn;
  if (mapCol == 0 || mapCol >= len) return len;
  int col = mapCol;
  while (col >= 1 && CharAt(line, col) == ' ')
    --col;
  // Steps back over line-drawing characters and single spaces, stopping at a double space or at
  // text. For "x = 1; " followed by a bar (179) in map column 8, it passes the bar and the space
  // and returns 6, so mapping starts at column 7.
  while (col >= 1) {
    const uint8_t c = CharAt(line, col);
    const bool singleSpace = c == ' ' && (col == 1 || CharAt(line, col - 1) != ' ');
    if (!(c >= 169 && c <= 218) && !singleSpace) break;
    --col;
  }
  return col;
}

bool ApplyTreeing(const FileRec& file, const LineRec* line, int contentEnd, ColumnAttrs& attrs) {
  const int len = Length(line);
  int col = 1;
  while (col <= len && CharAt(line, col) == ' ')
    ++col;
  // The comment prefix is skipped as far as it matches, so that tree characters behind it are
  // still found.
  for (char p : Session.TreeCommentPrefix) {
    if (col > len || CharAt(line, col) != static_cast<uint8_t>(p)) break;
    ++col;
  }
  bool inTree = false;
  for (; col <= contentEnd; ++col) {
    const uint8_t c = CharAt(line, col);
    if (c != ' ' && !IsTreeChar(c)) break;
    // Spaces before the first tree character keep their colour, those after it take the tree
    // colour. The first other character ends the scan.
    inTree = inTree || c != ' ';
    // An attribute of 0x1F under a TreeAttr of 0x30 becomes 0x3F.
    if (inTree) attrs[col] = static_cast<uint8_t>((attrs[col] & 0x0F) | file.TreeAttr);
  }
  return inTree;
}

bool ApplyRightMapping(const FileRec& file, const LineRec* line, int contentEnd,
                       ColumnAttrs& attrs) {
  const int len = Length(line);
  // A line ending exactly on the map column gets past this test, but its content end equals its
  // length, so nothing is coloured.
  if (file.RightMapColumn == 0 || len < file.RightMapColumn) return false;
  for (int col = contentEnd + 1; col <= len; ++col)
    attrs[col] = static_cast<uint8_t>((attrs[col] & 0x0F) | file.MapAttr);
  return contentEnd < len;
}

bool ApplyBlock(const FileRec& file, const LineRec* line, ColumnAttrs& attrs) {
  if (!(line->Flags & kFlagInBlock)) return false;
  // In replace mode the two halves of the tree attribute trade places: 0x1E becomes 0xE1.
  const uint8_t attr = Session.BlockReplace
                           ? static_cast<uint8_t>((file.TreeAttr >> 4) | (file.TreeAttr << 4))
                           : file.BlockAttr;
  if (Session.BlockRect) {
    // The swap is made in Session itself, so the columns stay in order for later readers too.
    if (Session.BlockEndCol < Session.BlockBeginCol)
      std::swap(Session.BlockBeginCol, Session.BlockEndCol);
    const int begin = Session.BlockBeginCol;
    const int end = Session.BlockEndCol;
    // The end column is exclusive: 4 and 9 colour columns 4 to 8. Equal columns colour from there
    // to the end of the row.
    Fill(attrs, begin, begin == end ? kMaxLineLength : end - 1, attr);
  } else if (line == Session.BlockBeginLine) {
    const int last = line == Session.BlockEndLine ? Session.BlockEndCol - 1 : kMaxLineLength;
    Fill(attrs, Session.BlockBeginCol, last, attr);
  } else if (line == Session.BlockEndLine) {
    Fill(attrs, 1, Session.BlockEndCol - 1, attr);
  } else {
    Fill(attrs, 1, kMaxLineLength, attr);
  }
  return true;
}

// The number (1..9) of the first marker on the line, 0 for none. Numbers rather than table
// indices, so that marker 1 is not taken for "no marker".
uint8_t MarkerOf(const LineRec* line) {
  if (!(line->Flags & kFlagMarker)) return 0;
  for (size_t i = 0; i < Session.MarkerTable.size(); ++i)
    if (Session.MarkerTable[i].Line == line) return static_cast<uint8_t>(i + 1);
  return 0;
}

void MakeRuns(const ColumnAttrs& attrs, RowRuns& runs) {
  runs.Count = 0;
  for (int col = 1; col <= kMaxLineLength; ++col) {
    // A run closes where the next column differs. The limit is tested first because the array has
    // no entry after 255.
    if (col < kMaxLineLength && attrs[col + 1] == attrs[col]) continue;
    // From the last run on, each further run takes its place, so the row always ends at 255.
    const int slot = std::min<int>(runs.Count, kMaxRuns - 1);
    runs.Attr[slot] = attrs[col];
    runs.EndCol[slot] = static_cast<uint8_t>(col);
    runs.Count = static_cast<uint8_t>(slot + 1);
  }
}

void SingleRun(RowRuns& runs, uint8_t attr) {
  runs.Count = 1;
  runs.Attr[0] = attr;
  runs.EndCol[0] = kMaxLineLength;
}

} // namespace

void FindTextColumns(const LineRec* line, RowRec& row) {
  // 0 in both fields means that the row has no text.
  row.FirstCol = 0;
  row.LastCol = 0;
  if (!line) return;
  const int len = Length(line);
  for (int col = 1; col <= len; ++col) {
    const uint8_t c = CharAt(line, col);
    // This range starts at 174, not at 179 as in IsTreeChar or 169 as in ContentEnd, so the three
    // tests cannot be swapped for one another.
    if (c == ' ' || (c >= 174 && c <= 218)) continue;
    if (row.FirstCol == 0) row.FirstCol = static_cast<uint8_t>(col);
    row.LastCol = static_cast<uint8_t>(col);
  }
}

void BuildRowRuns(const FileRec& file, const LineRec* line, RowRec& row) {
  row.Marker = 0;
  if (!line) {
    SingleRun(row.Runs, file.BlankAttr);
    return;
  }
  ColumnAttrs attrs;
  // A line colour of 0 means the file's text colour.
  attrs.fill(line->Colour ? line->Colour : file.TextAttr);
  bool coloured = ApplyNotes(line, attrs);
  const int contentEnd = ContentEnd(file, line);
  // The |= runs each layer even after one has applied; a short-circuiting || would skip the rest.
  coloured |= ApplyTreeing(file, line, contentEnd, attrs);
  coloured |= ApplyRightMapping(file, line, contentEnd, attrs);
  coloured |= ApplyBlock(file, line, attrs);
  row.Marker = MarkerOf(line);
  if (coloured)
    MakeRuns(attrs, row.Runs);
  else
    SingleRun(row.Runs, attrs[1]);
}
