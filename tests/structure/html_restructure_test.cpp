// Restructuring HTML text: tags on lines of their own, wrapped text, indentation by depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure/html_restructure.h"
#include "structure/html_split_pass.h"

namespace {

using Lines = std::vector<std::string>;

// Pins down the exact lines that RestructureHtml gives for small pages. Most tests go through
// Restructure, which checks the header line and removes it, so the expected lines hold the page
// alone. The later tests build tags of a known length to reach the point where a tag can no longer
// stand on one line, and run the function on its own output to see that it settles.
const std::string kHeader = std::string(kRestructureHeaderPrefix) + "10:00:00 01/02/2026.>";

// The restructured page without its header line (indented only where end tags outnumber start
// tags).
Lines Restructure(const Lines& page, int step) {
  Lines out = RestructureHtml(page, step, kHeader);
  // Only the end is compared, since surplus end tags indent the header too. A mismatch is
  // reported, but the caller still gets its lines.
  EXPECT_TRUE(out.front().ends_with(kHeader)) << out.front();
  out.erase(out.begin());
  return out;
}

// An end tag lines up with the content it closes, not with its start tag: <td> stands at 4, while
// x and </td> both stand at 6.
TEST(HtmlRestructure, NestedElementsStandOneStepDeeperWithEndTagsAtTheirContent) {
  EXPECT_EQ(Restructure({"<table><tr><td>x</td></tr></table>"}, 2),
            (Lines{"<table>", "  <tr>", "    <td>", "      x", "      </td>", "    </tr>",
                   "  </table>"}));
}

TEST(HtmlRestructure, LayoutCases) {
  struct Case {
    const char* What;
    Lines Page;
    int Step;
    // Left empty, this sends the case to the separate checks after the comparison, because its
    // lines are too long to spell out.
    Lines Want;
  } cases[] = {
      {"a start tag without end tag changes nothing",
       {"<p>a<br>b</p>"},
       3,
       {"<p>", "   a", "   <br>", "   b", "   </p>"}},
      {"end tags match in either case, blanks around text go",
       {"  <UL><li> one </LI>", "<li>two</li></ul>  "},
       1,
       {"<UL>", " <li>", "  one", "  </LI>", " <li>", "  two", "  </li>", " </ul>"}},
      {"a comment keeps one line per source line and ends at its >",
       {"<div><!-- one", "   two --> after</div>"},
       2,
       {"<div>", "  <!-- one", "  two -->", "  after", "  </div>"}},
      {"script code keeps its own indentation under its tag",
       {"<div><script>", "    if (a) {", "      b();", "    }", "</script></div>"},
       2,
       {"<div>", "  <script>", "    if (a) {", "      b();", "    }", "    </script>", "  </div>"}},
      {"code on the script tag's line counts as column 1",
       {"<body><SCRIPT type=\"x\">go();", "      more();</Script></body>"},
       2,
       {"<body>", "  <SCRIPT type=\"x\">", "    go();", "          more();", "    </Script>",
        "  </body>"}},
      {"text joins over source lines",
       {"<p>one two", "three</p>"},
       2,
       {"<p>", "  one two three", "  </p>"}},
      {"a tag over two lines becomes one",
       {"<a", "   href=\"x\">link</a>"},
       2,
       {"<a href=\"x\">", "  link", "  </a>"}},
      {"a < in text starts a tag that runs to the next >",
       {"a < b and c > d"},
       2,
       {"a", "< b and c >", "d"}},
      {"the indentation grows past the line only as far as the line allows",
       {std::string(60, 'x') + "</b></b></b></b></b></b></b></b></b></b></b></b></b></b></b>"
                               "</b></b></b></b></b>"},
       10,
       {}},
  };
  for (const Case& c : cases) {
    const Lines got = Restructure(c.Page, c.Step);
    if (!c.Want.empty()) {
      EXPECT_EQ(got, c.Want) << c.What;
      continue;
    }
    // One text line and 20 end tags make 21 lines.
    ASSERT_EQ(got.size(), 21u) << c.What;
    // Twenty unmatched end tags at step 10 ask for 200 blanks, but 60 characters of text leave
    // room for only 255 - 60 = 195.
    EXPECT_EQ(got[0], std::string(195, ' ') + std::string(60, 'x')) << c.What;
    // The depth falls by one step per end tag, so the last one still stands one step in.
    EXPECT_EQ(got[20], std::string(10, ' ') + "</b>") << c.What;
  }
}

TEST(HtmlRestructure, TextWrapsAWordAtATimeEachKeepingItsBlank) {
  std::string words;
  for (int i = 0; i < 20; ++i)
    words += "aaaa ";
  // The first line takes 12 of the 20 words, 4 + 11 * 6 = 70 characters with the doubled blanks,
  // and the other 8 go to the second line.
  const Lines got = Restructure({words}, 2);
  std::string first;
  for (int i = 0; i < 12; ++i)
    first += i == 0 ? "aaaa" : "  aaaa";
  EXPECT_EQ(got, (Lines{first, "aaaa  aaaa aaaa aaaa aaaa aaaa aaaa aaaa"}));
}

// Each value adds 31 characters: 7 for the blank and name, 1 digit, 2 for the equals sign and
// quote, 20 letters and the closing quote.
std::string LongTag(int values) {
  std::string tag = "<img";
  for (int i = 0; i < values; ++i)
    tag += " data-v" + std::to_string(i % 10) + "=\"" + std::string(20, 'a' + i % 26) + "\"";
  return tag + ">";
}

TEST(HtmlRestructure, LongTagSplitsAndJoinsBackWhenItFits) {
  const std::string tag = LongTag(7); // 4 + 7 * 31 + 1 = 222 characters
  ASSERT_EQ(tag.size(), 222u);
  // Even with 2 blanks of indentation the tag needs only 224 characters, so it comes back as one
  // line.
  EXPECT_EQ(Restructure({"<p>" + tag + "</p>"}, 2), (Lines{"<p>", "  " + tag, "  </p>"}));
}

TEST(HtmlRestructure, TagTooLongToJoinStaysSplitUnderTheWarning) {
  const std::string tag = LongTag(9); // 284 characters
  const Lines got = Restructure({tag}, 2);
  // The three lines are the first piece, the warning and the marked rest. The check is fatal
  // because the lines are indexed below.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1], kLongTagWarning);
  // The mark is 3 characters long, which is what the substr(3) below takes off. The blank at the
  // split must survive in one of the pieces for the joined text to equal the tag.
  ASSERT_TRUE(got[2].starts_with("<x ")) << got[2];
  for (const std::string& line : got)
    EXPECT_LE(line.size(), 254u);
  // The pieces hold the tag: joined without the mark they give it back.
  EXPECT_EQ(got[0] + got[2].substr(3), tag);
}

TEST(HtmlRestructure, SecondRestructureReplacesTheHeaderAndChangesNothingElse) {
  const Lines page = {"<html><body><h1>Title</h1><p>Some <b>bold</b> text.</p></body></html>"};
  const Lines once = RestructureHtml(page, 2, kHeader);
  // A different time tells the new header from the old one: equal line counts together with this
  // header in front show that it was replaced, not added.
  const std::string later = std::string(kRestructureHeaderPrefix) + "11:30:00 01/02/2026.>";
  const Lines twice = RestructureHtml(once, 2, later);
  ASSERT_EQ(twice.size(), once.size());
  EXPECT_EQ(twice.front(), later);
  EXPECT_EQ(Lines(twice.begin() + 1, twice.end()), Lines(once.begin() + 1, once.end()));
}

TEST(HtmlRestructure, SecondRestructureOfASplitTagAddsNoSecondWarning) {
  // The div puts the split tag one level deep, so the second pass has to recognise the warning and
  // the mark behind indentation.
  const Lines once = RestructureHtml({"<div>" + LongTag(9) + "</div>"}, 2, kHeader);
  const Lines twice = RestructureHtml(once, 2, kHeader);
  EXPECT_EQ(twice, once);
}

} // namespace
