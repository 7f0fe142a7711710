// The help buttons of the dialogs.
#include "mainwin/dialog_help.h"

#include "mainwin/message_table.h"

namespace {
// Passes a dialog's help number to the one installed opener, or warns when the number or the
// opener is lacking.
constexpr int kMessageNoHelp = 32;
HelpPageOpener installed = nullptr;
} // namespace

void InstallHelpPageOpener(HelpPageOpener opener) {
  installed = opener;
}

void DialogHelp(int context) {
  if (context <= 0 || !installed) {
    ShowWarning(kMessageNoHelp);
    return;
  }
  installed(context);
}
