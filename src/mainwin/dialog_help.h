// The help buttons of the dialogs: they open the help page of a context number.
#pragma once

// Opens the help page of a context; installed by the main window at start-up.
using HelpPageOpener = void (*)(int context);
void InstallHelpPageOpener(HelpPageOpener opener);
// A dialog's help button: its page, or warning 32 when the dialog has no help number or no help
// can be opened.
void DialogHelp(int context);
