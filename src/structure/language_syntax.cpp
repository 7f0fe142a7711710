// The further syntax rules of a language definition, read from its syntax field.
#include "structure/language_syntax.h"

#include <algorithm>

namespace {

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    // A last word has no blank after it, so the search gives npos; the cap at the text size keeps
    // the length and the next start in range.
    const size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

void AddComment(LanguageSyntax& syntax, std::string_view value) {
  CommentForm form;
  if (!value.empty() && value.front() == '^') {
    form.AtLineStart = true;
    value.remove_prefix(1);
  }
  const std::vector<std::string> parts = Words(value);
  // A bare "/m" or "/m^" adds no form, yet ApplyRule still marks the syntax as scanned.
  if (parts.empty()) return;
  form.Start = parts[0];
  if (parts.size() > 1) form.End = parts[1];
  syntax.Comments.push_back(std::move(form));
}

void ApplyRule(LanguageSyntax& syntax, char tag, std::string_view value) {
  switch (tag) {
  case 'm':
    AddComment(syntax, value);
    break;
  case 's':
    // Set even for an empty value, so that "/s" alone stops TreeLanguage from falling back to the
    // definition's quote character.
    syntax.QuotesGiven = true;
    syntax.Quotes = value;
    break;
  case 'p':
    syntax.Directive = value;
    break;
  case 'k':
    // Repeated /k lines add up, as /m and /w lines do, while a later line of another tag replaces
    // the earlier value.
    for (char c : value)
      if (c == '(' || c == '[' || c == '{') syntax.ContBrackets += c;
    break;
  case 'e':
    syntax.ContEndings = Words(value);
    break;
  case 'o':
    syntax.ContWords = Words(value);
    break;
  case 'h':
    syntax.HereDoc = value;
    break;
  case 'w':
    for (std::string& word : Words(value)) {
      // "...AS" is stored as "AS"; a bare "..." has nothing after the dots and stays an ordinary
      // block word.
      if (word.size() > 3 && word.compare(0, 3, "...") == 0)
        syntax.EndBlockWords.push_back(word.substr(3));
      else
        syntax.BlockWords.push_back(std::move(word));
    }
    break;
  default:
    // Returning here skips the Scanned mark, so unknown tags alone leave it false.
    return;
  }
  syntax.Scanned = true;
}

} // namespace

LanguageSyntax ParseSyntax(std::string_view text) {
  LanguageSyntax syntax;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Words does not split at '\r', so one left here would stick to the last word or prefix.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() >= 2 && line[0] == '/') ApplyRule(syntax, line[1], line.substr(2));
  }
  return syntax;
}
