// Moving the cursor one shown row, and keeping the cursor column inside the shown columns.
#pragma once

struct FileRec;
class EditWindow;

// Scrolls LeftCol so that the cursor column lies inside the window, margin columns from its right.
void BringColumnIntoView(FileRec& file, int margin);
// One row up; on row 1 the view scrolls up a line instead (nothing on the first line).
void RowUp(EditWindow& window);
// One row down, never onto the bottom row while lines remain below (nothing on the last line).
void RowDown(EditWindow& window);
