// The main window's session commands: quitting and opening the active file afresh.
#pragma once

// Binds "AQ" and "SR" into the command table; called once at start-up.
void InstallSessionCommands();
