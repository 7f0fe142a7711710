// Reading the HTML character table, encoding characters with it and looking codes up in it.
#include "mainwin/html_char_table.h"
#include "core/ignoring_case.h"
#include "structure/text_lines.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace {

// Reads the character table in groups of four lines and translates between characters and their
// codes. The loader keeps the usable groups and describes trouble in Problem. Entry 0 stands for
// "none": it is loaded unchecked, the encoder skips it, and the code lookup returns its index when
// nothing matches.
constexpr size_t kGroupLines = 4;

// "&#" decimal digits ";".
bool IsNumericCode(std::string_view code) {
  // Four characters are the least that hold a digit: "&#9;". For "&#65;" the loop below sees "65".
  if (code.size() < 4 || !code.starts_with("&#") || !code.ends_with(';')) return false;
  for (char c : code.substr(2, code.size() - 3))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

} // namespace

HtmlCharTable LoadHtmlCharTable(const std::string& path) {
  HtmlCharTable table;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    table.Problem = "is missing or cannot be read";
    return table;
  }
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::vector<std::string_view> lines = SplitTextLines(text);
  size_t left = 0;
  std::string first;
  for (size_t i = 0; i + kGroupLines <= lines.size(); i += kGroupLines) {
    // The "none" group heads the table whatever it holds.
    if (i > 0 && !IsNumericCode(lines[i + 3])) {
      ++left;
      if (first.empty())
        first = "has line " + std::to_string(i + 4) + " that is not a numeric code \"&#nnn;\"";
      continue;
    }
    table.Entries.push_back({std::string(lines[i]), std::string(lines[i + 1]),
                             std::string(lines[i + 2]), std::string(lines[i + 3])});
  }
  // The loop above never reaches an incomplete last group; it counts as one entry left out.
  if (lines.size() % kGroupLines != 0) {
    ++left;
    if (first.empty()) first = "has lines that do not make whole groups of four";
  }
  if (left > 0)
    table.Problem = first + "; " + std::to_string(left) +
                    (left == 1 ? " entry was" : " entries were") + " left out";
  return table;
}

std::string_view ShownNamedCode(const HtmlCharEntry& entry) {
  std::string_view named = entry.Named;
  if (named.starts_with("U&")) named.remove_prefix(1);
  return named;
}

std::string HtmlEncoded(const std::vector<HtmlCharEntry>& table, char c) {
  for (size_t i = 1; i < table.size(); ++i) {
    const HtmlCharEntry& entry = table[i];
    if (entry.Character.size() != 1 || entry.Character[0] != c) continue;
    const std::string_view named = ShownNamedCode(entry);
    if (named.starts_with('&')) return std::string(named);
    if (entry.Numeric.starts_with('&')) return entry.Numeric;
    // The first entry for the character decides. If neither of its codes starts with "&", the
    // character is returned as it is.
    break;
  }
  return std::string(1, c);
}

// Since case is ignored, "&Auml;" also matches an entry "&auml;"; the stored form "U&Auml;" names
// the upper-case one.
size_t FindHtmlCode(const std::vector<HtmlCharEntry>& table, std::string_view code) {
  for (size_t i = 0; i < table.size(); ++i)
    if (SameIgnoringCase(table[i].Named, code) || SameIgnoringCase(table[i].Numeric, code))
      return i;
  return 0;
}
