// Window mode commands that the editing commands depend on.
#pragma once

class EditWindow;

// Insert / overwrite toggle.
void InsertModeCommand(EditWindow& window, bool plain);
// A command that only refuses itself in tree-trim mode.
void TrimGuardCommand(EditWindow& window, bool plain);
