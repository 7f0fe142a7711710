// Undo (Ctrl+Z) and its preview (Shift+Ctrl+Z): the newest undo record applied to its window.
#pragma once

#include <string>
#include <string_view>

class EditWindow;

// apply = true performs the newest record, and the records it chains to, in the window that made
// them; false moves that window's cursor to where the record applies and shows what it would do
// in the window's information box.
void Undo(bool apply);

// The codes "CZ" (plain: undo) and "cZ" (Shift: preview) as the command table runs them.
void UndoCommand(EditWindow& window, bool plain);

// Options > Auto Undo/Ovr text recovery ("aY"). Switching it off also empties the undo store:
// the edits made while it is off go unrecorded, so no earlier record would fit the text again.
void ToggleTextRecovery();
void TextRecoveryCommand(EditWindow& window, bool plain);

// The preview box's text for the record whose header line this is.
std::string UndoPreviewText(std::string_view headerLine);
