// The help system: a context number names a page of the program folder's "qmhelp" folder.
#pragma once

#include <string>

// The page for a context: qmhelp/qv<context div 100>00.htm, with "#" and the context as its
// anchor unless the context is a whole hundred; qmhelp/shelp0.htm when that page is missing.
std::string HelpPageFor(int context);
// Shows the help page in the browser; a context below 100 has none (message 32).
void FormHelp(int context);
