// Row steps of the cursor through the row cache, and the horizontal follow of the cursor column.
#include "editor/cursor_steps.h"

#include <algorithm>

#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/shown_lines.h"

namespace {
void EnsureRows(EditWindow& window) {
  if (window.File.RowCache.empty()) BuildRows(window);
}

} // namespace

void BringColumnIntoView(FileRec& file, int margin) {
  if (file.CursorCol < file.LeftCol)
    file.LeftCol = file.CursorCol;
  else if (file.CursorCol >= file.LeftCol + file.ColsVisible - margin)
    file.LeftCol = file.CursorCol + std::min(file.ColsVisible, margin) - file.ColsVisible;
  file.LeftCol = std::max(1, file.LeftCol);
}

void RowUp(EditWindow& window) {
  EnsureRows(window);
  FileRec& file = window.File;
  if (file.CursorRow <= 1) {
    ScrollRowsDown(window);
    file.CursorRow = 1;
    // Right whether or not the view scrolled: on the file's first shown line, TopLine is unchanged
    // and the cursor just returns to it.
    CursorLineToTop(file);
  } else {
    --file.CursorRow;
    // When the cache has no such row, the cursor still moves, to the previous line in the file.
    if (!CursorLineToRow(file, ScreenRow(file.CursorRow)) && file.CurLine->Prev)
      SetCursorLine(file, file.CurLine->Prev, file.CurLineNo - 1);
  }
}

void RowDown(EditWindow& window) {
  EnsureRows(window);
  FileRec& file = window.File;
  int passed = 0;
  // Only asks whether a shown line follows; the count is not used.
  if (!NextShownLine(window, file.CurLine, passed)) return;
  // With 25 rows visible the cursor walks down to row 24; after that it stays there and the view
  // scrolls.
  if (file.CursorRow < file.RowsVisible - 1)
    ++file.CursorRow;
  else
    ScrollRowsUp(window);
  // Near the end of the file the cache can be shorter than the window, so the cursor backs up to a
  // row that has a line, stopping at row 1.
  while (file.CursorRow > 1 && !LineOfRow(file, ScreenRow(file.CursorRow)))
    --file.CursorRow;
  CursorLineToRow(file, ScreenRow(file.CursorRow));
}
