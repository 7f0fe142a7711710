// Laying a block's rows down at the cursor: the rectangular copy engine and the line-wrap copy.
#pragma once

#include <string_view>

#include "commands/block_text.h"

class EditWindow;

inline constexpr int kMessageLinesTooLong = 6; // "Block move/copy will generate lines > 255 ..."

// Whether rows laid down at col of a line holding lineText keep every line within 255 characters
// (no message).
bool RowsFitLine(std::string_view lineText, int col, bool insertMode, const BlockRows& rows);
// Whether rows fit at the cursor of window in its insert or overwrite mode; shows message 6 and
// answers false when a line would pass 255 characters.
bool FitsAtCursor(const EditWindow& window, const BlockRows& rows);
// Whether the lines rows add at the cursor, less removed lines taken out first, keep the file
// within 65,535 lines; shows the line-limit message and answers false when not.
bool RowsFitFile(const EditWindow& window, const BlockRows& rows, int removed);
// Inserts or overwrites rows at the cursor (after FitsAtCursor), records the undo records under
// description, and makes the laid-down text the shown block with the cursor at its end.
void LayDownAtCursor(EditWindow& window, const BlockRows& rows, std::string_view description);
