// Direct copy (Shift+Ctrl+C) and direct move (Shift+Ctrl+V) of the block to the cursor.
#pragma once

#include "commands/block_text.h"

class EditWindow;

inline constexpr int kMessageCursorInBlock = 7; // "Cursor cannot be positioned with block ..."
inline constexpr int kMessageCopyOutside = 20;  // "Cursor must be outside block for direct ..."

// The target checks: the cursor of window must lie outside the block and its rows must fit.
// Shows message 6 or 7 and answers false when the target is refused.
bool TargetAccepted(const EditWindow& window, const BlockRows& rows, bool forMove);

void DirectCopyCommand(EditWindow& window, bool plain);
void DirectMoveCommand(EditWindow& window, bool plain);
