// "HR": the error and statistics report of the active HTML page, in a new edit window.
#pragma once

#include <string>

class EditWindow;

// The report window's name: the page's name without its extension, then ".doc".
std::string ReportNameFor(const std::string& fileName);

void HtmlReportCommand(EditWindow& window, bool plain); // "HR"
