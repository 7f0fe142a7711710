// A form's controls printed as NAME.CONTROL.PROP=VALUE lines, as batch mode's --show gives them.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

class Form;

// A value on one line: each line break as "\n" and each backslash doubled.
std::string OneLineValue(std::string_view text);
// The form's caption and visibility, then its controls in form order, each with the properties
// of its kind: caption, text, checked, enabled, visible, items ("|"-separated), selected (rows
// joined by ",", -1 for none), a memo's selected text range when it has one, value, and hint,
// colour, fontcolour and font where they are set.
void ListForm(Form& form, std::ostream& out);
