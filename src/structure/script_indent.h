// Re-indenting JavaScript or VBScript code by its braces and its block keywords.
#pragma once

#include <string>
#include <vector>

struct ScriptCounts {
  int Java = 0; // script start tags whose language begins with "j"
  int VB = 0;   // script start tags with any other language
};

struct ScriptIndentOptions {
  int Step = 1;              // half the tab size, at least 1
  bool SemicolonEnds = true; // only ";" ends a statement, else also the end of its line
};

// Re-indents the lines of one range into out, followed by an empty line: each block keyword
// (function, if, else, while, for, with) starts a line with its condition, "//then" follows an
// if, braces stand on lines of their own, statements run to ";", a statement over several lines
// marks all but its last line " // continued -", comments keep their lines, and HTML tags met
// among the code become comments (script start tags are counted by language). No line of out is
// longer than 255 characters.
void IndentScript(const std::vector<std::string>& lines, const ScriptIndentOptions& options,
                  std::vector<std::string>& out, ScriptCounts& counts);
