// Scans the code of one line for comments, strings, brackets and here-documents.
#include "structure/line_scanner.h"

#include <algorithm>
#include <cctype>
#include <cstring>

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
  for (const CommentForm& form : syntax.Comments)
    special_[static_cast<uint8_t>(form.Start[0])] = true;
  for (char quote : syntax.Quotes)
    special_[static_cast<uint8_t>(quote)] = true;
  if (!syntax.ContBrackets.empty())
    for (char c : {'(', ')', '[', ']', '{', '}', '\''})
      special_[static_cast<uint8_t>(c)] = true;
  if (!syntax.HereDoc.empty()) special_[static_cast<uint8_t>(syntax.HereDoc[0])] = true;
}

int LineScanner::MatchComment(const uint8_t* text, int length, int col) const {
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
  while (col <= length) {
    const uint8_t c = text[col];
    if (!special_[c]) {
      if (c != ' ' && !IsTreeChar(c)) {
        code.HasCode = true;
        code.LastCode = col;
      }
      ++col;
      continue;
    }
    const int form = MatchComment(text, length, col);
    if (form >= 0) {
      const CommentForm& comment = syntax_.Comments[form];
      if (comment.End.empty()) break;
      const int end = Find(text, length, col + static_cast<int>(comment.Start.size()), comment.End);
      if (end == 0) {
        state.OpenComment = form;
        break;
      }
      col = end + static_cast<int>(comment.End.size());
      continue;
    }
    code.HasCode = true;
    code.LastCode = col;
    if (syntax_.Quotes.find(static_cast<char>(c)) != std::string::npos) {
      const int end = StringEnd(text, length, col);
      if (end == 0) {
        // An unclosed string runs to the line end.
        for (code.LastCode = length; text[code.LastCode] == ' ';)
          --code.LastCode;
        break;
      }
      code.LastCode = end;
      col = end + 1;
      continue;
    }
    // Where the quote does not delimit strings, a character in quotes ('(' or '\'') still is
    // no bracket.
    if (c == '\'') {
      const int close = col + 2 <= length && text[col + 1] == '\\' ? col + 3 : col + 2;
      if (close <= length && text[close] == '\'') {
        code.LastCode = close;
        col = close + 1;
        continue;
      }
    }
    if (!syntax_.HereDoc.empty() && hereWord.empty() && MatchHereDoc(text, length, col, hereWord)) {
      code.LastCode = col - 1;
      continue;
    }
    if (brackets && !syntax_.ContBrackets.empty()) {
      if (c == '(' || c == '[' || c == '{') {
        if (state.Brackets.size() < kBracketsMax)
          state.Brackets.push_back({static_cast<char>(c), owner, col});
      } else if (c == ')' || c == ']' || c == '}') {
        CloseBracket(state.Brackets, c);
        kept = std::min(kept, state.Brackets.size());
      }
    }
    ++col;
  }
  for (size_t i = kept; i < state.Brackets.size(); ++i)
    state.Brackets[i].EndsLine = state.Brackets[i].Column == code.LastCode;
  if (!hereWord.empty()) state.HereWord = std::move(hereWord);
  return code;
}
