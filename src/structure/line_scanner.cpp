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
// A line's last few characters are looked up one by one, which is cheaper than copying them.
constexpr int kFewCharacters = 4;

bool IsWordChar(uint8_t c) {
  return std::isalnum(c) != 0 || c == '_';
}

// Comment and string marks are a few characters long: compared in place, not by a call.
bool StartsAt(const uint8_t* text, int length, int col, const std::string& what) {
  const int size = static_cast<int>(what.size());
  if (size == 0 || col + size - 1 > length) return false;
  for (int i = 0; i < size; ++i)
    if (text[col + i] != static_cast<uint8_t>(what[i])) return false;
  return true;
}

// The first column at or after from where what starts; 0 when it does not occur.
int Find(const uint8_t* text, int length, int from, const std::string& what) {
  const int last = length - static_cast<int>(what.size()) + 1;
  const uint8_t first = static_cast<uint8_t>(what[0]);
  for (int col = from; col <= last; ++col) {
    const void* hit = std::memchr(text + col, first, static_cast<size_t>(last - col + 1));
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

// Code built for processors with the shuffle instruction, used only where it is found.
#if defined(__x86_64__)
#define QV_SHUFFLE_TARGET __attribute__((target("ssse3")))
#else
#define QV_SHUFFLE_TARGET
#endif

#if defined(__x86_64__)
// The shuffle instruction looks up 16 characters in a table of 16 at once; each chunk is looked
// up by its low and its high halves.
QV_SHUFFLE_TARGET inline uint32_t HalvesMask(__m128i chunk, __m128i low, __m128i high) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i lows = _mm_shuffle_epi8(low, _mm_and_si128(chunk, nibble));
  const __m128i highs = _mm_shuffle_epi8(high, _mm_and_si128(_mm_srli_epi16(chunk, 4), nibble));
  const __m128i none = _mm_cmpeq_epi8(_mm_and_si128(lows, highs), _mm_setzero_si128());
  return ~static_cast<uint32_t>(_mm_movemask_epi8(none)) & 0xFFFF;
}
#endif

} // namespace

// A blank and the tree characters are blanks to every language.
constexpr auto kBlankKinds = [] {
  std::array<uint8_t, 256> kinds{};
  for (int c = 0; c < 256; ++c)
    kinds[c] = c == ' ' || IsTreeChar(static_cast<uint8_t>(c)) ? 1 : 0;
  return kinds;
}();

LineScanner::LineScanner(const LanguageSyntax& syntax) : syntax_(syntax), kinds_(kBlankKinds) {
  static_assert(kBlank == 1);
  bool belowHalf = true;
  const auto mark = [&](char ch, uint8_t kind) {
    const auto c = static_cast<uint8_t>(ch);
    kinds_[c] |= kind;
    belowHalf = belowHalf && c < 128;
    halves_.Low[c & 15] |= static_cast<uint8_t>(1u << ((c >> 4) & 7));
  };
  for (const CommentForm& form : syntax.Comments)
    mark(form.Start[0], kCommentFirst);
  for (char quote : syntax.Quotes)
    mark(quote, kQuote);
  if (!syntax.ContBrackets.empty()) {
    for (char c : {'(', '[', '{'})
      mark(c, kOpen);
    for (char c : {')', ']', '}'})
      mark(c, kClose);
    mark('\'', kApostrophe);
  }
  if (!syntax.HereDoc.empty()) mark(syntax.HereDoc[0], kHereFirst);
  for (int high = 0; high < 8; ++high)
    halves_.High[high] = static_cast<uint8_t>(1u << high);
#if defined(__x86_64__)
  byHalves_ = belowHalf && __builtin_cpu_supports("ssse3");
#endif
  // A scanner is made for every pass: the probes are built only where they serve.
  if (byHalves_) return;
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

// The specials among the 16 columns from base on, as bits; columns past the line end count as
// none. A chunk that would run past the line end is read as the line's last 16 characters, or,
// on a shorter line, one by one when they are few, else from a copy padded with zeros.
template <bool kByHalves>
__attribute__((always_inline)) inline uint32_t LineScanner::ChunkAt(const uint8_t* at) const {
#if defined(__x86_64__)
  if constexpr (kByHalves) {
    return HalvesMask(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)),
                      _mm_load_si128(reinterpret_cast<const __m128i*>(halves_.Low.data())),
                      _mm_load_si128(reinterpret_cast<const __m128i*>(halves_.High.data())));
  }
#endif
  return ProbeMask(at);
}

// The specials among the 16 columns from base on, as bits; columns past the line end count as
// none. A chunk that would run past the line end is read as the line's last 16 characters, or,
// on a shorter line, one by one when they are few, else from a copy padded with zeros.
template <bool kByHalves>
__attribute__((always_inline)) inline uint32_t LineScanner::ChunkMask(const uint8_t* text, int base,
                                                                      int length) const {
  if (base + 15 <= length) return ChunkAt<kByHalves>(text + base);
  if (length >= 16) return ChunkAt<kByHalves>(text + length - 15) >> (base - (length - 15));
  if (length - base < kFewCharacters) {
    uint32_t bits = 0;
    for (int at = base; at <= length; ++at)
      if (kinds_[text[at]] > kBlank) bits |= 1u << (at - base);
    return bits;
  }
  alignas(16) std::array<uint8_t, 16> padded{};
  std::memcpy(padded.data(), text + base, static_cast<size_t>(length - base + 1));
  return ChunkAt<kByHalves>(padded.data()) & ((1u << (length - base + 1)) - 1);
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

namespace {

// The brackets a line opens stay here until its end: most close on the line they open.
struct LineBrackets {
  std::array<uint8_t, kBracketsMax> Opener;
  std::array<int, kBracketsMax> Column;
  size_t Opened = 0;
  size_t Room; // how many more the state can take
};

// Closes the innermost open bracket that closer closes, on this line or above it.
__attribute__((always_inline)) inline void CloseOnLine(LineBrackets& line, ScanState& state,
                                                       uint8_t closer) {
  if (line.Opened > 0 && CloserOf(line.Opener[line.Opened - 1]) == closer) {
    --line.Opened;
    return;
  }
  for (size_t i = line.Opened; i > 1; --i) {
    if (CloserOf(line.Opener[i - 2]) == closer) {
      line.Opened = i - 2;
      return;
    }
  }
  if (!CloseBracket(state.Brackets, closer)) return;
  line.Opened = 0;
  line.Room = kBracketsMax - state.Brackets.size();
}

} // namespace

// The column of the last code character before end and at or after from; 0 for none.
int LineScanner::LastCodeBefore(const uint8_t* text, int from, int end) const {
  for (int at = end - 1; at >= from; --at)
    if (kinds_[text[at]] != kBlank) return at;
  return 0;
}

// Runs of plain code and blanks are stepped over a chunk at a time; the last code character of
// the run before a comment is looked for only when the comment comes. Brackets, the commonest
// specials, take the shortest way.
template <bool kByHalves>
__attribute__((always_inline)) inline LineCode
LineScanner::ScanWith(const uint8_t* text, int length, int start, int owner, bool brackets,
                      ScanState& state) const {
  int col = start;
  if (state.OpenComment >= 0) {
    const std::string& end = syntax_.Comments[state.OpenComment].End;
    const int at = Find(text, length, start, end);
    if (at == 0) return {};
    state.OpenComment = -1;
    col = at + static_cast<int>(end.size());
  }
  int lastCode = 0;
  int runStart = col;
  LineBrackets opened;
  opened.Room = kBracketsMax - state.Brackets.size();
  bool ended = false; // a line comment, an open comment or an unclosed string took the rest
  for (int base = col; !ended && base <= length; base = std::max(base + 16, col)) {
    for (uint32_t bits = ChunkMask<kByHalves>(text, base, length); bits != 0; bits &= bits - 1) {
      const int at = base + __builtin_ctz(bits);
      if (at < col) continue; // inside a string or comment already passed
      const uint8_t c = text[at];
      const uint8_t kind = kinds_[c];
      if (kind == kOpen) {
        lastCode = at;
        col = runStart = at + 1;
        if (brackets && opened.Opened < opened.Room) {
          opened.Opener[opened.Opened] = c;
          opened.Column[opened.Opened++] = at;
        }
        continue;
      }
      if (kind == kClose) {
        lastCode = at;
        col = runStart = at + 1;
        if (brackets) CloseOnLine(opened, state, c);
        continue;
      }
      col = at;
      const int form = MatchComment(text, length, col);
      if (form >= 0) {
        if (const int last = LastCodeBefore(text, runStart, col); last > 0) lastCode = last;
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
      lastCode = col;
      if ((kind & kQuote) != 0) {
        const int end = StringEnd(text, length, col);
        if (end == 0) {
          // An unclosed string runs to the line end.
          for (lastCode = length; text[lastCode] == ' ';)
            --lastCode;
          ended = true;
          break;
        }
        lastCode = end;
        col = runStart = end + 1;
        continue;
      }
      // Where the quote does not delimit strings, a character in quotes ('(' or '\'') still is
      // no bracket.
      if ((kind & kApostrophe) != 0) {
        const int close = col + 2 <= length && text[col + 1] == '\\' ? col + 3 : col + 2;
        if (close <= length && text[close] == '\'') {
          lastCode = close;
          col = runStart = close + 1;
          continue;
        }
      }
      // The line above is in no here-document, so the word is empty until one opens here.
      if ((kind & kHereFirst) != 0 && state.HereWord.empty() &&
          MatchHereDoc(text, length, col, state.HereWord)) {
        lastCode = col - 1;
        runStart = col;
        continue;
      }
      if (brackets && (kind & kOpen) != 0 && opened.Opened < opened.Room) {
        opened.Opener[opened.Opened] = c;
        opened.Column[opened.Opened++] = col;
      } else if (brackets && (kind & kClose) != 0) {
        CloseOnLine(opened, state, c);
      }
      runStart = ++col;
    }
  }
  if (!ended) {
    if (const int last = LastCodeBefore(text, runStart, length + 1); last > 0) lastCode = last;
  }
  for (size_t i = 0; i < opened.Opened; ++i)
    state.Brackets.push_back({static_cast<char>(opened.Opener[i]), owner, opened.Column[i],
                              opened.Column[i] == lastCode});
  return {lastCode > 0, lastCode};
}

// Only processors with the shuffle instruction scan by halves.
QV_SHUFFLE_TARGET LineCode LineScanner::ScanByHalves(const uint8_t* text, int length, int start,
                                                     int owner, bool brackets,
                                                     ScanState& state) const {
  return ScanWith<true>(text, length, start, owner, brackets, state);
}

LineCode LineScanner::ScanByProbes(const uint8_t* text, int length, int start, int owner,
                                   bool brackets, ScanState& state) const {
  return ScanWith<false>(text, length, start, owner, brackets, state);
}
