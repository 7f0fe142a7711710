// The block's hooks in the editor layer.
#include "commands/block_hooks.h"

#include "commands/block_commands.h"
#include "commands/block_delete.h"
#include "commands/selection_commands.h"
#include "editor/mouse.h"
#include "editor/process_key.h"

namespace {
void ReplaceBeforeTyping(EditWindow& window) {
  ReplaceBlockBeforeInsert(window);
}
} // namespace

void InstallBlockHooks() {
  BeforeTypingHook = ReplaceBeforeTyping;
  ExtendSelectionHook = ExtendSelectionByMouse;
  SelectWordHook = SelectWord;
}
