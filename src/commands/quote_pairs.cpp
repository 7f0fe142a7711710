// Pairing brackets and quotes on one line.
#include "commands/quote_pairs.h"

#include <algorithm>

namespace {
// Pairs brackets and quotes within one line of text, walking left to right over 1-based columns
// and keeping nothing between calls. PartnerAt sends a character to CloseQuote or MatchOpener, and
// MatchOpener asks PartnerAt about what lies inside, so nesting is handled by recursion. No walk
// runs backwards: to find a partner on the left, FindPairSpan tries starts from column 1 until one
// ends at the cursor.
constexpr char kBar = '|';

// Makes no range check: col must lie in 1..text.size(), so callers bound it first.
char At(std::string_view text, int col) {
  return text[static_cast<size_t>(col - 1)];
}

int LastCol(std::string_view text, int limit) {
  return std::min(limit, static_cast<int>(text.size()));
}

bool IsQuote(char c, const PairChars& chars) {
  return chars.Quote != 0 && c == chars.Quote;
}

// The opener of a closer, 0 when c is no closer.
char OpenerOf(char c, const PairChars& chars) {
  const size_t at = chars.Closers.find(c);
  return at == std::string_view::npos || at >= chars.Openers.size() ? 0 : chars.Openers[at];
}

char CloserOf(char c, const PairChars& chars) {
  const size_t at = chars.Openers.find(c);
  return at == std::string_view::npos || at >= chars.Closers.size() ? 0 : chars.Closers[at];
}

bool IsOpener(char c, const PairChars& chars) {
  return CloserOf(c, chars) != 0;
}

bool IsCloser(char c, const PairChars& chars) {
  return OpenerOf(c, chars) != 0;
}

// The bar counts here but not in PartnerAt, so MatchOpener and FirstUnbalanced step over it as
// plain text.
bool IsSpanChar(char c, const PairChars& chars) {
  return c == kBar || IsQuote(c, chars) || IsOpener(c, chars) || IsCloser(c, chars);
}

// A quote or bar at the cursor: the pair it closes, found from the start of the line; otherwise
// the one it opens.
int QuoteSpanStart(std::string_view text, int cursor) {
  const char c = At(text, cursor);
  int q = 1;
  while (q < cursor) {
    if (At(text, q) != c) {
      ++q;
      continue;
    }
    // In "a" "b" with the cursor at 3, the quote at 1 closes at 3 and 1 is returned; with the
    // cursor at 5, the walk passes that pair and returns 0, so the caller takes 5 as an opening
    // quote.
    const int closed = CloseQuote(text, q, cursor);
    if (closed == cursor) return q;
    if (closed == 0) break;
    q = closed + 1;
  }
  return 0;
}
} // namespace

int PartnerAt(std::string_view text, int col, int limit, const PairChars& chars) {
  const char c = At(text, col);
  if (IsQuote(c, chars)) return CloseQuote(text, col, limit);
  if (IsOpener(c, chars)) return MatchOpener(text, col, limit, chars);
  if (IsCloser(c, chars)) return 0;
  return -1;
}

int CloseQuote(std::string_view text, int col, int limit) {
  const char c = At(text, col);
  const int last = LastCol(text, limit);
  for (int q = col + 1; q <= last; ++q) {
    if (At(text, q) != c) continue;
    // In 'it''s' the quotes at 4 and 5 are skipped together and the one at 7 closes.
    if (q < last && At(text, q + 1) == c) {
      ++q;
      continue;
    }
    return q;
  }
  return 0;
}

int MatchOpener(std::string_view text, int col, int limit, const PairChars& chars) {
  const char closer = CloserOf(At(text, col), chars);
  const int last = LastCol(text, limit);
  for (int q = col + 1; q <= last; ++q) {
    // Tested before PartnerAt, which returns 0 for any closer and would end the walk at the right
    // one too.
    if (At(text, q) == closer) return q;
    const int partner = PartnerAt(text, q, limit, chars);
    if (partner == 0) return 0;
    if (partner > 0) q = partner;
  }
  return 0;
}

PairSpan FindPairSpan(std::string_view text, int cursorCol, const PairChars& chars) {
  PairSpan span;
  const int length = static_cast<int>(text.size());
  int p = std::max(cursorCol, 1);
  while (p <= length && !IsSpanChar(At(text, p), chars))
    ++p;
  if (p > length) return span;
  span.At = p;
  span.First = p;
  const char c = At(text, p);
  if (c == kBar || IsQuote(c, chars)) {
    if (const int opened = QuoteSpanStart(text, p)) {
      span.First = opened;
      span.Last = p;
    } else {
      span.Last = CloseQuote(text, p, length);
    }
  } else if (IsOpener(c, chars)) {
    span.Last = MatchOpener(text, p, length, chars);
  } else {
    const char opener = OpenerOf(c, chars);
    // In (a(b)c) with p at 5, the opener at 1 finds no partner up to 5, while the one at 3 does.
    for (int q = 1; q < p; ++q) {
      if (At(text, q) == opener && MatchOpener(text, q, p, chars) == p) {
        span.First = q;
        span.Last = p;
        break;
      }
    }
  }
  return span;
}

int FirstUnbalanced(std::string_view text, int first, int last, const PairChars& chars) {
  const int end = LastCol(text, last);
  for (int q = std::max(first, 1); q <= end; ++q) {
    const int partner = PartnerAt(text, q, end, chars);
    if (partner == 0) return q;
    if (partner > 0) q = partner;
  }
  return 0;
}
