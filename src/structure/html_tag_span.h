// Finding the HTML element around a position from the colour notes of the colouring pass.
#pragma once

#include <cstdint>
#include <string>

struct LineRec;

struct TagSpan {
  LineRec* BeginLine = nullptr;
  int BeginCol = 1;
  LineRec* EndLine = nullptr;
  int EndCol = 1;        // the first column after the span
  std::string TagName;   // lower case; "!" for a comment, empty between tags
  bool Mismatch = false; // an end tag with no start tag: the span is the end tag alone
};

// The element that encloses column col of line: the text between two tags when col lies
// between tags, the script block when it lies in one (scriptAttr is the script notes' attribute),
// the comment, or the element from its start tag to its matching end tag.
TagSpan SpanTagAt(LineRec* line, int col, uint8_t scriptAttr);
