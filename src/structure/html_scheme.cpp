// The HTML colour scheme and the tag tables, read from the HTML reference file.
#include "structure/html_scheme.h"

#include <cctype>
#include <vector>

#include "structure/text_lines.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

} // namespace

int ColourLetterIndex(char letter) {
  // Upper-case letters only: "B" gives 0 and "W" 15, while "b" gives -1.
  const size_t at = kColourLetters.find(letter);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool LoadHtmlScheme(std::string_view fileText, int number, HtmlScheme& scheme,
                    std::string& problem) {
  // Cleared before the first check, so that each failing return leaves an empty scheme.
  scheme = HtmlScheme{};
  const std::vector<std::string_view> lines = SplitTextLines(fileText);
  if (lines.size() < 4 || number < 1 || number > 3) {
    problem = "fewer than four lines";
    return false;
  }
  const std::string_view schemeLine = lines[static_cast<size_t>(number)];
  const size_t equals = schemeLine.find('=');
  // A line without "=" yields no letters and so fails at the first colour below.
  std::string_view letters =
      equals == std::string_view::npos ? std::string_view{} : schemeLine.substr(equals + 1);
  int colours[10];
  for (int i = 0; i < 10; ++i) {
    colours[i] = i < static_cast<int>(letters.size()) ? ColourLetterIndex(letters[i]) : -1;
    if (colours[i] < 0) {
      problem = "scheme line " + std::to_string(number) + " lacks its ten colour letters";
      return false;
    }
  }
  // Letters after the tenth are ignored; without the cut they would also count in the search for
  // an entry's letter below.
  letters = letters.substr(0, 10);
  // Filled separately and moved into scheme only at the end, so a bad entry halfway leaves no
  // partly loaded tables.
  HtmlScheme loaded;
  loaded.AttributeColour = static_cast<uint8_t>(colours[0]);
  loaded.EventColour = static_cast<uint8_t>(colours[1]);
  loaded.ErrorColour = static_cast<uint8_t>(colours[2]);
  loaded.Background = static_cast<uint8_t>(colours[7]);
  // Foreground times 16 plus background, the same layout as NoteAttr: colours 15 and 2 give 242.
  loaded.TextAttr = static_cast<uint8_t>(colours[6] * 16 + colours[7]);
  loaded.TreeAttr = static_cast<uint8_t>(colours[8] * 16 + colours[7]);
  loaded.BlockBackground = static_cast<uint8_t>(colours[9]);
  const char sixth = letters[5];
  for (size_t n = 4; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    if (line.starts_with("..")) {
      loaded.FileReferenceAttributes = Lower(line.substr(2));
      continue;
    }
    if (line.empty()) continue;
    const bool entry = std::isupper(static_cast<unsigned char>(line[0])) || line[0] == sixth;
    if (!entry) continue;
    // An entry starts with three letters, one for each scheme, then "/" if the tag is paired, then
    // the name up to ">". "BMT/table>" puts "table" in the paired table, with "M" as its letter in
    // scheme 2.
    const bool paired = line.size() > 3 && line[3] == '/';
    const size_t nameStart = paired ? 4 : 3;
    const size_t nameEnd = line.size() > nameStart ? line.find('>', nameStart) : line.npos;
    if (nameEnd == std::string_view::npos) {
      problem = "entry on line " + std::to_string(n + 1) + " has no \">\"";
      return false;
    }
    // In range for each scheme, because a ">" found at index 3 or later means the line has at
    // least four characters.
    const char letter = line[static_cast<size_t>(number - 1)];
    uint8_t colour = loaded.ErrorColour;
    // The sixth letter is itself one of the ten, so it must be tested before the general search.
    // Any other letter of the ten takes the fourth colour, a remaining palette letter stands for
    // itself, and anything else keeps the error colour.
    if (letter == sixth)
      colour = static_cast<uint8_t>(colours[4]);
    else if (letters.find(letter) != std::string_view::npos)
      colour = static_cast<uint8_t>(colours[3]);
    else if (ColourLetterIndex(letter) >= 0)
      colour = static_cast<uint8_t>(ColourLetterIndex(letter));
    auto& table = paired ? loaded.PairedTags : loaded.UnpairedTags;
    // emplace keeps the first entry when a name occurs twice in the same table.
    table.emplace(Lower(line.substr(nameStart, nameEnd - nameStart)), colour);
  }
  loaded.Number = number;
  scheme = std::move(loaded);
  return true;
}

uint8_t TagColour(const HtmlScheme& scheme, const std::string& name, bool withUnpaired) {
  if (auto found = scheme.PairedTags.find(name); found != scheme.PairedTags.end())
    return found->second;
  if (withUnpaired) {
    if (auto found = scheme.UnpairedTags.find(name); found != scheme.UnpairedTags.end())
      return found->second;
  }
  return kUnknownTagColour;
}
