// The session's colour name list and HTML character table, read from the program folder at start.
#pragma once

#include <vector>

#include "mainwin/colour_names.h"
#include "mainwin/html_char_table.h"

// Reads both files from the program folder; a file that cannot be read whole is named in one
// warning box, and the session goes on with what could be read.
void LoadLookupTables();

const std::vector<ColourName>& ColourNames();
const std::vector<HtmlCharEntry>& HtmlChars();
