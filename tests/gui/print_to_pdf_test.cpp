// Printing a listing through the print dialog to a PDF file: the text, the tree's box characters
// and the page breaks come out in the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "gui/shown_window.h"
#include "mainwin/main_menu.h"
#include "mainwin/session_start.h"
#include "platform/printer.h"
#include "qt/main_frame.h"
#include "qt/qt_printer.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// The text pdftotext reads from the file, pages parted by form feeds.
std::string PdfText(const std::string& pdf) {
  const std::string command = "pdftotext -layout -enc UTF-8 '" + pdf + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  if (!pipe) return text;
  char buffer[4096];
  for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    text.append(buffer, got);
  return text;
}

class PrintToPdf : public testing::Test {
protected:
  void SetUp() override {
    scratch.CopyLookupTables();
    StartSession((scratch.Path / "quorvane").string());
    InstallPrinter(&printer);
  }
  void TearDown() override {
    InstallPrinter(nullptr);
    EndSession();
  }
  ScratchFolder scratch;
  CapturedDialogs dialogs;
  const std::string pdf = (scratch.Path / "listing.pdf").string();
  QtPrinter printer{pdf};
};

TEST_F(PrintToPdf, ATreedListingPrintsBoxCharactersOnItsPages) {
  std::string text = "\xC3\xC4\xC4 main\r\n\xB3  \xC0\xC4 leaf\r\n";
  for (int line = 3; line <= 150; ++line)
    text += "row " + std::to_string(line) + "\r\n";
  const std::string file = scratch.Write("tree.txt", text);
  MainFrame frame;
  ASSERT_TRUE(ShowWindow(frame));
  ASSERT_TRUE(frame.OpenFile(file));
  dialogs.Answer("form:OKBtn");
  RunMenuCode("AP");
  EXPECT_EQ(dialogs.Output(), "form: Print " + file + " -> OKBtn\n");

  const std::string printed = PdfText(pdf);
  EXPECT_NE(printed.find("File " + file + " ("), std::string::npos) << printed;
  // pdftotext's layout keeps the order of the characters, not every run of blanks.
  EXPECT_NE(printed.find("1 :\u251C\u2500\u2500 main"), std::string::npos) << printed;
  EXPECT_NE(printed.find("2 :\u2502"), std::string::npos) << printed;
  EXPECT_NE(printed.find("\u2514\u2500 leaf"), std::string::npos) << printed;
  // The last line lies on a later page than the first.
  const size_t pageBreak = printed.find('\f');
  ASSERT_NE(pageBreak, std::string::npos);
  EXPECT_GT(printed.find("150 :row 150"), pageBreak);
}

TEST_F(PrintToPdf, APdfThatCannotBeWrittenIsReportedAndLeavesNoFile) {
  const std::string file = scratch.Write("a.txt", "alpha\r\n");
  QtPrinter locked((scratch.Path / "no-such-folder" / "out.pdf").string());
  InstallPrinter(&locked);
  MainFrame frame;
  ASSERT_TRUE(ShowWindow(frame));
  ASSERT_TRUE(frame.OpenFile(file));
  dialogs.Answer("form:OKBtn");
  RunMenuCode("AP");
  EXPECT_EQ(dialogs.Output(),
            "form: Print " + file +
                " -> OKBtn\nmessage: I/O error: the listing could not be written to the printer\n");
  EXPECT_FALSE(std::filesystem::exists(scratch.Path / "no-such-folder"));
}

} // namespace
