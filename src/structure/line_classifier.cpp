// Sorts the lines of a treeing pass into statements, spacers and continuations.
#include "structure/line_classifier.h"

#include <cctype>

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

// The exception list holds keywords; case is ignored as the languages that use it ignore it.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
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

} // namespace

TreeLanguage::TreeLanguage(const LanguageDef& def)
    : ContColumn(LeadingNumber(def.ContColumn)), Terminator(def.Terminator),
      Singles(def.Singles.substr(0, kListPrefix)), CommentColumn(LeadingNumber(def.CommentColumn)),
      CommentStart(def.CommentStart), CommentEnd(def.CommentEnd),
      ContStart(def.ContStart.substr(0, kListPrefix)), ContEnd(def.ContEnd.substr(0, kListPrefix)) {
  CommentEnd.erase(0, CommentEnd.find_first_not_of(' ') == std::string::npos
                          ? CommentEnd.size()
                          : CommentEnd.find_first_not_of(' '));
}

bool LineClassifier::EndsWith(const LineRec* line, int last, const std::string& tail) const {
  const int size = static_cast<int>(tail.size());
  if (size == 0 || size > last) return false;
  return TextOf(line).substr(last - size, size) == tail;
}

LineClass LineClassifier::Classify(const LineRec* line, int indent) {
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
