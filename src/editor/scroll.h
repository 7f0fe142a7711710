// Moving the view and the cursor: following the cursor row, jumps, found text, end of a pan.
#pragma once

#include "core/file_rec.h"
#include "editor/cursor_steps.h"

class EditWindow;

// Takes the line on the cursor row as the cursor line, moving up off rows past the end.
void FollowCursorRow(EditWindow& window);

// Brings window forward (through the front end) and puts the cursor on line, column col: on its
// row when shown, else with line as the top line. lineNo, when known, is the line's number (it is
// counted otherwise).
void GoToPosition(EditWindow& window, LineRec* line, int col, int lineNo = 0);

// Scrolls sideways so that a found text of len characters and pixelWidth pixels, starting at the
// cursor column (atCursor) or ending there, is in view.
void ShowFoundColumns(EditWindow& window, int len, int pixelWidth, bool atCursor);
// As ShowFoundColumns, and centres the cursor row.
void ShowFound(EditWindow& window, int len, int pixelWidth, bool atCursor);
// Ends a running pan: the view returns to its top line and the cursor to the pan row.
void EndPan(EditWindow& window);
