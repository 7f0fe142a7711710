// Reading and writing the template file (.sct) and definition file (.slf) of a file type.
#include "structure/language_files.h"

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kSeparatorLength = 4;
constexpr size_t kShortFieldMax = 3;
constexpr size_t kColumnDigitsMax = 2;

// The text between start and the next occurrence of stop; false when stop is missing.
bool TakeUntil(std::string_view text, size_t& pos, std::string_view stop, std::string_view& out) {
  const size_t end = text.find(stop, pos);
  if (end == std::string_view::npos) return false;
  out = text.substr(pos, end - pos);
  pos = end + stop.size();
  return true;
}

std::string Cut(std::string_view text, size_t max) {
  return std::string(text.substr(0, max));
}

void AddToAltBar(LanguageDef& def, int slot) {
  const CodingTemplate& t = def.Templates[slot];
  if (slot < kAltButtons) {
    def.ButtonCaption[slot] = Cut(t.Label, kButtonCaptionMax);
    def.ButtonHint[slot] = Cut(t.Hint, kButtonHintMax);
    return;
  }
  const int button = slot - kAltButtons;
  def.ButtonCaption[button] = Cut(def.ButtonCaption[button] + "/" + t.Label, kButtonCaptionMax);
  def.ButtonHint[button] = Cut(def.ButtonHint[button] + " / " + t.Hint, kButtonHintMax);
}

} // namespace

void ParseTemplateFile(LanguageDef& def, std::string_view text) {
  def.Templates = {};
  def.ButtonCaption = {};
  def.ButtonHint = {};
  if (text.size() < kSeparatorLength) {
    def.Separator = std::string(kDefinitionSeparator);
    return;
  }
  def.Separator = std::string(text.substr(0, kSeparatorLength));
  size_t pos = kSeparatorLength;
  for (int slot = 0; slot < kTemplateSlots; ++slot) {
    CodingTemplate& t = def.Templates[slot];
    std::string_view label, hint, body;
    if (!TakeUntil(text, pos, def.Separator, label)) return;
    t.Label = label;
    if (!TakeUntil(text, pos, def.Separator, hint)) return;
    t.Hint = hint;
    if (!TakeUntil(text, pos, def.Separator, body)) return;
    t.Body = body;
    AddToAltBar(def, slot);
  }
}

namespace {
// A field ending in the separator's character would run into the separator after it and be read
// back shorter; tail after it keeps it: a line break where line breaks mean nothing (playback
// types none, lists and rules go by lines), a blank in a one-line field, which reading drops.
std::string Ended(const std::string& field, const std::string& separator,
                  const char* tail = "\r\n") {
  if (separator.empty() || field.empty() || field.back() != separator[0]) return field;
  return field + tail;
}

constexpr const char* kOneLineTail = " ";

// A one-line field as written by Ended.
std::string_view WithoutTail(std::string_view field) {
  if (field.size() >= 2 && field.back() == ' ' &&
      field[field.size() - 2] == kDefinitionSeparator[0])
    field.remove_suffix(1);
  return field;
}
} // namespace

std::string FormatTemplateFile(const LanguageDef& def) {
  const std::string& sep = def.Separator;
  std::string out = sep;
  for (const CodingTemplate& t : def.Templates)
    out += Ended(t.Label, sep) + sep + Ended(t.Hint, sep) + sep + Ended(t.Body, sep) + sep;
  return out;
}

void ParseFormatLine(LanguageDef& def, std::string_view line) {
  def.CommentStart.clear();
  def.CommentEnd.clear();
  def.CommentColumn.clear();
  def.Spacer = ' ';
  def.CaseConversion = '0';
  const size_t blank = line.find(' ');
  def.CommentStart = Cut(line.substr(0, blank), kShortFieldMax);
  if (blank == std::string_view::npos || blank + 1 >= line.size()) return;
  def.Spacer = line[blank + 1];
  const size_t p = blank + 2; // the spacer's position counting from 1
  // The end field is one wider than the start, so a three-character end behind a
  // three-character start only fits when the blanks are dropped before the cut to 3.
  std::string end(line.substr(std::min(p, line.size()), p - 1));
  if (end.find('0') != std::string::npos) end.clear();
  const size_t first = end.find_first_not_of(' ');
  end = first == std::string::npos ? std::string()
                                   : Cut(std::string_view(end).substr(first), kShortFieldMax);
  def.CommentEnd = end;
  const size_t caseMark = line.find("/c");
  if (caseMark != std::string_view::npos && caseMark + 2 < line.size())
    def.CaseConversion = line[caseMark + 2];
  const size_t columnStart = 2 * p - 1;
  const size_t columnEnd = caseMark == std::string_view::npos ? line.size() : caseMark;
  if (columnStart < columnEnd)
    def.CommentColumn = Cut(line.substr(columnStart, columnEnd - columnStart), kColumnDigitsMax);
}

std::string FormatFormatLine(const LanguageDef& def) {
  std::string out = def.CommentStart + ' ' + def.Spacer;
  const std::string end = def.CommentEnd.empty() ? std::string("0") : def.CommentEnd;
  const size_t width = std::max(def.CommentStart.size() + 1, end.size());
  out += std::string(width - end.size(), ' ') + end;
  out += def.CommentColumn.empty() ? std::string("0") : def.CommentColumn;
  out += "/c";
  out += def.CaseConversion;
  return out;
}

void ParseDefinitionFile(LanguageDef& def, std::string_view text) {
  def.ContStart.clear();
  def.ContEnd.clear();
  def.ContColumn.clear();
  def.QuoteChar = ' ';
  def.Terminator = ' ';
  def.Singles.clear();
  def.LanguageName.clear();
  def.VersionDetails.clear();
  def.Comments.clear();
  def.Syntax.clear();
  ParseFormatLine(def, {});

  std::vector<std::string_view> fields;
  size_t pos = 0;
  std::string_view field;
  while (fields.size() < 6 && TakeUntil(text, pos, kDefinitionSeparator, field))
    fields.push_back(field);
  if (fields.size() > 1) ParseFormatLine(def, fields[1]);
  if (fields.size() > 2) def.LanguageName = WithoutTail(fields[2]);
  if (fields.size() > 3) def.VersionDetails = WithoutTail(fields[3]);
  if (fields.size() > 4) def.Comments = fields[4];
  if (fields.size() > 5) def.Syntax = fields[5];
  if (fields.empty()) return;

  // "/b" contStart "/e" contEnd "/c" contColumn "/q" quote "/t" terminator singles
  const std::string_view head = fields[0];
  size_t at = head.find("/b");
  if (at == std::string_view::npos) return;
  at += 2;
  std::string_view part;
  if (!TakeUntil(head, at, "/e", part)) return;
  def.ContStart = part;
  if (!TakeUntil(head, at, "/c", part)) return;
  def.ContEnd = part;
  if (!TakeUntil(head, at, "/q", part)) return;
  def.ContColumn = Cut(part, kColumnDigitsMax);
  if (!TakeUntil(head, at, "/t", part)) return;
  if (!part.empty()) def.QuoteChar = part[0];
  if (at >= head.size()) return;
  def.Terminator = head[at];
  def.Singles = head.substr(at + 1);
}

std::string FormatDefinitionFile(const LanguageDef& def) {
  const std::string sep(kDefinitionSeparator);
  std::string out = "/b" + def.ContStart + "/e" + def.ContEnd + "/c" + def.ContColumn + "/q";
  out += def.QuoteChar;
  out += "/t";
  out += def.Terminator;
  out += Ended(def.Singles, sep) + sep;
  out += FormatFormatLine(def) + sep;
  out += Ended(def.LanguageName, sep, kOneLineTail) + sep +
         Ended(def.VersionDetails, sep, kOneLineTail) + sep + Ended(def.Comments, sep) + sep;
  // Without further rules the file keeps the five fields of the first layout.
  if (!def.Syntax.empty()) out += Ended(def.Syntax, sep) + sep;
  return out;
}

std::string AltButtonHint(const LanguageDef& def, int n) {
  if (n < 1 || n > kAltButtons) return {};
  return "Alt+" + std::to_string(n) + " = " + def.ButtonHint[n - 1];
}
