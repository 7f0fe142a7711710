// The entries of a reference file: the HTML tag reference or a language library reference.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr int kDefaultEntryLines = 15;
inline constexpr std::string_view kEntrySeparator = "==========================";

struct ReferenceEntry {
  std::string Identifier;         // "<td>" for a tag, the library's own identifier otherwise
  std::string Name;               // a tag's name as written, empty in a library
  std::vector<std::string> Lines; // the description lines, padded, ending with the separator
};

struct ReferenceFile {
  std::string Caption; // line 0 without its "##n"
  int EntryLines = kDefaultEntryLines;
  std::vector<ReferenceEntry> Entries;
};

// Reads the whole text of "htm.srf" (tags from line 4 on) or, with html false, of a language
// library reference file (entries from line 1 on).
ReferenceFile ReadReferenceFile(std::string_view text, bool html);
