// Scans the code of one line for comments, strings, brackets and here-documents.
#include "structure/line_scanner.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <tmmintrin.h>
#endif

#include "structure/tree_chars.h"

namespace {

constexpr size_t kBracketsMax = 64;

bool IsWordChar(uint8_t c) {
  return std::isalnum(c) != 0 || c == '_';
}

bool StartsAt(const uint8_t* text, int length, int col, const std::string& what) {
  const int size = static_cast<int>(what.size());
  return size > 0 && col + size - 1 <= length && std::memcmp(text + col, what.data(), size) == 0;
}

// The first column at or after from where what starts; 0 when it does not occur.
int Find(const uint8_t* text, int length, int from, const std::string& what) {
  for (int col = from; col + static_cast<int>(what.size()) - 1 <= length; ++col) {
    const void* hit = std::memchr(text + col, static_cast<uint8_t>(what[0]), length - col + 1);
    if (hit == nullptr) return 0;
    col = static_cast<int>(static_cast<const uint8_t*>(hit) - text);
    if (StartsAt(text, length, col, what)) return col;
  }
  return 0;
}

// The column of the quote that closes the string opened at col; 0 when the line ends first.
int StringEnd(const uint8_t* text, int length, int col) {
  const uint8_t quote = text[col];
  for (int at = col + 1; at <= length; ++at) {
    if (text[at] == '\\') {
      ++at;
    } else if (text[at] == quote) {
      return at;
    }
  }
  return 0;
}

// ')' follows '(' in the character set; ']' and '}' stand two after their openers.
uint8_t CloserOf(uint8_t open) {
  return open == '(' ? ')' : open + 2;
}

// Closes the innermost open bracket that closer closes, and any opened after it; false when
// none is open.
bool CloseBracket(std::vector<ScanState::Bracket>& open, uint8_t closer) {
  for (size_t i = open.size(); i > 0; --i) {
    if (CloserOf(static_cast<uint8_t>(open[i - 1].Open)) == closer) {
      open.resize(i - 1);
      return true;
    }
  }
  return false;
}

#if defined(__x86_64__)
// The shuffle instruction looks up 16 characters in a table of 16 at once; each chunk is looked
// up by its low and its high halves.
__attribute__((target("ssse3"))) uint32_t HalvesMask(__m128i chunk, __m128i low, __m128i high) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i lows = _mm_shuffle_epi8(low, _mm_and_si128(chunk, nibble));
  const __m128i highs = _mm_shuffle_epi8(high, _mm_and_si128(_mm_srli_epi16(chunk, 4), nibble));
  const __m128i none = _mm_cmpeq_epi8(_mm_and_si128(lows, highs), _mm_setzero_si128());
  return ~static_cast<uint32_t>(_mm_movemask_epi8(none)) & 0xFFFF;
}

__attribute__((target("ssse3"))) void MarkByHalves(const uint8_t* text, int from, int length,
                                                   const uint8_t* lowTable,
                                                   const uint8_t* highTable, uint64_t* marks) {
  const __m128i low = _mm_load_si128(reinterpret_cast<const __m128i*>(lowTable));
  const __m128i high = _mm_load_si128(reinterpret_cast<const __m128i*>(highTable));
  int col = from;
  for (; col + 15 <= length; col += 16)
    marks[(col - from) >> 6] |=
        static_cast<uint64_t>(
            HalvesMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + col)), low, high))
        << ((col - from) & 63);
  if (col > length) return;
  uint32_t mask;
  if (length >= 16) {
    mask = HalvesMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + length - 15)), low,
                      high) >>
           (col - (length - 15));
  } else {
    alignas(16) std::array<uint8_t, 16> padded{};
    std::memcpy(padded.data(), text + col, static_cast<size_t>(length - col + 1));
    mask = HalvesMask(_mm_load_si128(reinterpret_cast<const __m128i*>(padded.data())), low, high) &
           ((1u << (length - col + 1)) - 1);
  }
  marks[(col - from) >> 6] |= static_cast<uint64_t>(mask) << ((col - from) & 63);
}
#endif

} // namespace

LineScanner::LineScanner(const LanguageSyntax& syntax) : syntax_(syntax) {
  kinds_[' '] = kBlank;
  for (int c = 128; c < 256; ++c)
    if (IsTreeChar(static_cast<uint8_t>(c))) kinds_[c] = kBlank;
  for (const CommentForm& form : syntax.Comments)
    kinds_[static_cast<uint8_t>(form.Start[0])] |= kCommentFirst;
  for (char quote : syntax.Quotes)
    kinds_[static_cast<uint8_t>(quote)] |= kQuote;
  if (!syntax.ContBrackets.empty()) {
    for (char c : {'(', '[', '{'})
      kinds_[static_cast<uint8_t>(c)] |= kOpen;
    for (char c : {')', ']', '}'})
      kinds_[static_cast<uint8_t>(c)] |= kClose;
    kinds_['\''] |= kApostrophe;
  }
  if (!syntax.HereDoc.empty()) kinds_[static_cast<uint8_t>(syntax.HereDoc[0])] |= kHereFirst;
  std::array<bool, 256> paired{};
  for (int c = 0; c < 256 && probeCount_ < probes_.Value.size(); ++c) {
    if (kinds_[c] <= kBlank || paired[c]) continue;
    uint8_t spread = 0;
    for (int bit = 1; bit < 256 && spread == 0; bit <<= 1) {
      const int other = c | bit;
      if ((c & bit) == 0 && kinds_[other] > kBlank && !paired[other])
        spread = static_cast<uint8_t>(bit);
    }
    paired[c | spread] = true;
    probes_.Spread[probeCount_].fill(spread);
    probes_.Value[probeCount_++].fill(static_cast<uint8_t>(c | spread));
  }
  bool belowHalf = true;
  for (int c = 0; c < 256; ++c) {
    if (kinds_[c] <= kBlank) continue;
    belowHalf = belowHalf && c < 128;
    halves_.Low[c & 15] |= static_cast<uint8_t>(1u << ((c >> 4) & 7));
  }
  for (int high = 0; high < 8; ++high)
    halves_.High[high] = static_cast<uint8_t>(1u << high);
#if defined(__x86_64__)
  byHalves_ = belowHalf && __builtin_cpu_supports("ssse3");
#endif
}

inline uint32_t LineScanner::ProbeMask(const uint8_t* at) const {
#if defined(__SSE2__)
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  __m128i hits = _mm_setzero_si128();
  for (size_t i = 0; i < probeCount_; ++i) {
    const __m128i spread =
        _mm_load_si128(reinterpret_cast<const __m128i*>(probes_.Spread[i].data()));
    const __m128i value = _mm_load_si128(reinterpret_cast<const __m128i*>(probes_.Value[i].data()));
    hits = _mm_or_si128(hits, _mm_cmpeq_epi8(_mm_or_si128(chunk, spread), value));
  }
  return static_cast<uint32_t>(_mm_movemask_epi8(hits));
#else
  uint32_t mask = 0;
  for (int i = 0; i < 16; ++i)
    if (kinds_[at[i]] > kBlank) mask |= 1u << i;
  return mask;
#endif
}

// A chunk that would run past the line end is read as the line's last 16 characters, or, on a
// shorter line, from a copy padded with zeros.
void LineScanner::MarkSpecials(const uint8_t* text, int from, int length, Marks& marks) const {
#if defined(__x86_64__)
  if (byHalves_) {
    MarkByHalves(text, from, length, halves_.Low.data(), halves_.High.data(), marks.data());
    return;
  }
#endif
  for (int col = from; col <= length; col += 16) {
    uint32_t mask;
    if (col + 15 <= length) {
      mask = ProbeMask(text + col);
    } else if (length >= 16) {
      mask = ProbeMask(text + length - 15) >> (col - (length - 15));
    } else {
      std::array<uint8_t, 16> padded{};
      std::memcpy(padded.data(), text + col, static_cast<size_t>(length - col + 1));
      mask = ProbeMask(padded.data()) & ((1u << (length - col + 1)) - 1);
    }
    marks[(col - from) >> 6] |= static_cast<uint64_t>(mask) << ((col - from) & 63);
  }
}

int LineScanner::MatchComment(const uint8_t* text, int length, int col) const {
  if ((kinds_[text[col]] & kCommentFirst) == 0) return -1;
  for (size_t i = 0; i < syntax_.Comments.size(); ++i) {
    const CommentForm& form = syntax_.Comments[i];
    if (form.AtLineStart && col != 1) continue;
    if (!StartsAt(text, length, col, form.Start)) continue;
    // "$#" and "${#" count or measure in the shell languages; they open no comment.
    if (form.Start[0] == '#' && col > 1 && (text[col - 1] == '$' || text[col - 1] == '{')) continue;
    return static_cast<int>(i);
  }
  return -1;
}

bool LineScanner::MatchHereDoc(const uint8_t* text, int length, int& col, std::string& word) const {
  if (!StartsAt(text, length, col, syntax_.HereDoc)) return false;
  if (col > 1 && text[col - 1] == static_cast<uint8_t>(syntax_.HereDoc.back())) return false;
  int at = col + static_cast<int>(syntax_.HereDoc.size());
  if (at <= length && (text[at] == '-' || text[at] == '~')) ++at;
  const bool quoted = at <= length && (text[at] == '\'' || text[at] == '"');
  if (quoted) ++at;
  const int start = at;
  if (at > length || !(std::isalpha(text[at]) != 0 || text[at] == '_')) return false;
  while (at <= length && IsWordChar(text[at]))
    ++at;
  word.assign(reinterpret_cast<const char*>(text + start), at - start);
  col = quoted && at <= length ? at + 1 : at;
  return true;
}

LineCode LineScanner::Scan(const uint8_t* text, int length, int start, int owner, bool brackets,
                           ScanState& state) const {
  LineCode code;
  int col = start;
  if (state.OpenComment >= 0) {
    const std::string& end = syntax_.Comments[state.OpenComment].End;
    const int at = Find(text, length, start, end);
    if (at == 0) return code;
    state.OpenComment = -1;
    col = at + static_cast<int>(end.size());
  }
  // Runs of plain code and blanks are stepped over a chunk at a time; the last code
  // character of the run before a comment is looked for only when the comment comes.
  int runStart = col;
  const auto lastOfRun = [&](int end) {
    for (int at = end - 1; at >= runStart; --at) {
      if (kinds_[text[at]] != kBlank) {
        code.LastCode = at;
        return;
      }
    }
  };
  // The brackets this line opens stay here until its end: most close on the line they open.
  std::array<uint8_t, kBracketsMax> opener;
  std::array<int, kBracketsMax> openColumn;
  size_t opened = 0;
  size_t room = kBracketsMax - state.Brackets.size();
  const auto closeBracket = [&](uint8_t closer) {
    for (size_t i = opened; i > 0; --i) {
      if (CloserOf(opener[i - 1]) == closer) {
        opened = i - 1;
        return;
      }
    }
    if (!CloseBracket(state.Brackets, closer)) return;
    opened = 0;
    room = kBracketsMax - state.Brackets.size();
  };
  const auto openBracket = [&](uint8_t c) {
    if (opened >= room) return;
    opener[opened] = c;
    openColumn[opened++] = col;
  };
  bool ended = false; // a line comment, an open comment or an unclosed string took the rest
  Marks marks{};
  const int from = col;
  if (col <= length) MarkSpecials(text, from, length, marks);
  for (size_t word = 0; !ended && word < marks.size(); ++word) {
    for (uint64_t bits = marks[word]; bits != 0; bits &= bits - 1) {
      const int at = from + static_cast<int>(word * 64) + __builtin_ctzll(bits);
      if (at < col) continue; // inside a string or comment already passed
      col = at;
      const uint8_t c = text[col];
      const uint8_t kind = kinds_[c];
      // Brackets are the commonest: they need none of the tests below.
      if (kind == kOpen || kind == kClose) {
        code.LastCode = col;
        if (brackets) {
          if (kind == kClose)
            closeBracket(c);
          else
            openBracket(c);
        }
        runStart = ++col;
        continue;
      }
      const int form = MatchComment(text, length, col);
      if (form >= 0) {
        lastOfRun(col);
        const CommentForm& comment = syntax_.Comments[form];
        if (comment.End.empty()) {
          ended = true;
          break;
        }
        const int end =
            Find(text, length, col + static_cast<int>(comment.Start.size()), comment.End);
        if (end == 0) {
          state.OpenComment = form;
          ended = true;
          break;
        }
        col = runStart = end + static_cast<int>(comment.End.size());
        continue;
      }
      code.LastCode = col;
      if ((kind & kQuote) != 0) {
        const int end = StringEnd(text, length, col);
        if (end == 0) {
          // An unclosed string runs to the line end.
          for (code.LastCode = length; text[code.LastCode] == ' ';)
            --code.LastCode;
          ended = true;
          break;
        }
        code.LastCode = end;
        col = runStart = end + 1;
        continue;
      }
      // Where the quote does not delimit strings, a character in quotes ('(' or '\'') still is
      // no bracket.
      if ((kind & kApostrophe) != 0) {
        const int close = col + 2 <= length && text[col + 1] == '\\' ? col + 3 : col + 2;
        if (close <= length && text[close] == '\'') {
          code.LastCode = close;
          col = runStart = close + 1;
          continue;
        }
      }
      // The line above is in no here-document, so the word is empty until one opens here.
      if ((kind & kHereFirst) != 0 && state.HereWord.empty() &&
          MatchHereDoc(text, length, col, state.HereWord)) {
        code.LastCode = col - 1;
        runStart = col;
        continue;
      }
      if (brackets && (kind & kOpen) != 0)
        openBracket(c);
      else if (brackets && (kind & kClose) != 0)
        closeBracket(c);
      runStart = ++col;
    }
  }
  if (!ended) lastOfRun(length + 1);
  code.HasCode = code.LastCode > 0;
  for (size_t i = 0; i < opened; ++i)
    state.Brackets.push_back(
        {static_cast<char>(opener[i]), owner, openColumn[i], openColumn[i] == code.LastCode});
  return code;
}
