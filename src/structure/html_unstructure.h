// Unstructuring an HTML page: every line's indentation goes, its text moves to column 1.
#pragma once

struct FileRec;

// Takes the blanks and tree characters off the start of every line of file (an untreed file
// has none of the latter; a tree left outside a treed block goes with the blanks).
void RemoveIndentation(FileRec& file);
