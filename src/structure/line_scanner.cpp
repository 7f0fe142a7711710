// Scans the code of one line for comments, strings, brackets and here-documents.
#include "structure/line_scanner.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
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

char CloserOf(char open) {
  return open == '(' ? ')' : open == '[' ? ']' : '}';
}

void CloseBracket(std::vector<ScanState::Bracket>& open, uint8_t closer) {
  for (size_t i = open.size(); i > 0; --i) {
    if (static_cast<uint8_t>(CloserOf(open[i - 1].Open)) == closer) {
      open.resize(i - 1);
      return;
    }
  }
}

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
  for (int c = 0; c < 256; ++c)
    if (kinds_[c] > kBlank && specialCount_ < specials_.size())
      specials_[specialCount_++].fill(static_cast<uint8_t>(c));
}

// The mask of the special characters among text[col..col+15].
inline uint32_t LineScanner::SpecialMask(const uint8_t* text, int col) const {
#if defined(__SSE2__)
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + col));
  __m128i hits = _mm_setzero_si128();
  for (size_t i = 0; i < specialCount_; ++i)
    hits = _mm_or_si128(hits, _mm_cmpeq_epi8(chunk, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                        specials_[i].data()))));
  return static_cast<uint32_t>(_mm_movemask_epi8(hits));
#else
  uint32_t mask = 0;
  for (int i = 0; i < 16; ++i)
    if (kinds_[text[col + i]] > kBlank) mask |= 1u << i;
  return mask;
#endif
}

inline int LineScanner::NextSpecial(const uint8_t* text, int length, int col, Chunk& chunk) const {
  while (col <= length) {
    if (chunk.Start > 0 && col < chunk.Start + 16) {
      const uint32_t mask = chunk.Mask & (~0u << (col - chunk.Start));
      if (mask != 0) return chunk.Start + __builtin_ctz(mask);
      col = chunk.Start + 16;
      continue;
    }
    if (col + 15 > length) break;
    chunk.Start = col;
    chunk.Mask = SpecialMask(text, col);
  }
  while (col <= length && kinds_[text[col]] <= kBlank)
    ++col;
  return col;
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

LineCode LineScanner::Scan(const uint8_t* text, int length, int owner, bool brackets,
                           ScanState& state) const {
  LineCode code;
  size_t kept = state.Brackets.size(); // brackets from lines above still open
  int col = 1;
  if (state.OpenComment >= 0) {
    const std::string& end = syntax_.Comments[state.OpenComment].End;
    const int at = Find(text, length, 1, end);
    if (at == 0) return code;
    state.OpenComment = -1;
    col = at + static_cast<int>(end.size());
  }
  std::string hereWord;
  // Runs of plain code and blanks are stepped over a chunk at a time; the last code
  // character of the run before a comment is looked for only when the comment comes.
  Chunk chunk;
  int runStart = col;
  const auto lastOfRun = [&](int end) {
    for (int at = end - 1; at >= runStart; --at) {
      if (kinds_[text[at]] != kBlank) {
        code.LastCode = at;
        return;
      }
    }
  };
  while (true) {
    col = NextSpecial(text, length, col, chunk);
    if (col > length) {
      lastOfRun(length + 1);
      break;
    }
    const uint8_t c = text[col];
    const uint8_t kind = kinds_[c];
    // Brackets are the commonest: they need none of the tests below.
    if (kind == kOpen || kind == kClose) {
      code.LastCode = col;
      if (brackets) {
        if (kind == kClose) {
          CloseBracket(state.Brackets, c);
          kept = std::min(kept, state.Brackets.size());
        } else if (state.Brackets.size() < kBracketsMax) {
          state.Brackets.push_back({static_cast<char>(c), owner, col});
        }
      }
      runStart = ++col;
      continue;
    }
    const int form = MatchComment(text, length, col);
    if (form >= 0) {
      lastOfRun(col);
      const CommentForm& comment = syntax_.Comments[form];
      if (comment.End.empty()) break;
      const int end = Find(text, length, col + static_cast<int>(comment.Start.size()), comment.End);
      if (end == 0) {
        state.OpenComment = form;
        break;
      }
      col = end + static_cast<int>(comment.End.size());
      runStart = col;
      continue;
    }
    code.LastCode = col;
    if ((kind & kQuote) != 0) {
      const int end = StringEnd(text, length, col);
      if (end == 0) {
        // An unclosed string runs to the line end.
        for (code.LastCode = length; text[code.LastCode] == ' ';)
          --code.LastCode;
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
    if ((kind & kHereFirst) != 0 && hereWord.empty() && MatchHereDoc(text, length, col, hereWord)) {
      code.LastCode = col - 1;
      runStart = col;
      continue;
    }
    if (brackets && (kind & kOpen) != 0) {
      if (state.Brackets.size() < kBracketsMax)
        state.Brackets.push_back({static_cast<char>(c), owner, col});
    } else if (brackets && (kind & kClose) != 0) {
      CloseBracket(state.Brackets, c);
      kept = std::min(kept, state.Brackets.size());
    }
    runStart = ++col;
  }
  code.HasCode = code.LastCode > 0;
  for (size_t i = kept; i < state.Brackets.size(); ++i)
    state.Brackets[i].EndsLine = state.Brackets[i].Column == code.LastCode;
  if (!hereWord.empty()) state.HereWord = std::move(hereWord);
  return code;
}
