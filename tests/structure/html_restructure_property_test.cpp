// Restructuring keeps the page: the same tags and words in the same order, only blanks and line
// breaks differ; a second restructure changes nothing; unstructuring leaves no indentation. Bad
// input restructures without losing text or passing the line length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure/html_page_tokens.h"
#include "structure/html_restructure.h"
#include "structure/html_split_pass.h"
#include "structure/html_unstructure.h"
#include "structure/tree_fixture.h"
#include "support/file_text.h"

namespace {

using Lines = std::vector<std::string>;

// Checks properties that must hold for whole pages instead of comparing exact layouts. Each page
// goes through RestructureHtml at one or more indentation steps, and the result is reduced to
// tokens or non-blank characters before it is compared with the input. The fixed header line makes
// repeated runs comparable, and tests that look only at the page drop it as the first line. The
// bad-input cases add a line limit of 255 characters.
const std::string kHeader = std::string(kRestructureHeaderPrefix) + "09:15:00 24/12/2026.>";

// Pages as generators and minifiers write them: long lines, no indentation.
const Lines kPages[] = {
    {"<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Parish news</title>"
     "<link rel=\"stylesheet\" href=\"css/site.css\"><style>body { margin: 0 } .nav a { color: "
     "#224466 }</style>",
     "<script type=\"text/javascript\">", "function show(id) {",
     "  var e = document.getElementById(id);", "  if (e.style.display == 'none') {",
     "    e.style.display = 'block';", "  }", "}",
     "</script></head><body onload=\"show('news')\"><div class=\"nav\"><ul><li><a "
     "href=\"index.html\">Home</a></li><li><a href=\"news.html\" class=\"here\">News</a></li><li>"
     "<a href=\"about.html\">About us</a></li></ul></div>",
     "<!-- the news column --><div id=\"news\"><h1>Christmas at the hall</h1><p>Carols start at "
     "<b>six</b>, mince pies after.<br>Bring a torch.</p><img src=\"img/hall.jpg\" alt=\"The "
     "hall\" width=\"200\" height=\"120\"></div>",
     "<form action=\"/cgi-bin/mail\" method=\"post\" onsubmit=\"return check(this)\"><p>Your "
     "email: <input type=\"text\" name=\"mail\" size=\"30\"><input type=\"submit\" "
     "value=\"Send\"></p></form></body></html>"},
    {"<html><head><title>Stock report</title></head><body><h2>Week 51</h2><table border=\"1\" "
     "cellpadding=\"2\"><tr><th>Item</th><th>Count</th><th>Shelf</th></tr><tr><td>Bolts M6</td>"
     "<td align=\"right\">1200</td><td>A3</td></tr><tr><td>Nuts M6</td><td align=\"right\">"
     "950</td><td>A4</td></tr>",
     "<tr><td colspan=\"2\"><i>Washers</i> (mixed)</td><td>B1</td></tr></table><p>Printed by "
     "the store system.</p><SCRIPT language=\"JavaScript\"><!--",
     "document.write(\"<p>Updated \" + document.lastModified + \"</p>\");",
     "//--></SCRIPT></body></html>"},
    {"<HTML><BODY BGCOLOR=\"#FFFFFF\"><CENTER><FONT FACE=\"Arial\" SIZE=\"2\">Welcome to our "
     "<A HREF=\"shop.htm\">shop</A>!</FONT></CENTER><HR><DL><DT>Opening</DT><DD>Mon-Fri 9-5</DD>"
     "<DT>Phone</DT><DD>01234 567890</DD></DL><P ALIGN=\"center\"><A HREF=\"#top\"",
     "ONMOUSEOVER=\"status='Back to top';return true\">Top</A></P></BODY></HTML>"},
};

// PageTokens counts a line break as a blank, so moved breaks and new indentation compare equal,
// while a lost, added or reordered word or tag does not.
TEST(HtmlRestructureProperties, PageKeepsItsTagsAndWords) {
  for (int step : {1, 2, 5}) {
    for (const Lines& page : kPages) {
      const Lines out = RestructureHtml(page, step, kHeader);
      // The first output line is the header, which the input page does not have.
      EXPECT_EQ(PageTokens(Lines(out.begin() + 1, out.end())), PageTokens(page)) << step;
    }
  }
}

TEST(HtmlRestructureProperties, TwiceIsOnce) {
  for (const Lines& page : kPages) {
    const Lines once = RestructureHtml(page, 2, kHeader);
    // No line of text reaches the wrap width, where a second pass may break it differently.
    for (const std::string& line : once) {
      // The width is measured from the first character that is not a blank, so deep indentation
      // does not count. Lines that start with a tag are left out of this check.
      const size_t text = line.find_first_not_of(' ');
      if (text != std::string::npos && line[text] != '<') {
        // This guards the sample pages themselves: a page added with longer text fails here with
        // the offending line, before the comparison below can fail for a less obvious reason.
        ASSERT_LT(line.size() - text, kWrapWidth) << line;
      }
    }
    // Both passes get the same header, so the whole output can be compared, and a second header
    // line would show up as a difference.
    EXPECT_EQ(RestructureHtml(once, 2, kHeader), once);
  }
}

class HtmlUnstructureProperty : public TreeFixture {};

TEST_F(HtmlUnstructureProperty, UnstructureAfterRestructureLeavesNoIndentationAndTheSamePage) {
  for (const Lines& page : kPages) {
    // The restructured lines are loaded into the fixture's file, and the steps below work on that
    // file in turn. The page is read back only after the indentation has been removed.
    FillFile(file, RestructureHtml(page, 3, kHeader));
    BlockTreeStyle = 1;
    // Each run must report Done before the next one starts; otherwise the test stops here and does
    // not judge a half-processed file.
    ASSERT_TRUE(Run('T').Done);
    ASSERT_TRUE(Run('U').Done);
    RemoveIndentation(file);
    const Lines out = TextsOf(file);
    for (const std::string& line : out)
      EXPECT_FALSE(line.starts_with(' ')) << line;
    EXPECT_EQ(PageTokens(Lines(out.begin() + 1, out.end())), PageTokens(page));
  }
}

// The restructured page with what restructuring adds taken out: the header, the long-tag
// warnings and the marks of continuation lines.
Lines WithoutAdditions(const Lines& out) {
  // Starting at 1 skips the header. Warnings and marks are looked for after the indentation, so \"
  // <x b=2>\" becomes \"b=2>\", while a line without a mark is kept with its blanks. A line of
  // blanks alone has no first character and is kept as it is.
  Lines kept;
  for (size_t i = 1; i < out.size(); ++i) {
    const std::string& line = out[i];
    const size_t text = line.find_first_not_of(' ');
    if (text != std::string::npos && line.compare(text, std::string::npos, kLongTagWarning) == 0)
      continue;
    kept.push_back(text != std::string::npos && line.compare(text, 3, "<x ") == 0
                       ? line.substr(text + 3)
                       : line);
  }
  return kept;
}

TEST(HtmlRestructureBadInput, NothingIsLostAndNoLinePassesTheLimit) {
  // The length argument is needed because a string built from the literal alone would be empty.
  const std::string nul("\0", 1);
  const std::string longWord(255, 'w');
  // Several inputs sit exactly on the limit, where indentation or a mark leaves no room: the
  // comment line is 4 + 248 + 3 = 255 characters.
  struct Case {
    const char* What;
    Lines Page;
  } cases[] = {
      {"unclosed tag at the end", {"<p>text<a href=\"x\" title=\"never closed"}},
      {"unclosed comment", {"<p>a<!-- never", "closed", "at all"}},
      {"unclosed quote", {"<a href=\"x>text</a><b>bold</b>"}},
      {"< in text", {"if a < b and b <c then <p>x</p> 3<4"}},
      {"300-character tag without blanks", {"<img" + std::string(295, 'q') + ">"}},
      {"300-character tag of values", {"<p " + std::string(296, 'v') + ">x</p>"}},
      {"300-character tag of quoted values",
       {"<td" + std::string(15, ' ') + "a=\"" + std::string(130, 'a') + "\" b=\"" +
        std::string(140, 'b') + "\">"}},
      {"script that never ends", {"<script>if (a < b) {", "    c();", "  <b>not a tag</b>"}},
      {"NUL bytes", {"<p" + nul + ">a" + nul + "b</p>" + nul, nul + "<" + nul + ">"}},
      {"255-character text line", {longWord, "<p>" + longWord.substr(3)}},
      {"255-character script line under deep nesting",
       {"<div><div><div><div><div><div><script>", longWord,
        "</script></div></div></div></div>"
        "</div></div>"}},
      {"255-character comment line", {"<!--" + std::string(248, 'c') + "-->"}},
      {"255-character lines of end tags",
       {std::string(51, 'e') +
        [] {
          // The 51 end tags of 4 characters and the 51 letters before them make 204 + 51 = 255.
          std::string ends;
          for (int i = 0; i < 51; ++i)
            ends += "</i>";
          return ends;
        }()}},
      {"an old warning and a stray continuation mark",
       {"<p>", std::string(kLongTagWarning), "<x a=1>"}},
  };
  for (const Case& c : cases) {
    for (int step : {1, 2, 10}) {
      const Lines out = RestructureHtml(c.Page, step, kHeader);
      for (const std::string& line : out)
        EXPECT_LE(line.size(), 255u) << c.What << " / " << step;
      // This page already contains a warning and a mark. WithoutAdditions would strip them from
      // the output but not from the input, so only the line length is checked for it.
      if (std::string(c.What).starts_with("an old warning")) continue;
      // Blanks are ignored altogether, because bad input may be broken at places where the token
      // comparison would see two words instead of one.
      EXPECT_EQ(NonBlankText(WithoutAdditions(out)), NonBlankText(c.Page))
          << c.What << " / " << step;
    }
  }
}

} // namespace
