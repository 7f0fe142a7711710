// Inserting the date, the file name, a developer's name or a special character at the cursor.
#pragma once

#include <optional>
#include <string>

class EditWindow;

// The main window's developer list dialog, asked to add a name when none is selected.
using AddDeveloperFn = void (*)();
extern AddDeveloperFn AddDeveloperHook;

// The special-character dialog: the chosen text and whether it asked for the clipboard; nothing
// when it was cancelled.
struct SpecialCharChoice {
  std::string Text;
  bool ToClipboard = false;
};
using SpecialCharFn = std::optional<SpecialCharChoice> (*)();
extern SpecialCharFn SpecialCharHook;

void InsertDateCommand(EditWindow& window, bool plain);        // "aD"
void InsertFileNameCommand(EditWindow& window, bool plain);    // "aN"
void InsertDeveloperCommand(EditWindow& window, bool plain);   // "aU"
void InsertSpecialCharCommand(EditWindow& window, bool plain); // "aC"
