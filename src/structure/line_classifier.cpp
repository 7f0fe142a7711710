// Sorts the lines of a treeing pass into statements, spacers and continuations.
#include "structure/line_classifier.h"

#include <algorithm>
#include <cctype>

#include "core/ignoring_case.h"
#include "core/line_rec.h"
#include "structure/language_def.h"
#include "structure/tree_chars.h"

namespace {

constexpr size_t kListPrefix = 20;
constexpr size_t kPendingMax = 10;

int LeadingNumber(const std::string& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool IsBlankAt(const LineRec* line, int col) {
  const uint8_t c = CharAt(line, col);
  return c == ' ' || IsTreeChar(c);
}

bool IsWordChar(uint8_t c) {
  return std::isalnum(c) != 0 || c == '_';
}
uint8_t CloserOf(char open) {
  return open == '(' ? ')' : open == '[' ? ']' : '}';
}

bool IsListGap(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The statement word of a line is the word that starts at its indent column (letters, digits
// and '_'), or the single character there when it starts no word.
std::string StatementWord(const LineRec* line, int indent) {
  int end = indent;
  while (end <= Length(line) && IsWordChar(CharAt(line, end)))
    ++end;
  if (end == indent) end = indent + 1;
  return std::string(TextOf(line).substr(indent - 1, end - indent));
}

// Where the word stands in the list as a whole word: 1 followed by a blank, 0 not found,
// -1 found only without a blank after it (the end of the 20 characters).
int FindInList(const std::string& list, const std::string& word) {
  int found = 0;
  for (size_t at = 0; at + word.size() <= list.size(); ++at) {
    if (at > 0 && !IsListGap(list[at - 1])) continue;
    if (!SameIgnoringCase(std::string_view(list).substr(at, word.size()), word)) continue;
    const size_t after = at + word.size();
    if (after < list.size() && IsListGap(list[after])) return 1;
    if (after == list.size()) found = -1;
  }
  return found;
}

bool InWords(const std::vector<std::string>& words, std::string_view word) {
  for (const std::string& w : words)
    if (SameIgnoringCase(w, word)) return true;
  return false;
}

// The word that ends at column last, or nothing when no word ends there.
std::string_view LastWord(const LineRec* line, int last) {
  int start = last;
  while (start > 1 && IsWordChar(CharAt(line, start - 1)))
    --start;
  if (last < 1 || !IsWordChar(CharAt(line, last))) return {};
  return TextOf(line).substr(start - 1, last - start + 1);
}

} // namespace

TreeLanguage::TreeLanguage(const LanguageDef& def)
    : ContColumn(LeadingNumber(def.ContColumn)), Terminator(def.Terminator),
      Singles(def.Singles.substr(0, kListPrefix)), CommentColumn(LeadingNumber(def.CommentColumn)),
      CommentStart(def.CommentStart), CommentEnd(def.CommentEnd),
      ContStart(def.ContStart.substr(0, kListPrefix)), ContEnd(def.ContEnd.substr(0, kListPrefix)) {
  CommentEnd.erase(0, CommentEnd.find_first_not_of(' ') == std::string::npos
                          ? CommentEnd.size()
                          : CommentEnd.find_first_not_of(' '));
  for (char c : ContEnd)
    ContEndChar[static_cast<uint8_t>(c)] = true;
  Syntax = ParseSyntax(def.Syntax);
  for (char c : Syntax.ContBrackets)
    ContBracket[static_cast<uint8_t>(c)] = true;
  if (!Syntax.Scanned) return;
  if (CommentColumn == 0 && !CommentStart.empty())
    Syntax.Comments.push_back({CommentStart, CommentEnd, false});
  // "--[[" must be tried before "--", and three quotes before one.
  std::stable_sort(
      Syntax.Comments.begin(), Syntax.Comments.end(),
      [](const CommentForm& a, const CommentForm& b) { return a.Start.size() > b.Start.size(); });
  if (!Syntax.QuotesGiven && def.QuoteChar != ' ') Syntax.Quotes = std::string(1, def.QuoteChar);
}

bool LineClassifier::EndsWith(const LineRec* line, int last, const std::string& tail) const {
  const int size = static_cast<int>(tail.size());
  if (size == 0 || size > last) return false;
  return TextOf(line).substr(last - size, size) == tail;
}

LineClass LineClassifier::ClassifyFirstLayout(const LineRec* line, int indent) {
  if (indent == 0) return kClassSpacer;
  int last = Length(line);
  while (last > 0 && (CharAt(line, last) == ' ' || IsTrailingDrawChar(CharAt(line, last))))
    --last;
  if (inComment_) {
    if (lang_.CommentEnd.empty() || EndsWith(line, last, lang_.CommentEnd)) inComment_ = false;
    return kClassSpacer;
  }

  LineClass cls = kClassStatement;
  const uint8_t c = CharAt(line, indent);
  if (c == 1 || c == 2 || c == 14) {
    cls = kClassContinuation;
  } else if (c == kTreeStop) {
    cls = kClassDeeper;
  } else if (lang_.CommentColumn == 0) {
    const size_t at =
        lang_.CommentStart.empty() ? std::string::npos : TextOf(line).find(lang_.CommentStart);
    if (at != std::string::npos) {
      if (static_cast<int>(at) + 1 <= indent) cls = kClassSpacer;
      inComment_ = !lang_.CommentEnd.empty() && !EndsWith(line, last, lang_.CommentEnd);
    }
  } else if (!lang_.CommentStart.empty() && lang_.CommentColumn <= Length(line) &&
             CharAt(line, lang_.CommentColumn) == static_cast<uint8_t>(lang_.CommentStart[0])) {
    cls = kClassSpacer;
  }

  if (cls == kClassStatement) {
    if (contNext_) {
      cls = kClassContinuation;
    } else if (lang_.ContColumn > 0) {
      if (lang_.ContColumn <= Length(line) && !IsBlankAt(line, lang_.ContColumn))
        cls = kClassContinuation;
    } else if (!lang_.ContStart.empty() &&
               lang_.ContStart.find(static_cast<char>(c)) != std::string::npos) {
      cls = kClassContinuation;
    }
  }
  if (cls == kClassSpacer) return cls;

  if (lang_.Terminator != ' ') ApplyTerminator(line, indent, last, cls);
  if (pending_.empty())
    contNext_ = !lang_.ContEnd.empty() &&
                lang_.ContEnd.find(static_cast<char>(CharAt(line, last))) != std::string::npos;
  return cls;
}

void LineClassifier::ApplyTerminator(const LineRec* line, int indent, int last, LineClass& cls) {
  if (!pending_.empty() && pending_.back() == 'u') cls = kClassContinuation;
  if (CharAt(line, last) == static_cast<uint8_t>(lang_.Terminator)) {
    if (!pending_.empty()) pending_.pop_back();
    return;
  }
  if (!pending_.empty() && pending_.back() != 't') return;
  const int found = FindInList(lang_.Singles, StatementWord(line, indent));
  if (found == 1) {
    if (pending_.size() < kPendingMax) pending_.push_back('t');
  } else if (found == 0 && pending_.empty()) {
    pending_.push_back('u');
  }
}

// A definition with further rules: the line's code is scanned, so that comments and strings are
// told apart wherever they stand, block comments end where their end stands, brackets left open
// continue the statement, and directives and here-documents keep out of the tree.
LineClass LineClassifier::ClassifyScanned(const LineRec* line, int indent) {
  if (!scan_.HereWord.empty()) {
    if (indent == 0) return kClassSpacer;
    int last = Length(line);
    while (last > indent && CharAt(line, last) == ' ')
      --last;
    if (TextOf(line).substr(indent - 1, last - indent + 1) == scan_.HereWord)
      scan_.HereWord.clear();
    return kClassContinuation;
  }
  if (indent == 0) {
    directiveNext_ = false;
    return kClassSpacer;
  }
  const uint8_t* text = line->Text;
  const int length = Length(line);
  const std::string& prefix = lang_.Syntax.Directive;
  const bool directive =
      directiveNext_ ||
      (scan_.OpenComment < 0 && !prefix.empty() &&
       CharAt(line, indent) == static_cast<uint8_t>(prefix[0]) &&
       (prefix.size() == 1 || TextOf(line).substr(indent - 1, prefix.size()) == prefix));
  if (!directive && scan_.OpenComment < 0 && !scanner_.CommentAt(text, length, indent))
    DropStrayBrackets(line, indent);
  LineClass cls = kClassStatement;
  const uint8_t c = CharAt(line, indent);
  if (c == 1 || c == 2 || c == 14) {
    cls = kClassContinuation;
  } else if (c == kTreeStop) {
    cls = kClassDeeper;
  } else if (contNext_ || InsideBrackets() ||
             (!lang_.Syntax.ContWords.empty() &&
              InWords(lang_.Syntax.ContWords, StatementWord(line, indent)))) {
    cls = kClassContinuation;
  } else if (lang_.ContColumn > 0) {
    if (lang_.ContColumn <= length && !IsBlankAt(line, lang_.ContColumn)) cls = kClassContinuation;
  } else if (!lang_.ContStart.empty() &&
             lang_.ContStart.find(static_cast<char>(c)) != std::string::npos) {
    cls = kClassContinuation;
  }
  // Brackets belong to the statement a continuation line continues.
  const int owner = cls == kClassStatement ? indent : statementIndent_;
  // A line that starts inside a block comment is a spacer, as in the first layout, even when
  // code follows where the comment closes: its indent is the comment's.
  const bool inComment = scan_.OpenComment >= 0;
  const LineCode code = scanner_.Scan(text, length, indent, owner, !directive, scan_);
  if (directive) {
    directiveNext_ = code.HasCode && CharAt(line, code.LastCode) == '\\';
    return kClassSpacer;
  }
  if (!code.HasCode) return kClassSpacer;
  if (inComment) {
    // What follows the comment's end still says whether the statement runs on: the "`;" that
    // closes a template over several lines ends it.
    if (pending_.empty()) contNext_ = EndsContinued(line, code.LastCode);
    return kClassSpacer;
  }
  if (lang_.CommentColumn > 0 && !lang_.CommentStart.empty() && lang_.CommentColumn <= length &&
      CharAt(line, lang_.CommentColumn) == static_cast<uint8_t>(lang_.CommentStart[0]))
    return kClassSpacer;
  if (cls == kClassStatement) statementIndent_ = indent;
  if (lang_.Terminator != ' ') ApplyBlockWords(line, indent, code.LastCode, cls);
  if (pending_.empty()) contNext_ = EndsContinued(line, code.LastCode);
  return cls;
}

// Inside an open bracket of the continuing kinds, or one that had more on its line: a '{' that
// ends its line opens a block of statements, one followed by more is a list that runs on.
inline bool LineClassifier::InsideBrackets() const {
  if (scan_.Brackets.empty()) return false;
  const ScanState::Bracket& inner = scan_.Brackets.back();
  return !inner.EndsLine || lang_.ContBracket[static_cast<uint8_t>(inner.Open)];
}

// Brackets opened on lines indented at least as deep as this one, which does not close them,
// were stray: a statement that runs on is indented deeper than where it began.
inline void LineClassifier::DropStrayBrackets(const LineRec* line, int indent) {
  const uint8_t c = CharAt(line, indent);
  const bool closes = c == ')' || c == ']' || c == '}';
  // A line that opens with the closer of the innermost bracket ends that statement, however
  // shallow it stands: "$(cat <<EOF" closed by a ")" in column 1 below the here-document.
  if (!scan_.Brackets.empty() && c == CloserOf(scan_.Brackets.back().Open)) return;
  while (!scan_.Brackets.empty()) {
    const int opened = scan_.Brackets.back().Indent;
    if (opened < indent || (opened == indent && closes)) break;
    scan_.Brackets.pop_back();
  }
}

inline bool LineClassifier::EndsContinued(const LineRec* line, int last) const {
  if (last == 0) return false;
  if (lang_.ContEndChar[CharAt(line, last)]) return true;
  // A doubled operator is another operator: "++" does not end like "+".
  for (const std::string& ending : lang_.Syntax.ContEndings) {
    const int before = last - static_cast<int>(ending.size());
    if (EndsWith(line, last, ending) &&
        (before < 1 || CharAt(line, before) != static_cast<uint8_t>(ending[0])))
      return true;
  }
  return false;
}

// The terminator rules with block words: a line that starts or ends with one opens a block, so
// the statements under it are nodes; one that starts with one also ends an unfinished statement
// above it. Any other line that is not terminated leaves its statement unfinished.
void LineClassifier::ApplyBlockWords(const LineRec* line, int indent, int last, LineClass& cls) {
  const std::vector<std::string>& words = lang_.Syntax.BlockWords;
  const std::string first = StatementWord(line, indent);
  const bool firstOpens = InWords(words, first);
  const std::string_view lastWord = LastWord(line, last);
  const bool lastOpens = InWords(words, lastWord) || InWords(lang_.Syntax.EndBlockWords, lastWord);
  const auto unfinished = [this] { return !pending_.empty() && pending_.back() == 'u'; };
  const auto push = [this](char mark) {
    if (pending_.size() < kPendingMax) pending_.push_back(mark);
  };
  if (firstOpens && unfinished()) pending_.pop_back();
  if (unfinished()) cls = kClassContinuation;
  if (last > 0 && CharAt(line, last) == static_cast<uint8_t>(lang_.Terminator)) {
    if (!pending_.empty()) pending_.pop_back();
    return;
  }
  if (firstOpens || lastOpens) {
    if (unfinished()) pending_.pop_back();
    push('t');
    return;
  }
  if (unfinished()) return;
  const int found = FindInList(lang_.Singles, first);
  if (found == 1)
    push('t');
  else if (found == 0)
    push('u');
}
