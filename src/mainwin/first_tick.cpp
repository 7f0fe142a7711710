// The first timer tick of a session.
#include "mainwin/first_tick.h"

#include <cstdlib>
#include <filesystem>

#include "mainwin/browser.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"

// Does the start-up work of the session. The flag is set before the work, so a tick arriving while
// it runs returns at once. An unset PATH counts as empty, and names that cannot be examined are
// skipped without an exception.
void FirstTick() {
  if (MainWindow.FirstTickDone) return;
  MainWindow.FirstTickDone = true;
  if (MainWindow.MenuStage == HiddenMenuStage::StartUp)
    MainWindow.MenuStage = HiddenMenuStage::Ready;
  const char* path = std::getenv("PATH");
  CheckBrowserAtStart(path ? path : "");
  for (const std::string& name : MainWindow.CommandLineFiles) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec)) continue;
    MainWindow.FileNameBuffer = name;
    OpenEditWindow(true);
  }
}
