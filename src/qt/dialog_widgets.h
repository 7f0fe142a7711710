// Puts the Qt windows of the editor's own dialogs in place of their headless runs.
#pragma once

// Called once by the GUI at start-up, before any dialog runs.
void InstallDialogWidgets();
