// The main window's commands: toolbar, assist line, centre panel, developer names, arrangement.
#pragma once

// Binds the handlers of the main window's codes in the command table (and the developer prompt
// of the insert-user-name command); called once at start-up, after the command families.
void InstallMainWindowCommands();
