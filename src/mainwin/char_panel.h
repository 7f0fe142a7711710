// The HTML special-character panel pnlChar: a character or code from the clipboard or the picker
// looked up in the HTML character table, and its code put back on the clipboard.
#pragma once

#include <string>
#include <string_view>

#include "platform/form.h"

class CharPanel {
public:
  CharPanel();

  Form Window{"pnlChar", "HTML Special Characters"};
  Control& Description; // txtDescription "Description of special character"
  Control& Character;   // txtCharacter, shown in the font of lblCharFont
  Control& FontName;    // lblCharFont, stepped through the installed fonts by spnCharFont
  Control& Named;       // txtNamed "HTML &&code; format"
  Control& Numeric;     // txtNumeric "HTML &&#nnn; format"

  // What a loaded text is looked up as: a single character as its numeric code, a text beginning
  // with "&" ended by ";" and marked "U" when its name begins upper-case.
  static std::string LookupCode(std::string_view text);
  // Looks text up and shows its group; warning 57 with text when the table has no such code.
  void Lookup(const std::string& text);
  // "&Load code", "&Get char" and "&Save code".
  void LoadCode();
  void GetChar();
  void SaveCode();

private:
  void StepFont(int step);
};

// The session's one panel, made at start-up.
void CreateCharPanel();
CharPanel& TheCharPanel();
// "HW": shows or hides the panel.
void ToggleCharPanel();
