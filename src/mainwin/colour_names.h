// The colour name list read from "Colours.shc": pairs of a name and its six hexadecimal digits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ColourName {
  std::string Name;
  std::string Hex; // six upper-case hexadecimal digits, red, green and blue
};

inline constexpr const char* kColourNameFile = "Colours.shc";

// A list as read from its file. The first pair is the label of a colour that has no name. Problem
// says, when not empty, why the file could not be read whole; the pairs that could be read are
// kept.
struct ColourNameList {
  std::vector<ColourName> Names;
  std::string Problem;
};

ColourNameList LoadColourNames(const std::string& path);

// Whether text is six hexadecimal digits.
bool IsHexColour(std::string_view text);
// The index of the pair (never the first) whose digits equal hex; 0 when none has them.
size_t NameIndexOfHex(const std::vector<ColourName>& names, std::string_view hex);
// The index of the pair (never the first) whose name equals name without regard to case; 0 when
// there is none.
size_t NameIndexOfName(const std::vector<ColourName>& names, std::string_view name);
