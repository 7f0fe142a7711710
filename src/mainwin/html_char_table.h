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

// A table as read from its file; the first group is the "none" entry. Problem says, when not
// empty, why the file could not be read whole; the groups that could be read are kept.
struct HtmlCharTable {
  std::vector<HtmlCharEntry> Entries;
  std::string Problem;
};

HtmlCharTable LoadHtmlCharTable(const std::string& path);
// The character as an HTML code: its named code, else its numeric code, else itself. The first
// group never matches.
std::string HtmlEncoded(const std::vector<HtmlCharEntry>& table, char c);
// The group whose named or numeric code equals code without regard to case; 0 (the "none"
// group) when there is none.
size_t FindHtmlCode(const std::vector<HtmlCharEntry>& table, std::string_view code);
// The named code without the "U" that keeps upper-case names apart.
std::string_view ShownNamedCode(const HtmlCharEntry& entry);
