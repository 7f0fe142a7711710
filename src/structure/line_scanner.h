// Scans the code of one line: what lies outside comments and strings, which brackets stay open,
// and where a block comment or a here-document carries on into the lines below.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "structure/language_syntax.h"

// What carries from one line of a pass to the next.
struct ScanState {
  struct Bracket {
    char Open;
    int Indent;           // indent column of the statement that opened it
    int Column = 0;       // where it stands on its line
    bool EndsLine = true; // nothing but comments follows it on its line
  };
  int OpenComment = -1; // the comment form open at the line end, -1 for none
  std::string HereWord; // the word that ends the here-document the next line is in
  std::vector<Bracket> Brackets;
};

// The code of a scanned line.
struct LineCode {
  bool HasCode = false; // something but blanks lies outside comments
  int LastCode = 0;     // column of the last character outside comments
};

class LineScanner {
public:
  explicit LineScanner(const LanguageSyntax& syntax);
  // text[1..length] is the line, owner the indent of its statement. brackets: whether its brackets
  // count (not on directive lines).
  LineCode Scan(const uint8_t* text, int length, int owner, bool brackets, ScanState& state) const;
  // Whether a comment form opens at column col.
  bool CommentAt(const uint8_t* text, int length, int col) const {
    return MatchComment(text, length, col) >= 0;
  }

private:
  int MatchComment(const uint8_t* text, int length, int col) const;
  bool MatchHereDoc(const uint8_t* text, int length, int& col, std::string& word) const;

  const LanguageSyntax& syntax_;
  std::array<bool, 256> special_{}; // characters that may start a comment, string or bracket
};
