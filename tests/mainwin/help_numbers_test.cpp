// Every help number the editor opens leads to a shipped help page that has the number's anchor.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/session_options.h"
#include "mainwin/about_box.h"
#include "mainwin/clipboard_viewer.h"
#include "mainwin/file_dialog_model.h"
#include "mainwin/help_pages.h"
#include "mainwin/toolbar.h"

namespace {

// The language dialog's Help button, which has no constant of its own yet.
constexpr int kLanguageDialogHelp = 590;

// Gathers the numbers from the constants, toolbar sections, about links and file dialogs
// themselves, so a control added to one of those lists is checked without a change here. The set
// folds numbers that several controls share into one check.
std::set<int> HelpNumbers() {
  std::set<int> numbers{kHelpGettingStarted, kHelpEditing, kHelpUsingHelp, kClipboardViewerHelp,
                        kLanguageDialogHelp};
  // A control with help number 0 has no help of its own and is left out.
  for (const auto section : {LeftSectionControls(), HtmlPanelControls(), CodePanelControls(),
                             RightSectionControls(), FunctionBarControls()})
    for (const ToolbarControl& control : section)
      if (control.HelpNumber != 0) numbers.insert(control.HelpNumber);
  for (const AboutLink& link : kAboutLinks)
    numbers.insert(link.HelpContext);
  for (const FileDialogMode mode :
       {FileDialogMode::Open, FileDialogMode::SaveAs, FileDialogMode::SaveAsHtml,
        FileDialogMode::Delete, FileDialogMode::Rename})
    numbers.insert(NewFileDialog(mode, "/tmp/a.txt").HelpNumber);
  return numbers;
}

// A file that cannot be opened reads as an empty string, which both tests rely on to notice a
// missing page.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HelpNumbers, EachOpensAShippedPageAtItsAnchor) {
  // HelpPageFor depends on the program folder in the global Session, so the whole session is
  // copied and put back at the end. The checks in between are EXPECTs, which do not leave the test
  // early and skip that step.
  const SessionOptions saved = Session;
  Session.ProgramFolder = std::string(QV_DATA_DIR) + "/";
  const std::string contents = Session.ProgramFolder + "qmhelp/shelp0.htm";
  for (const int number : HelpNumbers()) {
    const std::string target = HelpPageFor(number);
    const std::string page = target.substr(0, target.find('#'));
    // Landing on the contents page counts as a failure, since it means the number led to no topic.
    EXPECT_NE(page, contents) << "help number " << number << " has no page of its own";
    const std::string text = ReadAll(page);
    EXPECT_NE(text.find("<h1>"), std::string::npos) << page << " for help number " << number;
    // Multiples of 100 stand for a whole page and need no anchor. A number such as 590 needs
    // id="590" in the page text.
    if (number % 100 != 0) {
      EXPECT_NE(text.find("id=\"" + std::to_string(number) + "\""), std::string::npos)
          << page << " has no anchor for help number " << number;
    }
  }
  Session = saved;
}

TEST(HelpNumbers, TheContentsLinksOnlyToPagesThatExist) {
  const std::string folder = std::string(QV_DATA_DIR) + "/qmhelp/";
  const std::string contents = ReadAll(folder + "shelp0.htm");
  // An empty contents page has no links, so the loop below would pass without checking one.
  ASSERT_FALSE(contents.empty());
  for (size_t at = contents.find("href=\""); at != std::string::npos;
       at = contents.find("href=\"", at + 1)) {
    // Skips the six characters of href=" to reach the target, which runs to the closing quote.
    const size_t start = at + 6;
    std::string target = contents.substr(start, contents.find('"', start) - start);
    target = target.substr(0, target.find('#'));
    EXPECT_FALSE(ReadAll(folder + target).empty()) << "the contents link " << target;
  }
}

} // namespace
