// Transfers between the block and the clipboard: copy, cut, paste and the clipboard report.
#pragma once

#include <string_view>

class EditWindow;

inline constexpr size_t kClipboardLimit = 32 * 1024; // characters a copy may hand over

// Copies the block of window to the clipboard; false (with its message) when nothing was copied.
bool CopyBlock(EditWindow& window);
// Pastes text at the cursor as a direct copy of it would; the pasted text becomes the block.
void PasteText(EditWindow& window, std::string_view text);

void CopyCommand(EditWindow& window, bool plain);            // "CC"
void CutCommand(EditWindow& window, bool plain);             // "CX"
void PasteCommand(EditWindow& window, bool plain);           // "CV"
void ClipboardReportCommand(EditWindow& window, bool plain); // "fL"
