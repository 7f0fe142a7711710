// Forcing the file names that an HTML page refers to into one letter case.
#pragma once

#include "core/file_rec.h"
#include "structure/html_scheme.h"

// Converts the values of the file-reference attributes of the scheme's list (href, src, ...) to
// lower case, or upper case when toUpper; a value beginning with "#" is left alone, and a value
// stops at "#". Reads the attribute-name notes of the colouring pass. The number of values
// converted.
int FixFileNameCase(FileRec& file, const HtmlScheme& scheme, bool toUpper);
