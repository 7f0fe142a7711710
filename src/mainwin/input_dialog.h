// The one-line input dialog that every prompt for a single value uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The controls of the dialog: created once at start-up and reused by every prompt.
struct InputForm {
  std::string Caption; // set by the caller; shown after "Enter "
  std::string Entry;   // txtEntry
  int HelpNumber = 0;  // none: the help button shows warning 32
};

extern InputForm InputDialog;

// The caption the dialog shows.
std::string ShownCaption(const InputForm& form);
// Sets the caption, the entry and the help number, runs the dialog and returns the entry on OK
// (the entry is kept in the form either way); nothing on Cancel.
std::optional<std::string> AskInput(std::string_view caption, std::string_view entry,
                                    int helpNumber = 0);
