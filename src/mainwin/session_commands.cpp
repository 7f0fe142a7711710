// Quitting and opening the active file afresh.
#include "mainwin/session_commands.h"

#include <filesystem>

#include "commands/command_table.h"
#include "core/front_end.h"
#include "editor/edit_window.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"

namespace {

void QuitCommand(EditWindow&, bool) {
  TheFrontEnd().Quit();
}

// The file on disk opens in a window of its own, and File > Reload File goes from the menu.
void OpenAfreshCommand(EditWindow& window, bool) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(window.File.FileName, ec)) return;
  MainWindow.FileNameBuffer = window.File.FileName;
  OpenEditWindow(true);
  MainWindow.ReloadHidden = true;
}

} // namespace

void InstallSessionCommands() {
  BindCommand("AQ", QuitCommand);
  BindCommand("SR", OpenAfreshCommand);
}
