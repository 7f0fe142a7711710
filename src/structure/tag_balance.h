// The tag balance check of the HTML report: start and end tags matched from the page's end.
#pragma once

#include <string>
#include <vector>

struct HtmlPageMarks;
struct HtmlScheme;

// Writes the check's four parts (unmatched end tags inside elements, start tags without end
// tags, end tags without start tags, end tags of tags whose end tag is optional) to out, after
// heading. Paired tags are those of the scheme's paired table.
void WriteTagBalance(const HtmlPageMarks& marks, const HtmlScheme& scheme,
                     const std::string& heading, std::vector<std::string>& out);
