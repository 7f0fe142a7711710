// Collecting the script code of a page: its script blocks, the code of its event attributes, or
// plain lines, then copied or re-indented.
#pragma once

#include <string>
#include <vector>

#include "structure/script_indent.h"

struct LineRec;
struct HtmlPageMarks;

// The parts of script blocks on lines firstLine..lastLine (numbered from 1), one per line.
std::vector<std::string> ScriptBlockLines(const HtmlPageMarks& marks, int firstLine, int lastLine);

// The code of every event attribute ("on..."), each preceded by a comment line naming its tag,
// the attribute, its line and column, and the whole preceded by header. The code is the value
// in double quotes (single-quoted strings inside it copied whole), line by line; its last line
// ends with ";" unless it already ends with ";" or "}".
std::vector<std::string> EventCodeLines(const HtmlPageMarks& marks, const std::string& header);

// The text of lines first..last.
std::vector<std::string> PlainLines(const LineRec* first, const LineRec* last);

// One range of code into out: copied as it is (a line over 255 characters continued on the next),
// or re-indented (counting script blocks).
void ProcessScript(const std::vector<std::string>& lines, bool restructure,
                   const ScriptIndentOptions& options, std::vector<std::string>& out,
                   ScriptCounts& counts);
