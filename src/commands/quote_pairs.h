// Brackets and quotes paired on one line: closing a quote, matching an opener, the span at a
// column and the first unbalanced character of a column range.
#pragma once

#include <string_view>

// The pairing characters of a file: openers and closers paired by position, and the language's
// string quote (0 when it has none).
struct PairChars {
  std::string_view Openers;
  std::string_view Closers;
  char Quote = 0;
};

// Columns are 1-based; a walk never looks past column limit nor past the end of text. A result of
// 0 means no column.

// The column that closes the quote at col: the next occurrence of the same character, where two
// in a row are one escaped character and are passed over.
int CloseQuote(std::string_view text, int col, int limit);
// The column of the closer that partners the opener at col; quotes and inner pairs are passed
// over whole, and an unclosed quote, an unmatched inner opener or a closer of another kind ends
// the walk without a partner.
int MatchOpener(std::string_view text, int col, int limit, const PairChars& chars);
// The partner of the quote or opener at col as the two above find it; 0 for a closer, which
// partners nothing walking right, and -1 for a character that does not pair.
int PartnerAt(std::string_view text, int col, int limit, const PairChars& chars);

// The span found from a cursor column: At is the first span character at or right of the cursor
// (0 when there is none), First..Last the pair around it (Last 0 when it has no partner).
struct PairSpan {
  int At = 0;
  int First = 0;
  int Last = 0;
};
// Span characters are the brackets, the quote and "|", which pairs like a quote.
PairSpan FindPairSpan(std::string_view text, int cursorCol, const PairChars& chars);

// The column of the first quote or bracket in columns first..last that is not closed within
// them, 0 when all are.
int FirstUnbalanced(std::string_view text, int first, int last, const PairChars& chars);
