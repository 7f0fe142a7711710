// Sorts the lines of a treeing pass into statements, spacers and continuations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct LanguageDef;
struct LineRec;

enum LineClass : uint8_t {
  kClassStatement = 0,    // a tree node
  kClassSpacer = 1,       // blank, comment, or inside a multi-line comment
  kClassContinuation = 2, // takes the level of the statement above
  kClassDeeper = 3,       // first non-blank character is 255: one level below the statement above
};

// The fields of a language definition that treeing reads, in the form it reads them.
struct TreeLanguage {
  explicit TreeLanguage(const LanguageDef& def);
  int ContColumn = 0;
  char Terminator = ' ';
  std::string Singles; // first 20 characters
  int CommentColumn = 0;
  std::string CommentStart;
  std::string CommentEnd; // leading blanks removed
  std::string ContStart;  // first 20 characters
  std::string ContEnd;    // first 20 characters
};

// Classifies the lines of one pass in order; it carries the comment and continuation state from
// line to line, so a pass uses one classifier from its first line to its last.
class LineClassifier {
public:
  explicit LineClassifier(const TreeLanguage& language) : lang_(language) {}
  // indent is the line's first non-blank column (tree characters counted as blanks), 0 if none.
  LineClass Classify(const LineRec* line, int indent);

private:
  bool EndsWith(const LineRec* line, int last, const std::string& tail) const;
  void ApplyTerminator(const LineRec* line, int indent, int last, LineClass& cls);

  const TreeLanguage& lang_;
  bool inComment_ = false;
  bool contNext_ = false;
  std::vector<char> pending_; // multi-line statement marks: 't' single-statement, 'u' unfinished
};
