// The lines of a data file's whole text.
#pragma once

#include <string_view>
#include <vector>

// The lines of text, each without its line feed or carriage return and line feed; a final line
// break ends the last line rather than starting an empty one.
std::vector<std::string_view> SplitTextLines(std::string_view text);
