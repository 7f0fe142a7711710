// The descriptor of a chart activity.
#include "structure/chart_descriptor.h"

#include <cctype>

#include "core/line_rec.h"
#include "structure/tree_trim.h"

namespace {

constexpr unsigned char kFirstTreeChar = 174;
constexpr unsigned char kLastTreeChar = 218;

bool IsWordStart(unsigned char c) {
  if (std::isalnum(c)) return true;
  switch (c) {
  case '!':
  case '#':
  case '$':
  case '%':
  case '&':
  case '.':
  case '\\':
  case '^':
  case '_':
  case '@':
    return true;
  default:
    return false;
  }
}

// Takes an unsigned char because these codes lie above 127 and would be negative in a signed char,
// failing the range test.
bool Trimmed(unsigned char c) {
  return c == ' ' || (c >= kFirstTreeChar && c <= kLastTreeChar);
}

} // namespace

// A missing tree note counts as indent 0. The indent is a column counted from 1, so indent 5
// starts at index 4.
std::string DescriptorOf(const LineRec* line, int width) {
  const LineNote* note = TreeNoteOf(line);
  const int indent = note == nullptr ? 0 : note->D0;
  const std::string_view text = TextOf(line);
  size_t start = 0;
  if (indent > 0) {
    start = static_cast<size_t>(indent - 1);
  } else {
    while (start < text.size() && !IsWordStart(static_cast<unsigned char>(text[start])))
      ++start;
  }
  // The test keeps substr from throwing when the indent lies beyond the end of the text; the part
  // is then empty.
  std::string_view part = start < text.size() ? text.substr(start) : std::string_view{};
  // The cut comes before the trimming, so the text can end up shorter than width. The prefix is
  // added afterwards and not counted: with width 32 a continuation can reach 36 characters.
  if (part.size() > static_cast<size_t>(width)) part = part.substr(0, static_cast<size_t>(width));
  while (!part.empty() && Trimmed(static_cast<unsigned char>(part.back())))
    part.remove_suffix(1);
  while (!part.empty() && Trimmed(static_cast<unsigned char>(part.front())))
    part.remove_prefix(1);
  std::string descriptor = indent == 0 ? "... " : "";
  descriptor += part;
  return descriptor;
}
