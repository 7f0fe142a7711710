// The help system: a context number names a page of the program folder's "qmhelp" folder.
#pragma once

#include <string>

// The page for a context: qmhelp/qv<context div 100>00.htm, with "#" and the context as its
// anchor unless the context is a whole hundred; qmhelp/shelp0.htm when that page is missing.
std::string HelpPageFor(int context);
// Shows the help page in the browser; a context below 100 has none (message 32).
void FormHelp(int context);

// The help contexts the help commands open.
inline constexpr int kHelpGettingStarted = 100;
inline constexpr int kHelpEditing = 200;
inline constexpr int kHelpUsingHelp = 810;
// Shows the contents page, qmhelp/shelp0.htm.
void ShowHelpContents();
// Binds the help keys and menu entries: F1 the editing page, Shift+F1 the contents and Ctrl+F1
// the getting-started page.
void InstallHelpCommands();
