// Building a block's text and the line rewrites of the transfers.
#include "commands/block_text.h"

#include <algorithm>
#include <cstring>

#include "commands/block_state.h"
#include "core/line_store.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"

std::string Blanks(int count) {
  return std::string(static_cast<size_t>(std::max(count, 0)), ' ');
}

std::string ColumnText(const LineRec* line, int col, int endCol, bool pad) {
  const int len = Length(line);
  const int stop = endCol > 0 ? endCol : len + 1;
  std::string out;
  if (col <= len) {
    const int take = std::min(stop, len + 1) - col;
    if (take > 0) out.assign(reinterpret_cast<const char*>(line->Text + col), size_t(take));
  }
  if (pad && endCol > col) out.resize(static_cast<size_t>(endCol - col), ' ');
  return out;
}

BlockRows RowsOfBlock() {
  BlockRows rows;
  const LineRec* begin = Session.BlockBeginLine;
  const LineRec* end = Session.BlockEndLine;
  const int bc = Session.BlockBeginCol;
  const int ec = Session.BlockEndCol;
  rows.Rect = Session.BlockRect || begin == end;
  rows.WholeLine = rows.Rect && begin != end && WholeLineRect();
  if (rows.Rect && !rows.WholeLine) rows.Width = std::max(ec - bc, 0);
  for (const LineRec* line = begin; line; line = line->Next) {
    if (rows.WholeLine)
      rows.Rows.push_back(ColumnText(line, bc, 0, false));
    else if (rows.Rect)
      rows.Rows.push_back(ColumnText(line, bc, ec, true));
    else if (line == begin)
      rows.Rows.push_back(ColumnText(line, bc, 0, false));
    else if (line == end)
      rows.Rows.push_back(ColumnText(line, 1, ec, false));
    else
      rows.Rows.emplace_back(TextOf(line));
    if (line == end) break;
  }
  if (rows.WholeLine)
    for (const std::string& row : rows.Rows)
      rows.Width = std::max(rows.Width, static_cast<int>(row.size()));
  return rows;
}

std::string JoinRows(const std::vector<std::string>& rows) {
  size_t size = 0;
  for (const std::string& row : rows)
    size += row.size() + 1;
  std::string out;
  out.reserve(size);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) out += '\n';
    out += rows[i];
  }
  return out;
}

std::vector<std::string> SplitClipboardText(std::string_view text) {
  std::vector<std::string> rows(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      rows.emplace_back();
      continue;
    }
    if (rows.back().size() == static_cast<size_t>(kMaxLineLength)) rows.emplace_back();
    rows.back() += c;
  }
  return rows;
}

void SetLineText(EditWindow& window, LineRec* line, std::string_view text) {
  size_t len = std::min(text.size(), static_cast<size_t>(kMaxLineLength));
  while (len > 0 && text[len - 1] == ' ')
    --len;
  const int n = static_cast<int>(len);
  if (!EnsureCapacity(line, n, false)) return;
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
  FileRec& file = window.File;
  LineRec* before = first->Prev;
  LineRec* after = last->Next;
  LineRec* replacement = after ? after : before;
  if (!replacement) {
    // The whole file goes: one empty line stays.
    replacement = NewLine(0);
    after = replacement;
    InsertAfter(last, replacement);
  }
  if (before) before->Next = after;
  if (after) after->Prev = before;
  first->Prev = nullptr;
  last->Next = nullptr;
  int count = 0;
  bool topGone = false;
  bool curGone = false;
  for (LineRec* line = first; line;) {
    LineRec* next = line->Next;
    topGone = topGone || line == file.TopLine;
    curGone = curGone || line == file.CurLine;
    FreeLine(line);
    ++count;
    line = next;
  }
  if (topGone) file.TopLine = replacement;
  if (curGone) file.CurLine = replacement;
  file.LineCount = static_cast<uint16_t>(std::max(1, file.LineCount - count));
  file.Modified = 1;
}
