// Start-up and end of a session.
#include "mainwin/session_start.h"

#include "commands/command_families.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/close_edit_window.h"
#include "mainwin/main_window_state.h"
#include "mainwin/toolbar_commands.h"

void StartSession(const std::string& programPath) {
  CloseAllEditWindows();
  MainWindow = MainWindowState{};
  InitSessionDefaults(programPath);
  InstallCommandFamilies();
  InstallMainWindowCommands();
}

void EndSession() {
  CloseAllEditWindows();
}
