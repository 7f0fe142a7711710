// Sorts the lines of a treeing pass into statements, spacers and continuations.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "structure/language_syntax.h"
#include "structure/line_scanner.h"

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
  std::string CommentEnd;              // leading blanks removed
  std::string ContStart;               // first 20 characters
  std::string ContEnd;                 // first 20 characters
  std::array<bool, 256> ContEndChar{}; // the characters of ContEnd
  // The further rules; with any of them lines are scanned, and the comment of the first layout
  // (unless it is a fixed-column one) joins the comment forms.
  LanguageSyntax Syntax;
  std::array<bool, 256> ContBracket{}; // the openers of Syntax.ContBrackets
};

// Classifies the lines of one pass in order; it carries the comment and continuation state from
// line to line, so a pass uses one classifier from its first line to its last.
class LineClassifier {
public:
  explicit LineClassifier(const TreeLanguage& language)
      : lang_(language), scanner_(language.Syntax) {}
  // indent is the line's first non-blank column (tree characters counted as blanks), 0 if none.
  LineClass Classify(const LineRec* line, int indent) {
    return lang_.Syntax.Scanned ? ClassifyScanned(line, indent) : ClassifyFirstLayout(line, indent);
  }

private:
  LineClass ClassifyFirstLayout(const LineRec* line, int indent);
  LineClass ClassifyScanned(const LineRec* line, int indent);
  bool EndsWith(const LineRec* line, int last, const std::string& tail) const;
  void ApplyTerminator(const LineRec* line, int indent, int last, LineClass& cls);
  void ApplyBlockWords(const LineRec* line, int indent, int last, LineClass& cls);
  bool EndsContinued(const LineRec* line, int last) const;
  void DropStrayBrackets(const LineRec* line, int indent);
  bool InsideBrackets() const;

  const TreeLanguage& lang_;
  LineScanner scanner_;
  bool inComment_ = false;
  bool contNext_ = false;
  std::vector<char> pending_; // multi-line statement marks: 't' single-statement, 'u' unfinished
  ScanState scan_;
  bool directiveNext_ = false; // the line above is a directive that ends in '\'
  int statementIndent_ = 0;    // indent of the last statement line
};
