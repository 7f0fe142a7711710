// The row cache of an edit window: one RowRec per shown row, from the window's top line down.
#include "editor/build_rows.h"

#include <algorithm>

#include "core/line_store.h"
#include "editor/edit_window.h"
#include "editor/row_runs.h"
#include "editor/shown_lines.h"
#include "structure/tree_trim.h"

namespace {

void ComputeTrimMarks(const EditWindow& window, RowRec& row) {
  // Both marks are cleared first, so a row refreshed by RebuildRow keeps no old mark when trimming
  // is off (TrimLevel 0) or the row has no line.
  row.TrimBelow = 0;
  row.TrimHidden = 0;
  if (window.File.TrimLevel == 0 || !row.Line) return;
  row.TrimHidden = TrimHiddenAbove(row.Line, SpacersShown(window)) ? 1 : 0;
  row.TrimBelow = TrimBelowOf(window.File, row.Line);
}

RowRec MakeRow(EditWindow& window, LineRec* line, int lineNo) {
  RowRec row;
  row.Line = line;
  row.LineNo = static_cast<uint16_t>(lineNo);
  RebuildRow(window, row);
  return row;
}

} // namespace

// Overwrites what is derived from the line but leaves Line and LineNo alone, so both must be set
// before the call, as MakeRow does.
void RebuildRow(EditWindow& window, RowRec& row) {
  FindTextColumns(row.Line, row);
  BuildRowRuns(window.File, row.Line, row);
  ComputeTrimMarks(window, row);
}

void BuildRows(EditWindow& window) {
  if (Session.PaintSuspended) return;
  FileRec& file = window.File;
  // Cleared before TopLine is tested, so a file without a top line ends with an empty cache rather
  // than rows of lines it no longer shows.
  file.RowCache.clear();
  LineRec* line = file.TopLine;
  if (!line) return;
  int lineNo = LineNumberOf(line);
  while (line && static_cast<int>(file.RowCache.size()) < file.RowsVisible) {
    file.RowCache.push_back(MakeRow(window, line, lineNo));
    int passed = 0;
    line = NextShownLine(window, line, passed);
    lineNo += passed;
  }
  const int rows = static_cast<int>(file.RowCache.size());
  // When the text ends above the cursor row, the cursor moves to the last filled row and takes its
  // line: with 5 rows cached and CursorRow 8, it lands on row 5.
  if (rows < file.RowsVisible && rows < file.CursorRow && rows > 0) {
    CursorLineToRow(file, ScreenRow(rows));
    file.CursorRow = rows;
  }
}

// Shifts the cache without touching CursorRow or the cursor line; the caller sets those
// afterwards, as RowDown does.
void ScrollRowsUp(EditWindow& window) {
  FileRec& file = window.File;
  // With a single row, erasing the front could leave no row to take TopLine from.
  if (file.RowCache.size() < 2) return;
  const RowRec& last = file.RowCache.back();
  int passed = 0;
  LineRec* next = NextShownLine(window, last.Line, passed);
  // Worked out before the erase, because last refers into RowCache and is invalid once the vector
  // changes.
  const int nextNo = last.LineNo + passed;
  file.RowCache.erase(file.RowCache.begin());
  // At the end of the file nothing is appended, so the cache becomes one row shorter and the
  // window's bottom row stays empty.
  if (next) file.RowCache.push_back(MakeRow(window, next, nextNo));
  file.TopLine = file.RowCache.front().Line;
}

void ScrollRowsDown(EditWindow& window) {
  FileRec& file = window.File;
  if (!file.TopLine) return;
  int passed = 0;
  LineRec* prev = PrevShownLine(window, file.TopLine, passed);
  if (!prev) return;
  // The old top row's number less the lines passed: 40 with 3 passed gives 37. An empty cache has
  // no number to start from, so the line is looked up.
  const int topNo =
      file.RowCache.empty() ? LineNumberOf(prev) : file.RowCache.front().LineNo - passed;
  file.RowCache.insert(file.RowCache.begin(), MakeRow(window, prev, topNo));
  // The row pushed off the bottom is dropped; at least one row stays, so the new top line remains
  // cached.
  if (static_cast<int>(file.RowCache.size()) > file.RowsVisible)
    file.RowCache.resize(std::max(file.RowsVisible, 1));
  file.TopLine = prev;
}

RowRec* RowOf(FileRec& file, const LineRec* line) {
  for (RowRec& row : file.RowCache)
    if (row.Line == line) return &row;
  return nullptr;
}

LineRec* LineOfRow(const FileRec& file, ScreenRow row) {
  if (row.Value < 1 || row.Value > static_cast<int>(file.RowCache.size())) return nullptr;
  return file.RowCache[row.Value - 1].Line;
}

bool CursorLineToRow(FileRec& file, ScreenRow row) {
  if (row.Value < 1 || row.Value > static_cast<int>(file.RowCache.size())) return false;
  const RowRec& shown = file.RowCache[row.Value - 1];
  SetCursorLine(file, shown.Line, shown.LineNo);
  return true;
}

void CursorLineToTop(FileRec& file) {
  // A cache that starts at another line has no usable number for TopLine, so the number is looked
  // up instead.
  if (file.RowCache.empty() || file.RowCache.front().Line != file.TopLine)
    SetCursorLine(file, file.TopLine, LineNumberOf(file.TopLine));
  else
    CursorLineToRow(file, ScreenRow(1));
}

ScreenRow RowNumberOf(const FileRec& file, const LineRec* line) {
  for (size_t i = 0; i < file.RowCache.size(); ++i)
    if (file.RowCache[i].Line == line) return ScreenRow(static_cast<int32_t>(i + 1));
  return ScreenRow(1);
}
