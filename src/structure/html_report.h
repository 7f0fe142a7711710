// The HTML error and statistics report: a template's lines copied, its directives computed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FileRec;
struct HtmlPageMarks;
struct HtmlScheme;

inline constexpr std::string_view kReportTemplateFile = "html.sdf";

struct ReportContext {
  std::string FileName; // stands for "####.###"
  std::string When;     // stands for "##/##/####": the time, " on " and the date
};

// The report lines for the page in file, coloured in scheme with marks, from the whole text of
// the template: its lines from the third on, up to one that begins with "..".
std::vector<std::string> BuildHtmlReport(std::string_view templateText, const FileRec& file,
                                         const HtmlPageMarks& marks, const HtmlScheme& scheme,
                                         const ReportContext& context);
