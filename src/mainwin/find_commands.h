// The commands of find and replace: "CF" and "CR" open the dialog, "CN" repeats the last find.
#pragma once

#include <string>

class EditWindow;

// The find box's first text: the word at or right of the cursor column; empty past the content.
std::string WordAtCursor(const EditWindow& window);
// "CF" (replace off) and "CR" (replace on): the dialog is reset for a new search, the view centred
// on the cursor, the find box filled with the word at the cursor, and the dialog shown.
void OpenFindDialog(EditWindow& window, bool replace);
// "CN": in replace mode the dialog is shown; otherwise Find Next runs without it and a miss shows
// message 28 with the find text.
void RepeatFind(EditWindow& window);
// Binds "CF", "CR" and "CN".
void InstallFindCommands();
