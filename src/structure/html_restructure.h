// Restructuring an HTML page: every tag on a line of its own, text wrapped, each line indented
// by the nesting depth of the elements around it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FileRec;

// The restructured text of the page held in lines (untreed): header first, step columns of
// indentation per level.
std::vector<std::string> RestructureHtml(const std::vector<std::string>& lines, int step,
                                         std::string_view header);

// The restructured text of the page in file, read untreed (tree characters as blanks).
std::vector<std::string> RestructureHtmlPage(const FileRec& file, int step,
                                             std::string_view header);

// Puts page (1 to 65,535 lines of at most 255 characters) in place of every line of file,
// with the cursor on the first line.
void ReplaceAllLines(FileRec& file, const std::vector<std::string>& page);
