// Deleting the block (Shift+Ctrl+X, Shift+Del), and block-replace before typing or pasting.
#pragma once

#include <string_view>

class EditWindow;

// Removes the block's text from its window (the block must not be empty) under the undo
// description given, then drops the block. Markers inside the removed range are cleared and those
// right of it move left; a cursor in the block's window keeps its place in the text. A line-wrap
// block whose outer parts would join into a line of more than 255 characters is refused with
// message 6 (false), so that no character is lost.
bool DeleteBlockText(std::string_view description);
// The description a deletion records: "Rect Block Del" or "Wrap Block Del".
std::string_view BlockDeleteDescription();

// The lines DeleteBlockText would take out of the file.
int LinesDeletedWithBlock();
// Whether typing or pasting in window would first delete the block (see below).
bool BlockReplaceApplies(const EditWindow& window);
// With block-replace on and the cursor at the block's begin or end in the active window, the
// block is deleted and the cursor stands at its begin; true when it was.
bool ReplaceBlockBeforeInsert(EditWindow& window);
// The same before a typed character, whose undo record then chains to the deletion's.
bool ReplaceBlockBeforeTyping(EditWindow& window);

// Shift+Ctrl+X; Shift+Del also refuses a reference file.
void DeleteBlockCommand(EditWindow& window, bool plain);
void DeleteBlockKeyCommand(EditWindow& window, bool plain);
