// The search engine of find and replace: a pattern looked for line by line, either way.
#pragma once

#include <string>
#include <string_view>

struct LineRec;

struct FindSettings {
  bool MatchCase = false; // else the pattern and each line are compared upper-cased
  bool Backwards = false;
  bool WholeWords = false; // a hit must be bounded by delimiters (or the line's ends)
};

struct FindHit {
  LineRec* Line = nullptr; // none: no hit
  int Col = 0;
  int LinesStepped = 0; // lines walked from the start line to the hit's line
};

// The 39 characters that bound a whole word.
bool IsWordDelimiter(unsigned char c);
// The pattern as the engine compares it: upper-cased unless the case must match.
std::string SearchPattern(std::string_view text, bool matchCase);
// The first hit from line at startCol: forwards on that line from startCol and on every later line
// from column 1; backwards on that line from startCol and on every earlier line from its end. A
// line is examined only when the start column lies within it. pattern is SearchPattern's; an empty
// pattern finds nothing.
FindHit FindFrom(LineRec* line, int startCol, std::string_view pattern,
                 const FindSettings& settings);
