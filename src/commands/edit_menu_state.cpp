// The Edit menu's block entries and option check marks, derived from the session.
#include "commands/edit_menu_state.h"

#include <array>

#include "commands/block_state.h"
#include "core/session_options.h"
#include "platform/clipboard.h"

namespace {
// Cut, Copy, Paste, Delete Block, Direct Copy, Direct Move, Print Block.
constexpr std::array<std::string_view, 7> kBlockEntries = {"CX", "CC", "CV", "cX",
                                                           "cC", "cV", "cP"};

bool IsBlockEntry(std::string_view code) {
  for (std::string_view entry : kBlockEntries)
    if (entry == code) return true;
  return false;
}

// The mode the entries show. Edits below the block commands (undo, restoring deleted characters,
// inserting a file) set the block without them, and a closed window takes its block along, so
// the block itself decides between shown and not; hidden is what hiding left.
BlockMenuMode ShownMode() {
  if (!BlockEmpty()) return BlockMenuMode::Shown;
  const bool hidden = TheEditMenu().Block == BlockMenuMode::Hidden && Session.BlockHidden &&
                      Session.BlockBeginLine && Session.BlockEndLine && BlockHolder();
  return hidden ? BlockMenuMode::Hidden : BlockMenuMode::Cleared;
}
} // namespace

EditMenuState& TheEditMenu() {
  static EditMenuState state;
  return state;
}

void SetBlockMenu(BlockMenuMode mode) {
  TheEditMenu().Block = mode;
  TheEditMenu().PasteEnabled = mode == BlockMenuMode::Shown;
}

void SyncPasteWithClipboard() {
  TheEditMenu().PasteEnabled = TheClipboard().Text().has_value();
}

bool MenuEntryEnabled(std::string_view code) {
  const BlockMenuMode mode = ShownMode();
  if (code == "CV")
    return mode == TheEditMenu().Block ? TheEditMenu().PasteEnabled : mode == BlockMenuMode::Shown;
  if (code == "cH") return mode != BlockMenuMode::Cleared;
  if (IsBlockEntry(code)) return mode == BlockMenuMode::Shown;
  return true;
}

bool MenuEntryChecked(std::string_view code) {
  if (code == "cH") return ShownMode() == BlockMenuMode::Hidden;
  if (code == "aZ") return Session.BlockReplace;
  if (code == "AK") return Session.BlockRect;
  return false;
}

bool RectStyleEntryChecked() {
  return Session.BlockRect;
}

bool WrapStyleEntryChecked() {
  return !Session.BlockRect;
}
