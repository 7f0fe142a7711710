// The one-line input dialog.
#include "mainwin/input_dialog.h"

#include "platform/dialogs.h"

InputForm InputDialog;

std::string ShownCaption(const InputForm& form) {
  return "Enter " + form.Caption;
}

std::optional<std::string> AskInput(std::string_view caption, std::string_view entry,
                                    int helpNumber) {
  InputDialog.Caption = caption;
  InputDialog.Entry = entry;
  InputDialog.HelpNumber = helpNumber;
  std::optional<std::string> answer =
      TheDialogs().Prompt(ShownCaption(InputDialog), {}, InputDialog.Entry);
  if (answer) InputDialog.Entry = *answer;
  return answer;
}
