// Looking for a pattern in the lines of a file.
#include "commands/find_engine.h"

#include <array>
#include <cstring>

#include "core/line_rec.h"

namespace {

// The underscore is absent from this list, so with whole words asked for, a search for "foo"
// passes over "foo_bar".
constexpr std::string_view kDelimiters =
    " \t\r\n'\xB3\xC0\xC1\xC3\xC4,./?;:\"<>[]{}-=\\+|()*%@&^$#!~";

// Built at compile time, so a delimiter test costs one array read. The index goes through unsigned
// char because a byte from 0x80 up may be negative as a plain char.
constexpr std::array<bool, 256> DelimiterTable() {
  std::array<bool, 256> table{};
  for (char c : kDelimiters)
    table[static_cast<unsigned char>(c)] = true;
  return table;
}
constexpr std::array<bool, 256> kIsDelimiter = DelimiterTable();

// Folds ASCII letters alone; bytes from 0x80 up compare exactly, whatever the locale.
unsigned char Upper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Whether the pattern lies at col (1-based) of text, compared from its last character back.
bool MatchesAt(const uint8_t* text, int col, std::string_view pattern, bool matchCase) {
  // There is no length check here: the caller must pick col so that the whole pattern fits in the
  // line. Without matchCase the text is folded but the pattern is not, so it must have come
  // through SearchPattern with the same setting.
  const uint8_t* at = text + col - 1;
  for (size_t i = pattern.size(); i-- > 0;) {
    const unsigned char c = matchCase ? at[i] : Upper(at[i]);
    if (c != static_cast<unsigned char>(pattern[i])) return false;
  }
  return true;
}

// text[col - 2] is the character before the hit and text[end] the one after it. In "foo bar" a hit
// at column 5 of length 3 looks at index 3, the blank, and gets end = 7, which is the line's
// length and so counts as a boundary.
bool BoundedAt(const uint8_t* text, int length, int col, int patternLength) {
  if (col > 1 && !kIsDelimiter[text[col - 2]]) return false;
  const int end = col + patternLength - 1;
  return end >= length || kIsDelimiter[text[end]];
}

bool HitAt(const uint8_t* text, int length, int col, std::string_view pattern,
           const FindSettings& settings) {
  return MatchesAt(text, col, pattern, settings.MatchCase) &&
         (!settings.WholeWords || BoundedAt(text, length, col, static_cast<int>(pattern.size())));
}

// The next column from col up to last whose character may start the pattern, or 0.
int NextCandidate(const uint8_t* text, int col, int last, unsigned char first, bool matchCase) {
  // col must not exceed last, or the negative span would turn into a huge size; the caller's loop
  // condition ensures it.
  const size_t span = static_cast<size_t>(last - col + 1);
  const void* exact = std::memchr(text + col - 1, first, span);
  const unsigned char lower =
      first >= 'A' && first <= 'Z' ? static_cast<unsigned char>(first - 'A' + 'a') : first;
  const void* folded =
      matchCase || lower == first ? nullptr : std::memchr(text + col - 1, lower, span);
  // Either case may start a hit, so the nearer of the two finds wins; taking the farther one would
  // skip a possible hit.
  const void* found = !exact ? folded : !folded ? exact : std::min(exact, folded);
  return found ? static_cast<int>(static_cast<const uint8_t*>(found) - text) + 1 : 0;
}

int FindForwardInLine(const LineRec* line, int startCol, std::string_view pattern,
                      const FindSettings& settings) {
  const int length = Length(line);
  // The last column where the pattern still fits: length 10 and a pattern of 3 give 8. A pattern
  // longer than the line gives 0 or less, and the loop does not run.
  const int last = length - static_cast<int>(pattern.size()) + 1;
  const uint8_t* text = line->Text + 1;
  const unsigned char first = static_cast<unsigned char>(pattern[0]);
  for (int col = startCol; col <= last; ++col) {
    col = NextCandidate(text, col, last, first, settings.MatchCase);
    // Must leave here: going on from 0 would start the scan again at column 1 and never end.
    if (col == 0) return 0;
    if (HitAt(text, length, col, pattern, settings)) return col;
  }
  return 0;
}

int FindBackwardInLine(const LineRec* line, int startCol, std::string_view pattern,
                       const FindSettings& settings) {
  const int length = Length(line);
  const int m = static_cast<int>(pattern.size());
  // A backward hit has to end at the start column, not begin there: from column 10 a pattern of 3
  // is first tried at 8, covering 8 to 10.
  if (m < startCol) startCol -= m - 1;
  const uint8_t* text = line->Text + 1;
  for (int col = std::min(startCol, length - m + 1); col >= 1; --col)
    if (HitAt(text, length, col, pattern, settings)) return col;
  return 0;
}

} // namespace

bool IsWordDelimiter(unsigned char c) {
  return kIsDelimiter[c];
}

std::string SearchPattern(std::string_view text, bool matchCase) {
  std::string pattern(text);
  if (!matchCase)
    for (char& c : pattern)
      c = static_cast<char>(Upper(static_cast<unsigned char>(c)));
  return pattern;
}

FindHit FindFrom(LineRec* line, int startCol, std::string_view pattern,
                 const FindSettings& settings) {
  // Has to come first, as the forward search reads pattern[0].
  if (pattern.empty()) return {};
  int stepped = 0;
  while (line) {
    // A start column past the text, as with a cursor beyond the line end, moves the search on to
    // the next line. Empty lines drop out here too, in both directions.
    if (startCol >= 1 && startCol <= Length(line)) {
      const int col = settings.Backwards ? FindBackwardInLine(line, startCol, pattern, settings)
                                         : FindForwardInLine(line, startCol, pattern, settings);
      if (col) return {line, col, stepped};
    }
    line = settings.Backwards ? line->Prev : line->Next;
    if (line) startCol = settings.Backwards ? Length(line) : 1;
    ++stepped;
  }
  // The search stops at the end of the file in its direction and does not wrap round.
  return {};
}
