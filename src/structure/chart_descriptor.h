// The descriptor of a chart activity: the text of its line as the chart's boxes show it.
#pragma once

#include <string>

struct LineRec;

inline constexpr int kListDescriptorWidth = 32;
inline constexpr int kMemoDescriptorWidth = 255;

// The line's text from its indent column, cut to width characters, with blanks and tree
// characters trimmed from both ends; a line without an indent column of its own (a continuation)
// starts at its first word character and gets the prefix "... ".
std::string DescriptorOf(const LineRec* line, int width);
