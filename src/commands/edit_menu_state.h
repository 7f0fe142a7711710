// The Edit menu's block entries and option check marks as the model holds them.
#pragma once

#include <string_view>

// What the block entries show: a shown block enables them all, a cleared display disables them,
// a hidden block leaves only Hide Block enabled (and checked).
enum class BlockMenuMode { Cleared, Shown, Hidden };

struct EditMenuState {
  BlockMenuMode Block = BlockMenuMode::Cleared;
  bool PasteEnabled = false; // set apart from the others after hiding or showing
};

EditMenuState& TheEditMenu();

// Sets the block entries for mode; Paste follows them.
void SetBlockMenu(BlockMenuMode mode);
// After hide or show: Paste is enabled exactly when the clipboard holds text.
void SyncPasteWithClipboard();

// The state of the menu entry that issues code ("CX", "cH", "AK" ...). The style entries come in
// a pair: the checked one is disabled and the other enabled.
bool MenuEntryEnabled(std::string_view code);
bool MenuEntryChecked(std::string_view code);
// The two style entries: Rectangular-Styled Block and Line-Wrap Styled Block.
bool RectStyleEntryChecked();
bool WrapStyleEntryChecked();
