// "HR": the error and statistics report of the active HTML page, in a new edit window.
#include "mainwin/html_report_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/path_parts.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/html_colours.h"
#include "mainwin/open_edit_window.h"
#include "platform/dialogs.h"
#include "structure/html_page_marks.h"
#include "structure/html_report.h"

namespace {

// The whole template; false, after the system's reason is shown, when it cannot be read.
bool ReadTemplate(std::string& text) {
  const std::string path = Session.ProgramFolder + std::string(kReportTemplateFile);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Saved before the message is built, since the string work in between could overwrite errno;
    // when it is 0 the message gives the text for ENOENT.
    const int err = errno;
    TheDialogs().Box(BoxKind::Error, BoxButtons::Ok,
                     "Cannot open " + path + ": " + std::strerror(err != 0 ? err : ENOENT) +
                         ": no report was made");
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  text = bytes.str();
  return true;
}

} // namespace

// The dot is sought in the base name alone, so a dot in a folder name is never taken for the
// extension. For "/a.b/page.htm" keep is 13 - 8 + 4 = 9, which gives "/a.b/page.doc"; a name
// without a dot keeps its full length.
std::string ReportNameFor(const std::string& fileName) {
  const std::string base = BaseName(fileName);
  const size_t dot = base.rfind('.');
  const size_t keep =
      fileName.size() - base.size() + (dot == std::string::npos ? base.size() : dot);
  return fileName.substr(0, keep) + ".doc";
}

// The template is read before the colouring, so an unreadable one ends the command with the page's
// colours untouched.
void HtmlReportCommand(EditWindow& window, bool) {
  if (!NeedHtmlWindow(window)) return;
  std::string templateText;
  if (!ReadTemplate(templateText)) return;
  HtmlMarksCollector collector;
  if (!ColourHtmlWindow(window, &collector)) return;
  // Fetched only after the colouring, which loads the scheme; earlier it would be empty or that of
  // a previous pass.
  const HtmlScheme& scheme = LoadedHtmlScheme();
  collector.Marks.ErrorLines = ErrorLinesOf(window.File, scheme);
  const ReportContext context{BaseName(window.File.FileName),
                              TimeOfDayText() + " on " + Session.SessionDate};
  const std::vector<std::string> report =
      BuildHtmlReport(templateText, window.File, collector.Marks, scheme, context);
  OpenTextWindow(ReportNameFor(window.File.FileName), report);
}
