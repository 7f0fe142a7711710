// The main window's session commands: quitting, choosing the browser again, and opening the
// active file afresh.
#pragma once

// Binds "AQ", "hD" and "SR" into the command table; called once at start-up.
void InstallSessionCommands();
