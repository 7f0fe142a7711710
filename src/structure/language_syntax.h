// The further syntax rules of a language definition: what the first layout of a definition file
// cannot say about comments, strings, directives and statements that run over several lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A comment form: Start up to End, or up to the line end when End is empty. AtLineStart forms
// open only in column 1 (written with a leading '^').
struct CommentForm {
  std::string Start;
  std::string End;
  bool AtLineStart = false;
};

// The rules, one a line in the definition's syntax field, each a tag and its value:
//   /m<start> [<end>]  a further comment form; "/m(* *)", "/m//", "/m^=begin =end"
//   /s<quotes>         the characters that delimit strings (the quote character when absent)
//   /p<prefix>         lines starting with it are directives: spacers, like comments, and so
//                      are their continuation lines ending in '\'
//   /k<openers>        an unclosed '(', '[' or '{' of this list continues the statement
//   /e<endings>        blank-separated line endings that continue the statement, e.g. "&& ||"
//   /o<words>          blank-separated words that, first on a line, continue the statement
//                      above ("or and")
//   /h<opener>         here-documents: <opener>WORD makes the lines up to WORD continuations
//   /w<words>          blank-separated words that open a block as the first or last word of
//                      a line, for languages that end statements with the terminator; one
//                      written "...AS" opens only as the last word
// Lines that hold no known tag are ignored.
struct LanguageSyntax {
  bool Scanned = false; // any rule given: lines are scanned for comments, strings and brackets
  std::vector<CommentForm> Comments; // in the order given
  bool QuotesGiven = false;
  std::string Quotes;
  std::string Directive;
  std::string ContBrackets;
  std::vector<std::string> ContEndings;
  std::vector<std::string> ContWords;
  std::string HereDoc;
  std::vector<std::string> BlockWords;
  std::vector<std::string> EndBlockWords; // the "..." words of /w, without the dots
};

// Reads the syntax field of a definition file; lines end in "\r\n" or "\n".
LanguageSyntax ParseSyntax(std::string_view text);
