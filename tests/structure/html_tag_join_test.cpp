// Joining directly nested elements of a restructured, treed page onto shared lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure/html_restructure.h"
#include "structure/html_tag_join.h"
#include "structure/tree_fixture.h"
#include "support/file_text.h"

namespace {

using Lines = std::vector<std::string>;

// Pins what JoinNestedTags does to a page whose elements sit directly inside each other. Join
// takes a page through restructuring, a first treeing, the joining and a second treeing, and
// returns the final text; the mismatch the joining reports stays in the fixture for the test to
// check. The last test skips Join and fills the file itself, because it needs exact columns and an
// end tag that closes nothing.
class HtmlTagJoin : public TreeFixture {
protected:
  // Restructures page one tag per line, trees it block style and joins: the text treed again.
  std::string Join(const Lines& page, int step) {
    Lines lines = RestructureHtml(page, step, "<! header>");
    // The header passed to RestructureHtml comes back as the first line; it is dropped so that the
    // file starts with the page's own first tag.
    lines.erase(lines.begin());
    FillFile(file, lines);
    BlockTreeStyle = 1;
    Run('T');
    mismatch = JoinNestedTags(file, step);
    Run('t');
    return FileText(file);
  }
  std::optional<TagMismatch> mismatch;
};

TEST_F(HtmlTagJoin, NestedStartTagsShareTheFirstLineAndEndTagsTheLast) {
  EXPECT_EQ(Join({"<table><tr><td>x</td></tr></table>"}, 2), "<table><tr><td>\n"
                                                             "│ x\n"
                                                             "└─</td></tr></table>");
  EXPECT_FALSE(mismatch);
  EXPECT_EQ(file.LineCount, 3);
}

TEST_F(HtmlTagJoin, ChainsStopWhereNestingIsNotDirect) {
  EXPECT_EQ(Join({"<ul><li><b>a</b></li><li>b</li></ul>"}, 1), "<ul>\n"
                                                               "│<li><b>\n"
                                                               "││a\n"
                                                               "│└</b></li>\n"
                                                               "│<li>\n"
                                                               "││b\n"
                                                               "│└</li>\n"
                                                               "└</ul>");
}

TEST_F(HtmlTagJoin, ElementsWithNothingInsideJoinToo) {
  EXPECT_EQ(Join({"<tr><td></td></tr>"}, 2), "<tr><td>\n"
                                             "└─</td></tr>");
}

TEST_F(HtmlTagJoin, JoinedLinesStayWithin253Characters) {
  // The start tag is 12 + 226 + 2 = 240 characters and the paragraph tag 15, so a joined line
  // would have 255 and the two stay apart.
  const std::string wide = "<div class=\"" + std::string(226, 'w') + "\">";
  const std::string text = Join({wide + "<p class=\"zzz\">x</p></div>"}, 2);
  EXPECT_EQ(text.substr(0, text.find('\n')), wide);
  EXPECT_FALSE(mismatch);
}

TEST_F(HtmlTagJoin, ElementEndingInAnotherEndTagIsTheMismatch) {
  FillFile(file, Lines{"<ul>", "  <b>", "    x", "    </i>", "  </ul>"});
  BlockTreeStyle = 1;
  Run('T');
  mismatch = JoinNestedTags(file, 2);
  ASSERT_TRUE(mismatch);
  // The mismatch points at the start tag left open, not at the wrong end tag: "<b>" fills columns
  // 3 to 5 of the second line, and EndCol is one past it.
  EXPECT_EQ(mismatch->Line, LineAt(file, 2));
  EXPECT_EQ(mismatch->BeginCol, 3);
  EXPECT_EQ(mismatch->EndCol, 6);
  EXPECT_EQ(file.LineCount, 5);
}

} // namespace
