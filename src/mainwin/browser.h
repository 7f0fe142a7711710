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
// The desktop's default opener, else the first of a few common browsers, found in the folders of
// searchPath (a PATH value); empty when none is installed.
std::string DefaultBrowserProgram(const std::string& searchPath);
// The browser check of the first start: takes the default opener when no usable browser is
// chosen, asks only when none is installed, and remembers a refusal so that later starts ask no
// more (help and page preview still ask).
void CheckBrowserAtStart(const std::string& searchPath);
// Whether the user refused to choose a browser at an earlier start.
bool BrowserDeclined();
// Starts the browser on the page without waiting; false when no browser could be started.
bool LaunchPage(const std::string& page);
