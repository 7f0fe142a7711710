// Remove Unwanted Spaces and unstructuring on the lines of a page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session_options.h"
#include "structure/html_unstructure.h"
#include "structure/html_unwanted_spaces.h"
#include "support/file_text.h"

namespace {

using Lines = std::vector<std::string>;

// Checks two edits made in place on the lines of a page: moving closing brackets down to the next
// line with text, and taking indentation away. Each test fills the fixture's file, runs one edit
// and compares the texts of all lines; the session options start from their defaults and the lines
// are freed afterwards.
class HtmlLines : public testing::Test {
protected:
  void SetUp() override { Session = SessionOptions{}; }
  void TearDown() override { FreeAllLines(file); }
  FileRec file;
};

TEST_F(HtmlLines, ClosingBracketsMoveToTheStartOfTheNextLineWithText) {
  struct Case {
    const char* What;
    Lines Page;
    Lines Want;
  } cases[] = {
      {"from the body on, </html> keeps its own",
       {"<html>", "<head>", "<BODY bgcolor=x>", "  <p>", "", "    text", "  </p>", "</body>",
        "</html>"},
       {"<html>", "<head>", "<BODY bgcolor=x", ">  <p", "", ">    text", "  </p", "></body",
        "></html>"}},
      {"one still pending at the end is a last line", {"<body>", "<p>"}, {"<body", "><p", ">"}},
      {"a full line takes it on a line of its own above",
       {"<body>", std::string(255, 'a')},
       {"<body", ">", std::string(255, 'a')}},
      {"tree characters at the end are passed over", {"<body>\xb3", "x"}, {"<body\xb3", ">x"}},
      {"nothing happens without a body", {"<p>", "x"}, {"<p>", "x"}},
  };
  for (const Case& c : cases) {
    FillFile(file, c.Page);
    EXPECT_TRUE(RemoveUnwantedSpaces(file)) << c.What;
    EXPECT_EQ(TextsOf(file), c.Want) << c.What;
    // The count is kept apart from the lines themselves, so a case that adds a line has to raise
    // it too.
    EXPECT_EQ(file.LineCount, c.Want.size()) << c.What;
  }
}

TEST_F(HtmlLines, LinesAddedPastTheLimitChangeNothing) {
  // The page already has the greatest allowed number of lines, so one more cannot be added. The
  // bracket of the first line would still fit on the second, yet it has to stay put as well: the
  // edit is done whole or not at all.
  Lines page(kMaxLineCount, "x");
  page.front() = "<body>";
  page.back() = "<p>"; // its ">" would go on a line of its own
  FillFile(file, page);
  EXPECT_FALSE(RemoveUnwantedSpaces(file));
  EXPECT_EQ(TextsOf(file), page);
}

TEST_F(HtmlLines, UnstructureMovesEveryLineToColumnOne) {
  // Tree characters and blanks go in any mix from the start of a line, and a line of blanks
  // becomes empty. The blank inside "y z" stays, and \xff counts as text.
  FillFile(file, Lines{"  <p>", "\xb3 \xc0\xc4x", "", "   ", "\xc4y z", "\xffw"});
  RemoveIndentation(file);
  EXPECT_EQ(TextsOf(file), (Lines{"<p>", "x", "", "", "y z", "\xffw"}));
}

} // namespace
