// Building a block's text and the line rewrites of the transfers.
#include "commands/block_text.h"

#include <algorithm>
#include <cstring>

#include "commands/block_state.h"
#include "core/line_store.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"

// A negative count gives an empty string; converted to size_t unchecked it would become a huge
// length.
std::string Blanks(int count) {
  return std::string(static_cast<size_t>(std::max(count, 0)), ' ');
}

std::string ColumnText(const LineRec* line, int col, int endCol, bool pad) {
  std::string out;
  AppendColumnText(line, col, endCol, pad, out);
  return out;
}

void AppendColumnText(const LineRec* line, int col, int endCol, bool pad, std::string& out) {
  const size_t start = out.size();
  const int len = Length(line);
  // stop is the first column not taken. On a 10-character line, columns 4 to 8 take 4 characters,
  // and endCol 0 sets stop to 11, so 7 are taken from column 4.
  const int stop = endCol > 0 ? endCol : len + 1;
  if (col <= len) {
    const int take = std::min(stop, len + 1) - col;
    if (take > 0) out.append(reinterpret_cast<const char*>(line->Text + col), size_t(take));
  }
  // Measured from start because out may already hold earlier rows. With columns 4 to 8 on a
  // 5-character line, 2 characters are copied and 2 blanks added. Without an end column there is
  // no width to pad to.
  if (pad && endCol > col) out.resize(start + static_cast<size_t>(endCol - col), ' ');
}

namespace {
// Hands the columns of each row of the block's text to take (line, col, endCol, pad, as
// ColumnText takes them), in its style, until take answers false.
template <typename Take> void ForEachBlockRow(bool rect, bool wholeLine, Take take) {
  // Visits the lines from begin to end, both included. Just the rectangle with two differing
  // columns asks for padding, so its rows all have the same width; the other shapes give each row
  // as long as its text.
  const LineRec* begin = Session.BlockBeginLine;
  const LineRec* end = Session.BlockEndLine;
  const int bc = Session.BlockBeginCol;
  const int ec = Session.BlockEndCol;
  for (const LineRec* line = begin; line; line = line->Next) {
    bool more;
    if (wholeLine)
      more = take(line, bc, 0, false);
    else if (rect)
      more = take(line, bc, ec, true);
    else if (line == begin)
      more = take(line, bc, 0, false);
    else if (line == end)
      more = take(line, 1, ec, false);
    else
      more = take(line, 1, 0, false);
    if (!more || line == end) break;
  }
}

// A one-line block covers the same columns in either style, so it is handled as a rectangle even
// in line-wrap style.
bool RectShaped() {
  return Session.BlockRect || Session.BlockBeginLine == Session.BlockEndLine;
}

// One line with equal columns is an empty block, not a whole-line rectangle, hence the test for
// two different lines.
bool WholeLineShaped() {
  return RectShaped() && Session.BlockBeginLine != Session.BlockEndLine && WholeLineRect();
}
} // namespace

BlockRows RowsOfBlock() {
  BlockRows rows;
  rows.Rect = RectShaped();
  rows.WholeLine = WholeLineShaped();
  if (rows.Rect && !rows.WholeLine)
    rows.Width = std::max(Session.BlockEndCol - Session.BlockBeginCol, 0);
  ForEachBlockRow(rows.Rect, rows.WholeLine,
                  [&](const LineRec* line, int col, int endCol, bool pad) {
                    const size_t start = rows.Text.size();
                    AppendColumnText(line, col, endCol, pad, rows.Text);
                    rows.EndRow();
                    // The width of a whole-line rectangle is not known beforehand, so it grows to
                    // the longest row met during the walk.
                    if (rows.WholeLine)
                      rows.Width = std::max(rows.Width, static_cast<int>(rows.Text.size() - start));
                    return true;
                  });
  return rows;
}

// The line breaks count towards the limit: rows "abc" and "de" make 6 characters and fail a limit
// of 5. The size is tested after each row, so on false out holds an unfinished text that may be
// past the limit.
bool BlockTextWithin(size_t limit, std::string& out) {
  out.clear();
  bool first = true;
  ForEachBlockRow(RectShaped(), WholeLineShaped(),
                  [&](const LineRec* line, int col, int endCol, bool pad) {
                    if (!first) out += '\n';
                    first = false;
                    AppendColumnText(line, col, endCol, pad, out);
                    return out.size() <= limit;
                  });
  return out.size() <= limit;
}

std::vector<std::string> SplitClipboardText(std::string_view text) {
  // There is one row from the start, so empty text gives one empty row, and "a" followed by a line
  // break gives "a" and an empty row.
  std::vector<std::string> rows(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // A carriage return with a line feed after it is one break; skipping the second character
      // avoids an extra empty row.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      rows.emplace_back();
      continue;
    }
    if (c == '\t') {
      // A tab from another program becomes blanks to the next tab stop, as it does when a file
      // is read, so that the pasted columns line up as they did there.
      const size_t tab = static_cast<size_t>(std::max(1, Session.TabWidth));
      // With a tab width of 8, a row of 5 characters gets 3 blanks, and a row already at a stop
      // gets the full 8.
      size_t blanks = tab - rows.back().size() % tab;
      while (blanks-- > 0) {
        // A row can fill up in the middle of a tab; the remaining blanks then go to the next row.
        if (rows.back().size() == static_cast<size_t>(kMaxLineLength)) rows.emplace_back();
        rows.back() += ' ';
      }
      continue;
    }
    if (rows.back().size() == static_cast<size_t>(kMaxLineLength)) rows.emplace_back();
    rows.back() += c;
  }
  return rows;
}

// text must not point into the line's own buffer, which is blanked before the copy. The cut to the
// maximum length comes before the trimming, so blanks that end up last through the cut are dropped
// too.
void SetLineText(EditWindow& window, LineRec* line, std::string_view text) {
  size_t len = std::min(text.size(), static_cast<size_t>(kMaxLineLength));
  while (len > 0 && text[len - 1] == ' ')
    --len;
  const int n = static_cast<int>(len);
  // Without room for the text the function returns before writing, and the line is not marked
  // edited.
  if (!EnsureCapacity(line, n, false)) return;
  // The whole capacity is blanked, not just the new length, so nothing of a longer old text stays
  // behind the new end. Column 1 is at index 1.
  std::memset(line->Text + 1, ' ', static_cast<size_t>(line->Capacity));
  if (n > 0) std::memcpy(line->Text + 1, text.data(), len);
  SetLength(line, n);
  MarkEdited(window, line);
}

LineRec* AddLineAfter(EditWindow& window, LineRec* after, std::string_view text) {
  LineRec* line = NewLine(0);
  InsertAfter(after, line);
  SetLineText(window, line, text);
  line->ChangeState = 1;
  if (window.File.LineCount < kMaxLineCount) ++window.File.LineCount;
  return line;
}

void ReleaseLines(EditWindow& window, LineRec* first, LineRec* last) {
  ReleaseLineRange(window.File, first, last);
}
