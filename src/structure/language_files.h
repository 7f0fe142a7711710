// Reading and writing the template file (.sct) and definition file (.slf) of a file type.
#pragma once

#include <string>
#include <string_view>

#include "structure/language_def.h"

inline constexpr std::string_view kDefinitionSeparator = "####";

// Fills the separator, the 18 templates and the Alt-bar texts from a whole template file.
// Parsing stops at the first missing separator; what follows stays empty.
void ParseTemplateFile(LanguageDef& def, std::string_view text);
std::string FormatTemplateFile(const LanguageDef& def);

// Fills the definition fields from a whole definition file, whose fields end in "####". A sixth
// field, which files of the first layout lack, holds the further syntax rules.
void ParseDefinitionFile(LanguageDef& def, std::string_view text);
std::string FormatDefinitionFile(const LanguageDef& def);

// The comment/module format line, e.g. "// _  00/c0" for "//" without an end.
void ParseFormatLine(LanguageDef& def, std::string_view line);
std::string FormatFormatLine(const LanguageDef& def);

// The hint Alt-bar button n (1..9) shows: "Alt+" n " = " and the button's hint text.
std::string AltButtonHint(const LanguageDef& def, int n);
