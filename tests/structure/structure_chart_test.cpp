// The structure chart model: descriptors, and a chart that outlives lines deleted under it.
#include <gtest/gtest.h>

#include "core/cursor_line.h"
#include "structure/chart_descriptor.h"
#include "structure/structure_chart.h"
#include "structure/tree_fixture.h"
#include "structure/tree_trim_mode.h"

namespace {

// Each test fills a file, puts the cursor on a line, enters tree trim and, where there is
// activity, builds a chart around that line. The chart then meets clicks, deleted lines and level
// changes, and the tests check its panels, its selections and the cursor. Boxes name levels from 1
// while Levels counts from 0, so {ChartPart::Right, 2} is chart.Levels[1].Right. TearDown ends the
// trim before the base class frees the lines.
class StructureChartTest : public TreeFixture {
protected:
  // cursorLine counts from 1 and must exist in text. A failed assertion leaves only this helper,
  // so the test body still runs on.
  void Open(std::string_view text, int cursorLine) {
    FillFile(file, text);
    SetCursorLine(file, LineAt(file, cursorLine), cursorLine);
    ASSERT_TRUE(EnterTreeTrim(file, languageIndex));
  }
  void TearDown() override {
    if (file.TrimLevel != 0) Run('X');
    TreeFixture::TearDown();
  }
  StructureChart chart;
};

TEST_F(StructureChartTest, DescriptorsTrimTreeCharactersAndMarkContinuations) {
  // Two blanks and 253 letters make a full line of 255 characters. Its descriptor loses the indent
  // and is then cut to the width: 32 letters for a list, all 253 for a memo.
  const std::string longLine = "  " + std::string(253, 'w');
  Open("p\n  abc  ─│\n  \x01──\n" + longLine, 1);
  struct Case {
    int Line;
    int Width;
    std::string Descriptor;
  } cases[] = {
      {2, kListDescriptorWidth, "abc"},
      {3, kListDescriptorWidth, "... "},
      {4, kListDescriptorWidth, std::string(32, 'w')},
      {4, kMemoDescriptorWidth, std::string(253, 'w')},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DescriptorOf(LineAt(file, c.Line), c.Width), c.Descriptor) << c.Line;
}

TEST_F(StructureChartTest, NoActivityBuildsNoChart) {
  Lang().CommentStart = "#";
  Open("# a\n\n# b", 2);
  EXPECT_FALSE(BuildChart(chart, file));
  EXPECT_EQ(chart.Depth(), 0);
}

TEST_F(StructureChartTest, DeletedSiblingIsNeverReadAndRefreshDropsIt) {
  Open("p\n  a\n  b\n  c\nq", 2);
  ASSERT_TRUE(BuildChart(chart, file));
  ASSERT_EQ(chart.Levels[1].Right.Entries, (std::vector<std::string>{"b", "c"}));
  ReleaseLineRange(file, LineAt(file, 3), LineAt(file, 3));
  // The click finds its list stale: it goes nowhere and the chart is built again.
  chart.Levels[1].Right.Selected = 0;
  ClickChartBox(chart, file, {ChartPart::Right, 2}, true);
  EXPECT_EQ(file.CurLineNo, 2);
  EXPECT_EQ(chart.Levels[1].Right.Entries, (std::vector<std::string>{"c"}));
  ReleaseLineRange(file, LineAt(file, 1), LineAt(file, 1));
  // With its parent gone, the level above shows an empty panel.
  RefreshChart(chart, file);
  ASSERT_EQ(chart.Depth(), 2);
  EXPECT_EQ(chart.Levels[0].Memo, "");
  EXPECT_EQ(chart.Levels[1].Memo, "a");
  EXPECT_EQ(LocateChartEntry(chart, file, {ChartPart::Memo, 1}), nullptr);
}

TEST_F(StructureChartTest, MakeLowestFromALevelDropsDeeperPanels) {
  Open("p\n  a\n    x\n      y\n  b\n    z", 4);
  ASSERT_TRUE(BuildChart(chart, file));
  ASSERT_EQ(chart.Depth(), 4);
  // The cursor on y gives the path p, a, x, y. Row 0 to the right of a is b, so b takes over level
  // 2, a moves to its left, and b's child z becomes the lower list.
  chart.Levels[1].Right.Selected = 0;
  MakeLowestLevel(chart, file, {ChartPart::Right, 2});
  EXPECT_EQ(chart.Depth(), 2);
  EXPECT_EQ(chart.Levels[1].Memo, "b");
  EXPECT_EQ(chart.Levels[1].Left.Entries, (std::vector<std::string>{"a"}));
  EXPECT_EQ(chart.Lower, (std::vector<std::string>{"z"}));
}

TEST_F(StructureChartTest, AListLosesItsSelectionWhenAnotherBoxIsHighlighted) {
  Open("p\n  a\n    x\n    y\n  b\nq", 3);
  ASSERT_TRUE(BuildChart(chart, file));
  chart.Levels[1].Right.Selected = 0;
  ClickChartBox(chart, file, {ChartPart::Right, 2}, true);
  EXPECT_EQ(chart.Levels[1].Right.Selected, 0) << "the clicked list keeps its row";
  // Row 0 here is q. Clicking it clears the row chosen on level 2, and the later move to the memo
  // of level 2 clears this one in turn.
  chart.Levels[0].Right.Selected = 0;
  ClickChartBox(chart, file, {ChartPart::Right, 1}, true);
  EXPECT_EQ(chart.Levels[1].Right.Selected, -1);
  MakeLowestLevel(chart, file, {ChartPart::Memo, 2});
  EXPECT_EQ(chart.Levels[0].Right.Selected, -1);
  EXPECT_EQ(chart.Highlighted.Part, ChartPart::Memo);
  EXPECT_EQ(chart.Highlighted.Level, 2);
}

TEST_F(StructureChartTest, FullDescriptorFollowsTheHighlightedEntry) {
  Open("p\n  a  ─ x\n  b", 2);
  ASSERT_TRUE(BuildChart(chart, file));
  SetFullDescriptor(chart, file, true);
  // The indent is dropped, but the tree character inside the text stays, as its single file byte
  // and not as UTF-8.
  EXPECT_EQ(chart.FullText, "a  \xC4 x");
  ClickChartBox(chart, file, {ChartPart::Right, 2}, true);
  EXPECT_EQ(chart.FullText, "b");
  EXPECT_EQ(file.CurLineNo, 3);
  SetFullDescriptor(chart, file, false);
  EXPECT_EQ(chart.FullText, "");
}

} // namespace
