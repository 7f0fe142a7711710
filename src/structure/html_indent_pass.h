// The second pass of restructuring an HTML page: indentation by the nesting depth of elements.
#pragma once

#include <string>
#include <vector>

#include "structure/html_split_pass.h"

// Indents the split lines step columns for each element around them, walking from the last line
// up: an end tag opens its element, so it stands at the depth of the element's content, and the
// matching start tag closes it. A start tag without an end tag changes nothing. Script code moves
// as a whole under its tag, keeping its own indentation. Continuation lines are joined back to
// the line above where the result stays within 254 characters; one that cannot be gets the
// long-tag warning above it. No line passes 255 characters.
std::vector<std::string> IndentHtml(std::vector<PageLine>& lines, int step);
