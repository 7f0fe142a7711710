// Remove Unwanted Spaces: each line's closing ">" moves to the start of the next line, so that
// the line breaks between tags do not show as spaces in a browser.
#pragma once

struct FileRec;

// From the first line holding "<body" (in either case) on, the ">" that ends a line moves to
// the start of the next line that holds text; a line ending in "</html>" keeps its own. Nothing
// happens without a "<body". Answers false, changing nothing, when the lines the moves would
// add take file past the 65,535-line limit.
bool RemoveUnwantedSpaces(FileRec& file);
