// Test helpers: what a browser reads of an HTML page, for comparing pages that differ only in
// blanks and line breaks.
#pragma once

#include <string>
#include <vector>

// The tags (each blank run inside one made a single blank) and the words of text of the page's
// lines, in order; a line break counts as a blank.
inline std::vector<std::string> PageTokens(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + ' ';
  std::vector<std::string> tokens;
  std::string token;
  bool inTag = false;
  const auto flush = [&] {
    if (!token.empty()) tokens.push_back(token);
    token.clear();
  };
  for (char c : text) {
    if (!inTag && c == '<') {
      flush();
      inTag = true;
    }
    if (c == ' ') {
      if (!inTag) {
        flush();
        continue;
      }
      if (token.back() == ' ') continue;
    }
    token += c;
    if (inTag && c == '>') {
      flush();
      inTag = false;
    }
  }
  flush();
  return tokens;
}

// Every character of the lines that is not a blank, in order.
inline std::string NonBlankText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    for (char c : line)
      if (c != ' ') text += c;
  return text;
}
