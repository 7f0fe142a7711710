// Inserting the date, the file name, a developer's name or a special character at the cursor.
#pragma once

#include <string>

class EditWindow;

// What the special-character dialog chose: the text and whether it asked for the clipboard.
struct SpecialCharChoice {
  std::string Text;
  bool ToClipboard = false;
};

void InsertDateCommand(EditWindow& window, bool plain);      // "aD"
void InsertFileNameCommand(EditWindow& window, bool plain);  // "aN"
void InsertDeveloperCommand(EditWindow& window, bool plain); // "aU"
// The selected developer's name at the cursor; false, inserting nothing, while none is selected
// (the main window then asks for a name).
bool InsertSelectedDeveloper(EditWindow& window);
// The special-character dialog's choice: on the clipboard, or literally at the cursor.
void InsertSpecialChar(EditWindow& window, const SpecialCharChoice& choice);
