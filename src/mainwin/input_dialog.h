// The one-line input dialog's own rules beyond what the dialogs port shows (see Dialogs::Prompt).
#pragma once

// The Help button: the dialog carries no help number, so it shows warning 32.
void InputDialogHelp();
