// The entries of a reference file: the HTML tag reference or a language library reference.
#include "structure/reference_file.h"

#include <cctype>
#include <charconv>

#include "structure/text_lines.h"

namespace {

// Empty pieces are kept, so text with n separators gives n + 1 pieces; ReadLibrary takes an empty
// piece as an indent mark. The pieces are views into text and must not outlive it. The separator
// must not be empty, or start would never advance.
std::vector<std::string_view> SplitOn(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
    if (end == text.npos) return pieces;
    start = end + separator.size();
  }
}

// Blank lines up to n - 1 lines, then the separator: every entry takes n lines of the list.
void Pad(std::vector<std::string>& lines, int n) {
  // The resize cuts as well as fills: with n = 15 the body is 14 lines whether 3 or 20 came in.
  const size_t body = static_cast<size_t>(std::max(n - 1, 1));
  lines.resize(body);
  lines.emplace_back(kEntrySeparator);
}

void ReadCaption(std::string_view line, ReferenceFile& file) {
  const size_t mark = line.find("##");
  if (mark == line.npos) {
    file.Caption = std::string(line);
    return;
  }
  file.Caption = std::string(line.substr(0, mark));
  int n = 0;
  const char* begin = line.data() + mark + 2;
  // from_chars accepts no leading blanks and reports overflow in ec, so "##20" gives entries of 20
  // lines, while "## 20" or a number outside 2 to 100 leaves the default.
  const auto [end, ec] = std::from_chars(begin, line.data() + line.size(), n);
  if (ec == std::errc() && n >= 2 && n <= 100) file.EntryLines = n;
}

// The name starts at column 3, or at 4 after a '/' that marks a paired tag. "A
// /td>width>align>>Cell" gives the lines "<td", "    width", "    align>", " ...</td>", a blank
// one and "Cell". A line with no '>' after the name adds no entry.
void ReadTag(std::string_view line, ReferenceFile& file) {
  const bool paired = line.size() > 3 && line[3] == '/';
  const size_t nameStart = paired ? 4 : 3;
  const size_t nameEnd = line.size() > nameStart ? line.find('>', nameStart) : line.npos;
  if (nameEnd == line.npos) return;
  ReferenceEntry entry;
  entry.Name = std::string(line.substr(nameStart, nameEnd - nameStart));
  entry.Identifier = "<" + entry.Name + ">";
  std::string_view rest = line.substr(nameEnd + 1);
  std::vector<std::string> attributes;
  while (true) {
    const size_t end = rest.find('>');
    const std::string_view piece = rest.substr(0, end);
    rest = end == rest.npos ? std::string_view{} : rest.substr(end + 1);
    // The empty piece between two adjacent '>' ends the attributes; rest has already moved past it
    // and holds the description.
    if (piece.empty()) break;
    attributes.emplace_back(piece);
  }
  if (attributes.empty()) {
    entry.Lines.push_back(entry.Identifier);
  } else {
    entry.Lines.push_back("<" + entry.Name);
    for (const std::string& attribute : attributes)
      entry.Lines.push_back("    " + attribute);
    entry.Lines.back() += ">";
  }
  if (paired) entry.Lines.push_back(" ...</" + entry.Name + ">");
  entry.Lines.emplace_back();
  if (!rest.empty())
    for (std::string_view piece : SplitOn(rest, ">>"))
      entry.Lines.emplace_back(piece);
  Pad(entry.Lines, file.EntryLines);
  file.Entries.push_back(std::move(entry));
}

void ReadLibrary(const std::vector<std::string_view>& lines, ReferenceFile& file) {
  for (size_t n = 1; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    // "!!" only ends the "!" entry before it.
    if (line.empty() || line[0] == ' ' || line.starts_with("!!")) continue;
    ReferenceEntry entry;
    if (line[0] == '!') {
      entry.Identifier = std::string(line.substr(1));
      // Advancing n here keeps the outer loop from starting new entries at these lines. The limit
      // is the room Pad leaves before the separator.
      while (n + 1 < lines.size() && lines[n + 1].starts_with("!") &&
             !lines[n + 1].starts_with("!!") &&
             static_cast<int>(entry.Lines.size()) < file.EntryLines - 1)
        entry.Lines.emplace_back(lines[++n].substr(1));
    } else {
      // The line's first character serves as its separator: "/Abs/value//x" gives the identifier
      // "Abs" and the lines "value" and "    x", the empty piece having set the indent.
      const std::vector<std::string_view> pieces = SplitOn(line.substr(1), line.substr(0, 1));
      entry.Identifier = std::string(pieces[0]);
      bool indent = false;
      for (size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i].empty()) {
          indent = true;
          continue;
        }
        entry.Lines.push_back((indent ? "    " : "") + std::string(pieces[i]));
        indent = false;
      }
    }
    Pad(entry.Lines, file.EntryLines);
    file.Entries.push_back(std::move(entry));
  }
}

} // namespace

ReferenceFile ReadReferenceFile(std::string_view text, bool html) {
  ReferenceFile file;
  const std::vector<std::string_view> lines = SplitTextLines(text);
  if (lines.empty()) return file;
  // The caption must be read first, because its "##n" sets the entry length that Pad uses for the
  // entries.
  ReadCaption(lines[0], file);
  if (!html) {
    ReadLibrary(lines, file);
    return file;
  }
  for (size_t n = 4; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    if (!line.empty() && (line[0] == '*' || std::isupper(static_cast<unsigned char>(line[0]))))
      ReadTag(line, file);
  }
  return file;
}
