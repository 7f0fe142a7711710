// The text recovery window: the undo and overwritten-text lists, their statistics, copying back.
#pragma once

class Form;

// Creates the window for the session (a second call renews it: hidden, the undo view).
void CreateRecoveryWindow();
// The floating window "pnlRecover": memDel and memOvr (the two read-only lists, one shown at a
// time), lblRecover, the radio buttons rdoRUDelete and rdoROOverWrite, the buttons cmdRSRSStats,
// cmdRCRCRecCopy, cmdRDRDClear and cmdRQRQRecClose, and the statistics page pnlStats with its
// figures txtDelWin, txtDelSize, spnChars (the limit of undo text in memory) and txtOvrWin.
Form& RecoveryWindow();

// Brings the shown window up to date with the stores: its lists and its statistics. Costs
// little when the stores did not change.
void RefreshRecoveryWindow();
// Writes the current figures into the statistics page.
void ShowRecoveryStats();

// "RU" (undo true) and "RO": shows that view's list, closing the statistics page.
void ShowRecoveryView(bool undo);
// "CU" (undo true) and "cU": a hidden window first takes that view; then it is shown or hidden.
void ToggleRecoveryWindow(bool undo);
// "RS": shows or hides the statistics page.
void ToggleRecoveryStats();
// "RC": copies the selection of the shown list to the cursor of the active edit window.
void CopyRecoveredText();
// "RD": empties the list of the selected view.
void ClearRecoveryView();

// Binds "CU", "cU", "RU", "RO", "RS", "RC", "RD" and "RQ".
void InstallRecoveryCommands();
