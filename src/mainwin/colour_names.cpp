// Reading the colour name list and finding a colour by its name or its digits.
#include "mainwin/colour_names.h"
#include "structure/text_lines.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace {

// Reads pairs of lines, a name and its digits, and searches them by either. LoadColourNames keeps
// the pairs that pass IsHexColour and stores their digits in upper case, so NameIndexOfHex need
// only raise the digits it looks for. Both searches start at index 1, which leaves 0 free to mean
// not found.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

} // namespace

bool IsHexColour(std::string_view text) {
  if (text.size() != 6) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

ColourNameList LoadColourNames(const std::string& path) {
  ColourNameList list;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    list.Problem = "is missing or cannot be read";
    return list;
  }
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::vector<std::string_view> lines = SplitTextLines(text);
  size_t left = 0;
  std::string first;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (IsHexColour(lines[i + 1])) {
      list.Names.push_back({std::string(lines[i]), Upper(lines[i + 1])});
      continue;
    }
    ++left;
    if (first.empty())
      first = "has line " + std::to_string(i + 2) + " that is not six hexadecimal digits";
  }
  if (lines.size() % 2 != 0) {
    ++left;
    if (first.empty()) first = "has an odd number of lines";
  }
  if (left > 0)
    list.Problem = first + "; " + std::to_string(left) +
                   (left == 1 ? " entry was" : " entries were") + " left out";
  return list;
}

size_t NameIndexOfHex(const std::vector<ColourName>& names, std::string_view hex) {
  const std::string wanted = Upper(hex);
  for (size_t i = 1; i < names.size(); ++i)
    if (names[i].Hex == wanted) return i;
  return 0;
}

size_t NameIndexOfName(const std::vector<ColourName>& names, std::string_view name) {
  const std::string wanted = Upper(name);
  for (size_t i = 1; i < names.size(); ++i)
    if (Upper(names[i].Name) == wanted) return i;
  return 0;
}
