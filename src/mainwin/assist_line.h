// The assist line's Alt-template bar: nine buttons for the coding templates of the file type.
#pragma once

#include <array>
#include <string>

struct AltTemplateButton {
  std::string Name; // "cmdAlt1" .. "cmdAlt9"
  std::string Caption;
  std::string Hint; // "Alt+1 = " and the template's description
  int X = 0;        // 31 + 67 * (n - 1); every button is 67 by 15 at y = 0
};

inline constexpr int kAltButtonWidth = 67;
inline constexpr int kAltButtonHeight = 15;
inline constexpr int kAssistLineHeight = 14;

// The buttons for the language definition at languageIndex (none: empty captions).
std::array<AltTemplateButton, 9> AltTemplateButtons(int languageIndex);
// Button n (1..9): a left click plays Alt+n ("BB".."BJ"), any other button Shift+Alt+n.
std::string AltButtonCode(int n, bool leftButton);
