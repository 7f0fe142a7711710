// Help pages shown in the web browser.
#include "mainwin/help_pages.h"

#include <filesystem>

#include "commands/command_table.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "mainwin/browser.h"

// Turns help contexts into page addresses and opens them in the browser. Context 246 gives
// qv200.htm#246 and 200 gives plain qv200.htm. The commands and the dialogs' help buttons come
// through FormHelp, which launches a page only after SelectBrowser has agreed.
std::string HelpPageFor(int context) {
  const std::string folder = Session.ProgramFolder + "qmhelp/";
  const std::string page = folder + "qv" + std::to_string(context / 100) + "00.htm";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(page, ec)) return folder + "shelp0.htm";
  return context % 100 != 0 ? page + "#" + std::to_string(context) : page;
}

// A context such as 5 would name qv000.htm, so it is turned away before any browser is asked for.
void FormHelp(int context) {
  if (context < 100) {
    ShowWarning(32);
    return;
  }
  if (SelectBrowser(true)) LaunchPage(HelpPageFor(context));
}

void ShowHelpContents() {
  if (SelectBrowser(true)) LaunchPage(Session.ProgramFolder + "qmhelp/shelp0.htm");
}

void InstallHelpCommands() {
  BindCommand("FA", [](EditWindow&, bool) { FormHelp(kHelpEditing); });
  BindCommand("fA", [](EditWindow&, bool) { ShowHelpContents(); });
  BindCommand("KH", [](EditWindow&, bool) { FormHelp(kHelpGettingStarted); });
}
