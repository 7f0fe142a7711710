// The one-line input dialog's Help button.
#include "mainwin/input_dialog.h"

#include "mainwin/help_pages.h"

namespace {
// No prompt of the editor has a help page of its own.
constexpr int kNoHelpNumber = 0;
} // namespace

void InputDialogHelp() {
  FormHelp(kNoHelpNumber);
}
