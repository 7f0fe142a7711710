// Reading the HTML character table and encoding characters with it.
#include "mainwin/html_char_table.h"

#include <fstream>

std::vector<HtmlCharEntry> LoadHtmlCharTable(const std::string& path) {
  std::vector<HtmlCharEntry> table;
  std::ifstream in(path, std::ios::binary);
  std::string lines[4];
  for (;;) {
    int got = 0;
    for (; got < 4 && std::getline(in, lines[got]); ++got)
      if (!lines[got].empty() && lines[got].back() == '\r') lines[got].pop_back();
    if (got < 4) break;
    table.push_back({lines[0], lines[1], lines[2], lines[3]});
  }
  return table;
}

std::string HtmlEncoded(const std::vector<HtmlCharEntry>& table, char c) {
  for (size_t i = 1; i < table.size(); ++i) {
    const HtmlCharEntry& entry = table[i];
    if (entry.Character.size() != 1 || entry.Character[0] != c) continue;
    std::string_view named = entry.Named;
    if (named.starts_with("U&")) named.remove_prefix(1);
    if (named.starts_with('&')) return std::string(named);
    if (entry.Numeric.starts_with('&')) return entry.Numeric;
    break;
  }
  return std::string(1, c);
}
