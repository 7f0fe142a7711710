// Word and blank classes of characters, and the word steps along a line.
#include "editor/word_class.h"

#include <algorithm>
#include <cstring>

#include "core/line_rec.h"

namespace {
// Word characters and the characters 128..255 other than 196 and 205 stop a word-left run.
bool IsStopChar(uint8_t c) {
  // So 200 stops the run, while 196, 205 and a space do not.
  return IsWordChar(c) || (c >= 128 && c != 196 && c != 205);
}
} // namespace

bool IsBlankChar(uint8_t c) {
  return c == ' ' || (c >= 179 && c <= 196);
}

bool IsWordChar(uint8_t c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  // The test for 0 is needed because strchr also finds the string's terminating null.
  return c != 0 && std::strchr("!#$%&.@\\^_", c) != nullptr;
}

uint8_t CharOf(const LineRec* line, int col) {
  // Columns outside the line read as a space, so the word steps may look past either end.
  return col >= 1 && col <= Length(line) ? CharAt(line, col) : uint8_t(' ');
}

int EndOfTextColumn(const LineRec* line) {
  int last = Length(line);
  while (last >= 1 && IsBlankChar(CharAt(line, last)))
    --last;
  // "ab" followed by two spaces gives 3, and an empty or blank line gives 1.
  return std::min(kMaxLineLength, last + 1);
}

int WordStartLeftOf(const LineRec* line, int col) {
  int c = col - 1;
  if (IsWordChar(CharOf(line, c))) {
    while (c >= 1 && IsWordChar(CharOf(line, c)))
      --c;
  } else {
    // From column 6 of "foo  bar" this skips the two spaces, then the run of "foo", and returns 1.
    while (c >= 1 && !IsStopChar(CharOf(line, c)))
      --c;
    while (c >= 1 && IsStopChar(CharOf(line, c)))
      --c;
  }
  return c + 1;
}

int NextWordColumn(const LineRec* line, int col) {
  const int len = Length(line);
  int c = col;
  while (c <= len && IsWordChar(CharOf(line, c)))
    ++c;
  while (c <= len && !IsWordChar(CharOf(line, c)))
    ++c;
  // Returns 0 when no further word starts on the line.
  return c <= len ? c : 0;
}
