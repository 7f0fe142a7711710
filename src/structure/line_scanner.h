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
  // The special characters of one 16-character chunk of a line, as a bit mask.
  struct Chunk {
    int Start = 0;
    uint32_t Mask = 0;
  };
  uint32_t SpecialMask(const uint8_t* text, int col) const;
  // The column of the next character at or after col that may start a comment, string, bracket
  // or here-document; length + 1 when there is none.
  int NextSpecial(const uint8_t* text, int length, int col, Chunk& chunk) const;
  int MatchComment(const uint8_t* text, int length, int col) const;
  bool MatchHereDoc(const uint8_t* text, int length, int& col, std::string& word) const;

  // What a character may be, as bits; plain code characters are 0.
  enum : uint8_t {
    kPlain = 0,
    kBlank = 1, // a blank or a tree character
    kCommentFirst = 2,
    kQuote = 4,
    kOpen = 8,
    kClose = 16,
    kApostrophe = 32,
    kHereFirst = 64,
  };

  const LanguageSyntax& syntax_;
  std::array<uint8_t, 256> kinds_{};
  // The characters whose kind is more than blank, each repeated over a chunk's width.
  alignas(16) std::array<std::array<uint8_t, 16>, 24> specials_{};
  size_t specialCount_ = 0;
};
