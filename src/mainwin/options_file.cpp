// Reading and writing the lines of the options file.
#include "mainwin/options_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kSeparator = "##";
constexpr std::string_view kSectionMark = "####";
// A spacing value is stored as the character with code value + 46: 0 is '.', 1 is '/' and 12 is
// ':'.
constexpr int kSpacingOffset = 46;

// The whole text must be one number that fits an int: "", "12a" and "+4" give nothing. "-3" does
// parse, so callers check the range themselves.
std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Gives -1 for a character that is not a hexadecimal digit, which ReadAttrLine uses to reject the
// line.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The line is sixteen flags and up to four fields, all joined by "##", as in
// "YYYYYYYYYYYYYYYY##4##10##5000##/home/u/". The fields are tab width, save time, recovery limit
// and default folder. A bad number is reported and keeps its default, while the fields that can be
// read still count.
void ReadOptionsLine(const std::string& line, OptionsRead& read) {
  OptionsSettings& s = read.Settings;
  const auto bad = [&](const std::string& what) {
    read.Problems.push_back("the options line (" + what + ")");
    read.Repair.push_back(kOptionsLine);
  };
  // compare throws when its start lies beyond the end, so the length is tested first. At exactly
  // 16 characters it compares an empty text and the line is refused.
  if (line.size() < 16 || line.compare(16, 2, kSeparator) != 0) {
    bad("too short");
    return;
  }
  const std::string flags = line.substr(0, 16);
  if (std::any_of(flags.begin(), flags.end(), [](char c) { return c != 'Y' && c != 'N'; })) {
    bad("flags other than Y and N");
    return;
  }
  s.Flags = flags;
  std::vector<std::string_view> fields;
  std::string_view rest = std::string_view(line).substr(18);
  // At most three cuts are made, so a "##" inside the folder name stays part of the fourth field.
  for (int i = 0; i < 3; ++i) {
    const size_t at = rest.find(kSeparator);
    if (at == std::string_view::npos) break;
    fields.push_back(rest.substr(0, at));
    rest.remove_prefix(at + kSeparator.size());
  }
  fields.push_back(rest);
  const std::optional<int> tab = ParseNumber(fields[0]);
  if (!tab || *tab < 1 || *tab > 255)
    bad("tab width \"" + std::string(fields[0]) + "\"");
  else
    s.TabWidth = *tab;
  // A line that ends after the tab width is accepted as complete and the other settings keep their
  // defaults. With two or three fields the line is reported, though the tab width already read is
  // kept.
  if (fields.size() == 1) return;
  if (fields.size() < 4) {
    bad("missing fields");
    return;
  }
  const std::optional<int> save = ParseNumber(fields[1]);
  if (!save || *save < 0)
    bad("save time \"" + std::string(fields[1]) + "\"");
  else
    s.SaveTimeMinutes = *save;
  const std::optional<int> limit = ParseNumber(fields[2]);
  if (!limit || *limit < 1000 || *limit > 32000)
    bad("recovery limit \"" + std::string(fields[2]) + "\"");
  else
    s.RecoveryLimit = *limit;
  // A folder of a single character is passed over and the setting stays empty.
  if (fields[3].size() > 1) s.DefaultFolder = std::string(fields[3]);
}

// One attribute line into the group's record and the slot's spacing; false when unreadable.
bool ReadAttrLine(std::string line, ScreenAttr& attr, int& spacing, std::string& problem) {
  std::optional<int> readSpacing;
  // A last character that is not a digit is the line spacing and has to come off before the font
  // size is parsed. In "...##Arial##N10:" the ':' has code 58, giving spacing 12, and the size is
  // then 10. A line ending in a digit has no spacing stored, and the caller's value stays.
  if (!line.empty() && !IsDigit(line.back())) {
    const int code = static_cast<unsigned char>(line.back());
    line.pop_back();
    if (code < kSpacingOffset) {
      problem = "line-spacing character out of range";
      return false;
    }
    readSpacing = code - kSpacingOffset;
  }
  // Values are gathered in a local record and handed over after the last check, so a refused line
  // changes neither attr nor spacing.
  ScreenAttr parsed;
  // Seven bytes take 14 hexadecimal digits, so the first separator must stand at positions 14 and
  // 15.
  if (line.size() < 16 || line.compare(14, 2, kSeparator) != 0) {
    problem = "too short";
    return false;
  }
  for (int i = 0; i < 7; ++i) {
    const int high = HexDigit(line[2 * i]);
    const int low = HexDigit(line[2 * i + 1]);
    if (high < 0 || low < 0) {
      problem = "colours not hexadecimal";
      return false;
    }
    // The first digit is the high half: "1F" gives 1 * 16 + 15 = 31.
    parsed.B[i] = static_cast<uint8_t>(high * 16 + low);
  }
  const std::string_view rest = std::string_view(line).substr(16);
  const size_t at = rest.find(kSeparator);
  // One character must follow the separator, namely the bold mark. In "Arial##Y10" the separator
  // is at 5, the mark at 7 and the size starts at 8. This test also keeps the start of the size
  // within the text.
  if (at == std::string_view::npos || at + 2 >= rest.size()) {
    problem = "no font";
    return false;
  }
  const std::optional<int> size = ParseNumber(rest.substr(at + 3));
  if (!size || *size < 1 || *size > 255) {
    problem = "font size not a number";
    return false;
  }
  parsed.FontName = std::string(rest.substr(0, at));
  parsed.Bold = rest[at + 2];
  parsed.FontSize = *size;
  attr = parsed;
  if (readSpacing) spacing = *readSpacing;
  return true;
}

// A line shorter than the start text simply compares unequal, so empty lines need no test of their
// own.
bool StartsWith(const std::string& line, std::string_view start) {
  return line.compare(0, start.size(), start) == 0;
}

// The order of fields must match ReadOptionsLine, which tells them apart by position only.
std::string OptionsLineOf(const OptionsSettings& s) {
  return s.Flags + std::string(kSeparator) + std::to_string(s.TabWidth) + std::string(kSeparator) +
         std::to_string(s.SaveTimeMinutes) + std::string(kSeparator) +
         std::to_string(s.RecoveryLimit) + std::string(kSeparator) + s.DefaultFolder;
}

} // namespace

char LineSpacingChar(int value) {
  value = std::clamp(value, 0, 255 - kSpacingOffset);
  // Values 2 to 11 would be stored as '0' to '9' and go to the nearer free neighbour: 4 is 2 past
  // the lower end and becomes 1, while 7 is 5 past it and becomes 12.
  if (value >= '0' - kSpacingOffset && value <= '9' - kSpacingOffset)
    value =
        value - ('0' - kSpacingOffset) < 5 ? '0' - kSpacingOffset - 1 : '9' - kSpacingOffset + 1;
  return static_cast<char>(value + kSpacingOffset);
}

std::string AttrText(const ScreenAttr& attr) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (uint8_t b : attr.B) {
    // High half first, as ReadAttrLine expects: 31 becomes "1F".
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text + std::string(kSeparator) + attr.FontName + std::string(kSeparator) + attr.Bold +
         std::to_string(attr.FontSize);
}

OptionsRead ReadOptionsLines(const std::vector<std::string>& lines) {
  OptionsRead read;
  OptionsSettings& s = read.Settings;
  const auto lineAt = [&](size_t i) -> const std::string* {
    return i < lines.size() ? &lines[i] : nullptr;
  };
  if (const std::string* line = lineAt(kOptionsLine)) {
    ReadOptionsLine(*line, read);
  } else {
    read.Problems.push_back("the options line (missing)");
    read.Repair.push_back(kOptionsLine);
  }
  for (int i = 0; i < 4; ++i) {
    const std::string* line = lineAt(kFirstAttrLine + i);
    std::string problem = "missing";
    // ReadAttrLine replaces the word "missing" with its own reason when it fails, so the word
    // survives only if the file has no such line. A group that fails keeps its default record and
    // the loop goes on with the next.
    if (line && ReadAttrLine(*line, s.KindAttr[i], s.LineSpacing[i], problem)) continue;
    read.Problems.push_back("display attribute line " + std::to_string(kFirstAttrLine + i) + " (" +
                            problem + ")");
    read.Repair.push_back(kFirstAttrLine + i);
  }
  size_t at = kFirstFreeLine;
  while (at < lines.size() && StartsWith(lines[at], "="))
    ++at;
  if (at >= lines.size() || !StartsWith(lines[at], kSectionMark)) {
    read.Problems.push_back("the developer, browser and recent-file section (missing)");
    return read;
  }
  const std::string& header = lines[at];
  // The selected number is stored as a letter counted from '@': '@' is 0 for none, 'A' is 1 and
  // 'C' is 3.
  if (header.size() > 4 && header[4] >= '@') s.DeveloperSelected = header[4] - '@';
  for (++at; at < lines.size() && !StartsWith(lines[at], kSectionMark); ++at)
    s.Developers.push_back(lines[at]);
  std::sort(s.Developers.begin(), s.Developers.end());
  // The number is applied to the list as sorted here, and one beyond its end becomes 0.
  if (s.DeveloperSelected > static_cast<int>(s.Developers.size())) s.DeveloperSelected = 0;
  if (at >= lines.size()) {
    read.Problems.push_back("the browser line (missing)");
    return read;
  }
  const std::string& browser = lines[at];
  // The command starts after "####", '@' and one kept character, six in all. The space added here
  // is taken off again by BuildOptionsLines, so it does not pile up with each save.
  if (browser.size() > 6) s.BrowserCommand = browser.substr(6) + " ";
  at += 2; // the browser line and the date line
  // The closing "####" contains the separator and so ends the list. Empty lines are skipped, and
  // names after the sixth are read past.
  for (; at < lines.size() && lines[at].find(kSeparator) == std::string::npos; ++at)
    if (s.RecentFiles.size() < 6 && !lines[at].empty()) s.RecentFiles.push_back(lines[at]);
  return read;
}

std::vector<std::string> BuildOptionsLines(std::vector<std::string> lines, const OptionsSettings& s,
                                           bool saveOptions, const std::vector<int>& repair) {
  // A line is rewritten from the settings if the options are being saved or if it could not be
  // read.
  const auto repaired = [&](int line) {
    return saveOptions || std::find(repair.begin(), repair.end(), line) != repair.end();
  };
  // The kept characters of the developer header and the browser line.
  char developerKept = ' ';
  char browserKept = ' ';
  // The two kept characters must be picked up now, because the resize below drops the old section
  // they stand in.
  size_t at = kFirstFreeLine;
  while (at < lines.size() && StartsWith(lines[at], "="))
    ++at;
  if (at < lines.size() && StartsWith(lines[at], kSectionMark)) {
    if (lines[at].size() > 5) developerKept = lines[at][5];
    size_t browser = at + 1;
    while (browser < lines.size() && !StartsWith(lines[browser], kSectionMark))
      ++browser;
    if (browser < lines.size() && lines[browser].size() > 5) browserKept = lines[browser][5];
  }
  // Cuts off the old developer section and all that follows it. A file shorter than 15 lines is
  // lengthened with empty lines instead.
  lines.resize(std::max(at, static_cast<size_t>(kFirstFreeLine)));
  for (int i = 0; i < kFirstFreeLine; ++i)
    if (lines[i].empty() && i != kOptionsLine && (i < kFirstAttrLine || i >= kFirstAttrLine + 4))
      lines[i] = "=";

  if (repaired(kOptionsLine)) lines[kOptionsLine] = OptionsLineOf(s);
  for (int i = 0; i < 4; ++i) {
    std::string& line = lines[kFirstAttrLine + i];
    if (repaired(kFirstAttrLine + i)) line = AttrText(s.KindAttr[i]);
    // A line just rewritten ends in the digits of its font size and loses nothing here. A line
    // kept from the file loses its old spacing character, so the new one replaces it.
    // LineSpacingChar never yields a digit, which keeps this test reliable at the next save.
    if (!line.empty() && !IsDigit(line.back())) line.pop_back();
    line += LineSpacingChar(s.LineSpacing[i]);
  }

  // The reverse of the reading: selected number 3 is written as 'C'.
  lines.push_back(std::string(kSectionMark) + static_cast<char>('@' + s.DeveloperSelected) +
                  developerKept);
  lines.insert(lines.end(), s.Developers.begin(), s.Developers.end());
  std::string browser = s.BrowserCommand;
  while (!browser.empty() && browser.back() == ' ')
    browser.pop_back();
  lines.push_back(std::string(kSectionMark) + "@" + browserKept + browser);
  lines.push_back(std::string(kSectionMark) + s.SessionDate.substr(0, 24));
  for (size_t i = 0; i < s.RecentFiles.size() && i < 6; ++i)
    lines.push_back(s.RecentFiles[i]);
  // The closing mark is what stops ReadOptionsLines from reading on past the recent files.
  lines.push_back(std::string(kSectionMark));
  return lines;
}
