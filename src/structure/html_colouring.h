// The colouring pass of an HTML page: tags, attributes, comments and scripts become colour notes.
#pragma once

#include "core/file_rec.h"
#include "structure/html_scheme.h"

// Replaces the colour notes of every line of file with those of a fresh pass in scheme; the
// text is left as it is. A line's tree note, when it has one, stays first.
void ColourHtmlFile(FileRec& file, const HtmlScheme& scheme);
// Drops every colour note of file (plain colouring).
void ClearHtmlColours(FileRec& file);
