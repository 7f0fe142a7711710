// Tab and Backspace: indentation found in the lines above, tab stops, un-indent and line join.
#pragma once

class EditWindow;

// The Tab key; plainTab gives the next tab stop without looking at the lines above.
void TabKey(EditWindow& window, bool plainTab);
// Moves the cursor to col, in insert mode inside the text by inserting spaces.
void TabTo(EditWindow& window, int col);
void BackspaceKey(EditWindow& window);
// How far Backspace moves left over indentation; 0 for an ordinary backspace.
int UnindentAmount(const EditWindow& window);
