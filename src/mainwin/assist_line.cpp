// The Alt-template bar's buttons from the language definition of the active file type.
#include "mainwin/assist_line.h"

#include "structure/language_def.h"
#include "structure/language_files.h"
#include "structure/language_list.h"

// Describes the nine Alt buttons as data for a language and turns a click on one into its key
// code.
std::array<AltTemplateButton, 9> AltTemplateButtons(int languageIndex) {
  std::array<AltTemplateButton, 9> buttons;
  const LanguageDef* language = LanguageAt(languageIndex);
  for (int n = 1; n <= 9; ++n) {
    AltTemplateButton& button = buttons[static_cast<size_t>(n - 1)];
    button.Name = "cmdAlt" + std::to_string(n);
    button.X = 31 + kAltButtonWidth * (n - 1);
    if (!language) {
      // Without a language definition the caption stays empty and the hint stops after the equals
      // sign.
      button.Hint = "Alt+" + std::to_string(n) + " = ";
      continue;
    }
    button.Caption = language->ButtonCaption[static_cast<size_t>(n - 1)];
    button.Hint = AltButtonHint(*language, n);
  }
  return buttons;
}

std::string AltButtonCode(int n, bool leftButton) {
  // For n = 1 the letter is 'A' + 1 = 'B', giving "BB" for a left click and "bB" otherwise.
  return std::string(1, leftButton ? 'B' : 'b') + static_cast<char>('A' + n);
}
