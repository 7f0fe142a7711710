// The web browser for help pages and page preview: choosing it and starting it on a page.
#pragma once

#include <string>
#include <vector>

// The program part of a browser command: the longest part before a blank that names an existing
// file (a path may hold blanks), else the text before the first blank.
std::string BrowserProgramOf(const std::string& command);
// Whether the chosen browser's program exists.
bool BrowserExists();
// The arguments the browser gets for a page: the command's parameters split at blanks, every
// "**" replaced by the page. The page stays one argument whatever characters it holds.
std::vector<std::string> BrowserArgumentsFor(const std::string& command, const std::string& page);
// Asks for a browser where needed (required: only when the chosen one is gone). True when a
// usable browser program exists afterwards.
bool SelectBrowser(bool required);
// Starts the browser on the page without waiting; false when no browser could be started.
bool LaunchPage(const std::string& page);
