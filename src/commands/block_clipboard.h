// Transfers between the block and the clipboard: copy, cut, paste and the clipboard report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class EditWindow;

inline constexpr size_t kClipboardLimit = 32 * 1024; // characters a copy may hand over

// Copies the block of window to the clipboard; false (with its message) when nothing was copied.
bool CopyBlock(EditWindow& window);
// Pastes text at the cursor as a direct copy of it would; the pasted text becomes the block.
void PasteText(EditWindow& window, std::string_view text);
// Pastes lines (each at most 255 characters) as the rows of a paste: a rectangle in rectangular
// block style or for one line, else a line-wrap stream.
void PasteRows(EditWindow& window, std::vector<std::string> lines);
// Copies lines to the cursor as a paste of them would, refused in tree-trim mode.
void CopyRowsToCursor(EditWindow& window, std::vector<std::string> lines);

void CopyCommand(EditWindow& window, bool plain);            // "CC"
void CutCommand(EditWindow& window, bool plain);             // "CX"
void PasteCommand(EditWindow& window, bool plain);           // "CV"
void ClipboardReportCommand(EditWindow& window, bool plain); // "fL"
