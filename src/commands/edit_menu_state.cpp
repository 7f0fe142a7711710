// The Edit menu's block entries and option check marks, derived from the session.
#include "commands/edit_menu_state.h"

#include <array>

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
  const EditMenuState& menu = TheEditMenu();
  if (code == "CV") return menu.PasteEnabled;
  if (code == "cH") return menu.Block != BlockMenuMode::Cleared;
  if (IsBlockEntry(code)) return menu.Block == BlockMenuMode::Shown;
  return true;
}

bool MenuEntryChecked(std::string_view code) {
  if (code == "cH") return TheEditMenu().Block == BlockMenuMode::Hidden;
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
