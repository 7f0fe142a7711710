// The recovery lists' selections and the lines a copy takes from them.
#include "mainwin/recovery_text.h"

#include <gtest/gtest.h>

namespace {

// A selection is start line, start column, end line, end column, all counted from 1, with the end
// column left out: columns 7 to 11 of "first line" give "line".
struct SelectionCase {
  const char* What;
  TextSelection Selection;
  const char* Expected;
};

// The list uses bare \n between lines, while selected text comes out with \r\n. Its third line is
// empty and must survive as an empty line.
constexpr const char* kList = "first line\nsecond\n\nfourth line";

TEST(RecoveryText, SelectedTextTakesTheRangeWithLineBreaks) {
  const SelectionCase cases[] = {
      {"part of one line", {1, 7, 1, 11}, "line"},
      {"across lines", {1, 7, 2, 4}, "line\r\nsec"},
      {"an empty line inside", {2, 1, 4, 7}, "second\r\n\r\nfourth"},
      {"columns past the end stop at it", {2, 3, 2, 40}, "cond"},
      {"lines past the end stop at the last", {4, 8, 9, 1}, "line"},
      {"a point selects nothing", {2, 3, 2, 3}, ""},
      {"reversed columns select nothing", {2, 5, 2, 2}, ""},
      {"no selection", {0, 0, 0, 0}, ""},
      {"a start past the last line", {7, 1, 8, 1}, ""},
  };
  for (const SelectionCase& c : cases)
    EXPECT_EQ(SelectedText(kList, c.Selection), c.Expected) << c.What;
}

TEST(RecoveryText, RecoveredLinesSplitAtEveryBreakAndCutAt255) {
  // The pair \r\n counts as one break; taken as two it would put an empty line between a and b.
  EXPECT_EQ(RecoveredLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // A break at the end leaves an empty last line, which tells a whole line from part of one.
  EXPECT_EQ(RecoveredLines("x\r\n"), (std::vector<std::string>{"x", ""}));
  const std::vector<std::string> cut = RecoveredLines(std::string(300, 'q') + "\r\nz");
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[0], std::string(255, 'q')) << "the rest of a long line is dropped, not wrapped";
  EXPECT_EQ(cut[1], "z");
}

} // namespace
