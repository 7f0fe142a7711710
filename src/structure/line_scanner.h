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
  // text[1..length] is the line, blank before column start; owner the indent of its statement.
  // brackets: whether its brackets count (not on directive lines).
  LineCode Scan(const uint8_t* text, int length, int start, int owner, bool brackets,
                ScanState& state) const {
    return byHalves_ ? ScanByHalves(text, length, start, owner, brackets, state)
                     : ScanByProbes(text, length, start, owner, brackets, state);
  }
  // Whether a comment form opens at column col.
  bool CommentAt(const uint8_t* text, int length, int col) const {
    return (kinds_[text[col]] & kCommentFirst) != 0 && MatchComment(text, length, col) >= 0;
  }

private:
  template <bool kByHalves>
  LineCode ScanWith(const uint8_t* text, int length, int start, int owner, bool brackets,
                    ScanState& state) const;
  LineCode ScanByHalves(const uint8_t* text, int length, int start, int owner, bool brackets,
                        ScanState& state) const;
  LineCode ScanByProbes(const uint8_t* text, int length, int start, int owner, bool brackets,
                        ScanState& state) const;
  // The columns from base on that may start a comment, string, bracket or here-document, as bits
  // from bit 0 for base; at most 16.
  template <bool kByHalves> uint32_t ChunkMask(const uint8_t* text, int base, int length) const;
  // Which of the 16 characters from at are special.
  template <bool kByHalves> uint32_t ChunkAt(const uint8_t* at) const;
  // Which of the 16 characters from at are special, by the probes.
  uint32_t ProbeMask(const uint8_t* at) const;
  int MatchComment(const uint8_t* text, int length, int col) const;
  int LastCodeBefore(const uint8_t* text, int from, int end) const;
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
  // The characters whose kind is more than blank, tested a chunk at a time: a character c is one
  // of them when c | Spread[i] == Value[i] for some i < probeCount_ (the others are never set
  // nor read). Two characters that differ in one bit share a probe, so "()", "[{" and "]}" cost
  // one test each.
  struct Probes {
    alignas(16) std::array<std::array<uint8_t, 16>, 24> Spread;
    alignas(16) std::array<std::array<uint8_t, 16>, 24> Value;
  };
  Probes probes_;
  size_t probeCount_ = 0;
  // The same set as two tables of 16 looked up by a character's low and high half: c is special
  // when Low[c & 15] & High[c >> 4] is not 0. They serve when every special character is below
  // 128 and the processor looks up 16 bytes at once.
  struct HalfTables {
    alignas(16) std::array<uint8_t, 16> Low{};
    alignas(16) std::array<uint8_t, 16> High{};
  };
  HalfTables halves_;
  bool byHalves_ = false;
};
