// The codes that only coding templates hold: asking for a name, and typing it later.
#pragma once

#include <string>
#include <string_view>

class EditWindow;

inline constexpr size_t kTemplateNameMax = 80;

// The name the naming codes set and "MD" types; it keeps its value for the session.
std::string& TemplateName();

// The cursor line's text as a name: from its first text column (past blanks and characters
// 128..255), without trailing blanks and box-drawing characters 179..218, with every blank and
// "-" made "_".
std::string DerivedName(const EditWindow& window);

// Runs a code beginning with "M" or "m" inside a template. False when the user cancelled or
// emptied a name prompt, which ends the template.
bool RunTemplateNameCode(EditWindow& window, std::string_view code);
