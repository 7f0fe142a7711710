// The block's hooks in the editor layer.
#include "commands/block_hooks.h"

#include "commands/block_commands.h"
#include "commands/block_delete.h"
#include "commands/selection_commands.h"
#include "editor/mouse.h"
#include "editor/process_key.h"
#include "editor/repaint.h"

namespace {
// The typed character repaints only its row; lines the deletion released must leave the rows.
void ReplaceBeforeTyping(EditWindow& window) {
  if (ReplaceBlockBeforeTyping(window)) Refresh(window, true);
}
} // namespace

void InstallBlockHooks() {
  BeforeTypingHook = ReplaceBeforeTyping;
  ExtendSelectionHook = ExtendSelectionByMouse;
  SelectWordHook = SelectWord;
}
