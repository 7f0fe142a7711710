// The commands that set and shape the block: its ends, jumps to them, selections, hiding, options.
#pragma once

class EditWindow;

// The word at (or after) the cursor becomes the block; the cursor goes to its end.
void SelectWord(EditWindow& window);

void BlockBeginCommand(EditWindow& window, bool plain); // "CB", "FG"
void BlockEndCommand(EditWindow& window, bool plain);   // "CK", "FH"
void GoToBlockBeginCommand(EditWindow& window, bool plain);
void GoToBlockEndCommand(EditWindow& window, bool plain);
void SelectWordCommand(EditWindow& window, bool plain);
void SelectLineCommand(EditWindow& window, bool plain);
void SelectAllCommand(EditWindow& window, bool plain);
void HideBlockCommand(EditWindow& window, bool plain);
void BlockStyleCommand(EditWindow& window, bool plain);
void BlockReplaceCommand(EditWindow& window, bool plain);
