// The row cache of an edit window: one RowRec per shown row, from the window's top line down.
#pragma once

#include "core/file_rec.h"
#include "core/line_rec.h"
#include "editor/view_units.h"

class EditWindow;

// Rebuilds the whole cache from File.TopLine. Does nothing while painting is suspended.
void BuildRows(EditWindow& window);
// Recomputes one row from its line: text columns, runs, marker and trim marks.
void RebuildRow(EditWindow& window, RowRec& row);

// Shift the cache by one shown line: up moves the view down the file, down moves it up.
void ScrollRowsUp(EditWindow& window);
void ScrollRowsDown(EditWindow& window);

RowRec* RowOf(FileRec& file, const LineRec* line);      // none when not shown
LineRec* LineOfRow(const FileRec& file, ScreenRow row); // none below the last line
// Puts the cursor line on the line shown at row, with its number; false below the last line.
bool CursorLineToRow(FileRec& file, ScreenRow row);
// Puts the cursor line on the top line, numbered from the cache when the cache shows it.
void CursorLineToTop(FileRec& file);
ScreenRow RowNumberOf(const FileRec& file, const LineRec* line); // 1 when not shown
