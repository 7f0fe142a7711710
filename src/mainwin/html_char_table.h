// The table of HTML character codes read from "htmchars.ssc": description, character, codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct HtmlCharEntry {
  std::string Description;
  std::string Character;
  std::string Named;   // "&name;", with a leading "U" for a name that begins upper-case
  std::string Numeric; // "&#nnn;"
};

inline constexpr const char* kHtmlCharFile = "htmchars.ssc";

// The groups of four lines of the file; the first is the "none" entry. A missing file gives none.
std::vector<HtmlCharEntry> LoadHtmlCharTable(const std::string& path);
// The character as an HTML code: its named code, else its numeric code, else itself. The first
// group never matches.
std::string HtmlEncoded(const std::vector<HtmlCharEntry>& table, char c);
