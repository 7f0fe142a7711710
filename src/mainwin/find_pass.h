// Find Next, the Replace button and showing a hit: the dialog's actions on the active window.
#pragma once

class EditWindow;
class FindDialog;

// Find Next (the button, Enter in the find box, "CN"): the options hide, a new find text enters
// the history and a search pass runs. True when the pass ended on a miss.
bool FindNextPressed(FindDialog& dialog);
// Replace: the pending hit is replaced (and Find Next follows unless the repeat count is
// reached); without one it is Find Next.
void ReplacePressed(FindDialog& dialog);
// Centres the active window on its cursor without marking anything.
void RecentreWithoutHit(FindDialog& dialog);
// Shows the len characters before the cursor (after a forward search) or from it (backwards):
// the view follows, the dialog moves beside the hit with "Auto-locate panel", and the hit becomes
// the block or the red found-text label. len 0 shows no hit.
void ShowHit(FindDialog& dialog, EditWindow& window, int len, bool backwards);
