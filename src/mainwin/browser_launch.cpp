// Launching the active HTML page in the web browser, and choosing the browser.
#include "mainwin/browser_launch.h"

#include "core/message_table.h"
#include "editor/edit_window.h"
#include "mainwin/browser.h"
#include "mainwin/file_commands.h"

namespace {
constexpr int kMessageNotHtml = 46;
} // namespace

void LaunchBrowserCommand(EditWindow& window, bool) {
  if (window.WindowKind != kWindowKindHtml) {
    ShowWarning(kMessageNotHtml);
    return;
  }
  // The browser reads the file from disk: an unsaved or treed text would show stale or drawn.
  if ((window.File.Treed != 0 || window.File.Modified != 0) && !SaveActiveFile(window)) return;
  if (!SelectBrowser(true)) return;
  LaunchPage(window.File.FileName);
}

void SelectBrowserCommand(EditWindow&, bool) {
  SelectBrowser(false);
}
