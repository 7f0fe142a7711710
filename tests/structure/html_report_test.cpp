// The HTML report's template directives and section layout over a coloured page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/file_rec.h"
#include "core/line_store.h"
#include "structure/html_page_marks.h"
#include "structure/html_report.h"
#include "structure/html_scheme.h"
#include "structure/script_extract.h"
#include "support/file_text.h"

namespace {

// Runs a page through marking and report building and compares the resulting lines with literal
// text. SetUp reads the scheme from the data directory and prepares File; Report then fills File,
// stores the marks in Marks and builds the report from a template. Marks outlives the call, so a
// test can go on to extract script or event code from the same page. TearDown releases the lines
// held by File.
class HtmlReport : public testing::Test {
protected:
  void SetUp() override {
    // Binary mode passes the line ends to the loader exactly as they are stored.
    std::ifstream in(std::string(QV_DATA_DIR) + "/htm.srf", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string problem;
    // A failed load is fatal here, so the test body does not run with a half-filled scheme.
    ASSERT_TRUE(LoadHtmlScheme(text.str(), 1, Scheme, problem)) << problem;
    InitFileRec(File);
  }
  void TearDown() override { FreeAllLines(File); }

  // The report of page for the template lines (the two unused lines are added in front).
  std::vector<std::string> Report(const std::vector<std::string>& page,
                                  const std::vector<std::string>& lines) {
    // A test may call this more than once, so the page is filled in and marked anew before each
    // report.
    FillFile(File, page);
    Marks = ColourAndMarkHtmlFile(File, Scheme);
    std::string text = "title\r\nunused\r\n";
    for (const std::string& line : lines)
      text += line + "\r\n";
    return BuildHtmlReport(text, File, Marks, Scheme, {"page.htm", "10:11:12 on 01/02/2003"});
  }

  HtmlScheme Scheme;
  FileRec File;
  HtmlPageMarks Marks;
};

using Lines = std::vector<std::string>;

TEST_F(HtmlReport, TextLinesTakeTheFileNameAndTimeDirectivesTheirSections) {
  EXPECT_EQ(Report({"<p>a</p>", "<br>"},
                   {"Report ####.### at ##/##/####", "", ">f", ">x", ">", "..", ">f"}),
            (Lines{"Report page.htm at 10:11:12 on 01/02/2003", "", "2 lines;  16 bytes", "????x",
                   "????"}));
}

TEST_F(HtmlReport, LinksToOneTargetShareAGroupLine) {
  Lines page(40, "text");
  page[2] = "<a href=\"top.html\">up</a>";
  page[39] = "<A HREF=top.html>again</A> <a href=\"\">none</a>";
  page[10] = "<img src=\"x.gif\"> <a name=\"here\">";
  EXPECT_EQ(Report(page, {">href=", "><img src=", "><a name=", ">id="}),
            (Lines{"'href' references", "top.html                          3,   40",
                   "'anchor <img' references", "x.gif                            11",
                   "'anchor <a' references", "here                             11",
                   "'id' references            Nil"}));
}

TEST_F(HtmlReport, TagUsageMarksEndTagsAndUnknownTags) {
  EXPECT_EQ(
      Report({"<p class=x>Hi <blink>there</blink></p>", "<!-- c -->", "<zork>", "</P>"}, {">t"}),
      (Lines{"<! Comment >                      2", "<P>                               4/",
             "<blink>                           1,    1/",
             "<p>                               1,    1/", "<zork> ?                          3"}));
}

TEST_F(HtmlReport, LongGroupsContinueAndLongKeysMoveTheNumbers) {
  Lines page(12, "<b>x</b>");
  // A key of 40 characters is wider than the key column, so its numbers shift right instead of the
  // key being cut.
  const std::string key(40, 'k');
  page[0] = "<a href=\"" + key + "\">";
  page[11] = page[0];
  EXPECT_EQ(Report(page, {">t", ">href="}),
            (Lines{"<a>                               1,   12",
                   "<b>                               2,    2/    3,    3/    4,    4/    5,",
                   "                             5/    6,    6/    7,    7/    8,    8/    9,",
                   "                             9/   10,   10/   11,   11/", "'href' references",
                   key + "            1,   12"}));
}

TEST_F(HtmlReport, SyntaxErrorLinesFormOneGroup) {
  EXPECT_EQ(Report({"<p>fine</p>", "<p \"oops\">x</p>", "<b>ok</b>", "<i =>"}, {">s"}),
            (Lines{" ", "                                  2,    4"}));
  EXPECT_EQ(Report({"<p>fine</p>"}, {">s"}), (Lines{"                           Nil"}));
}

TEST_F(HtmlReport, BalancedPageShowsNilEverywhere) {
  EXPECT_EQ(
      Report({"<html><body>", "<p>a<br>b</p>", "</body></html>"}, {">Balance"}),
      (Lines{"Balance", "                           Nil", "", "Start-tags without end-tags Nil", "",
             "End-tags without start-tags Nil", "", "Optional end-tag usage     Nil"}));
}

TEST_F(HtmlReport, BalanceFindsUnmatchedTagsInsideBlocksAndAlone) {
  EXPECT_EQ(Report({"<div>", "<p>open", "</b>", "</div>", "</td>", "</br>", "<script>x</script>"},
                   {">Balance"}),
            (Lines{"Balance", "   Block = Line 1 <div> Line 3 </b> Line 4 </div>", "",
                   "Start-tags without end-tags", "<p>                               2", "",
                   "End-tags without start-tags", "</td>                             5", "",
                   "Optional end-tag usage", "</br>                             6"}));
}

TEST_F(HtmlReport, HostilePageGivesNoLineOverTheLimit) {
  // The explicit length keeps the NUL inside the string; without it the text would stop after the
  // a.
  const std::string nul("a\0b", 3);
  Lines page = {"<p title=\"never closed>",
                std::string(255, '<'),
                "<" + std::string(254, 'x'),
                "<!-- open comment",
                nul + "<a href=" + std::string(240, 'h'),
                "<script>if (",
                std::string(255, '{')};
  const Lines report = Report(page, {">t", ">s", ">href=", ">B", ">f"});
  for (const std::string& line : report)
    EXPECT_LE(line.size(), 255u);
  ScriptCounts counts;
  Lines code;
  // Marks still describes the page that Report has just processed, so the script and event code
  // come from the same bad input.
  ProcessScript(ScriptBlockLines(Marks, 1, 100), true, {2, true}, code, counts);
  ProcessScript(EventCodeLines(Marks, "/* events */"), false, {2, true}, code, counts);
  for (const std::string& line : code)
    EXPECT_LE(line.size(), 255u);
}

TEST_F(HtmlReport, EventCodeNamesItsTagAndPlace) {
  FillFile(File, {"<button type=button onclick=\"doIt()\">", "<body onLoad='a(\"x\")'",
                  " onunload=\"b('say \"hi\"');", "c()\">"});
  Marks = ColourAndMarkHtmlFile(File, Scheme);
  EXPECT_EQ(EventCodeLines(Marks, "head"),
            (Lines{"head", "/* <button> onclick event. Line 1, column 21 */", "doIt();",
                   "/* <body> onLoad event. Line 2, column 7 */", "a(\"x\");",
                   "/* <body> onunload event. Line 3, column 2 */", "b('say \"hi\"');", "c();"}));
}

} // namespace
