// Tab and Backspace: tab stops, the indentation search, un-indent, and the line join.
#include "editor/edit_fixture.h"
#include "editor/line_edit_tab.h"

namespace {

// Runs TabKey and BackspaceKey over tables of lines and start columns, then checks single edits
// and line joins. With a depth of 0 the target column comes from the tab width alone; otherwise
// the indentation of the lines above is searched too. Backspace at column 1 joins the line to the
// one above, carrying block and markers along.
struct TabCase {
  const char* Name;
  std::vector<std::string> Lines; // the cursor is on the last one
  int Col;
  int Depth; // indentation search depth, 0 = off
  int ColAfter;
};

class TabTest : public EditTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabTest, FindsTheTarget) {
  const TabCase& c = GetParam();
  Load(c.Lines, static_cast<int>(c.Lines.size()), c.Col);
  Session.TabWidth = 4;
  Session.AutoIndentDepth = c.Depth;
  // In overwrite mode TabKey inserts nothing, so the column alone shows which target was chosen.
  Window.InsertMode = false; // only the cursor moves
  TabKey(Window, false);
  EXPECT_EQ(Col(), c.ColAfter);
}

// With a width of 4 the stops are 1, 5 and 9. From column 4 the stop at 5 is only one step away
// and is passed over for 9. In the depth case the indented line is four lines up, out of reach of
// a depth of 2, so the plain stop 5 is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabTest,
    ::testing::Values(
        TabCase{"PlainFromColumn1", {""}, 1, 0, 5}, TabCase{"PlainFromColumn3", {""}, 3, 0, 5},
        TabCase{"PlainFromColumn4SkipsToNine", {""}, 4, 0, 9},
        TabCase{"SearchFindsDeeperIndentAbove", {"        x", ""}, 1, 100, 9},
        TabCase{"SearchTakesNearestStopWithinPlainTab", {"    a", "        b", ""}, 1, 100, 5},
        TabCase{"SearchIgnoresShorterLines", {"ab", ""}, 3, 100, 5},
        TabCase{"SearchDepthLimitsTheLinesLooked", {"          x", "", "", "", ""}, 1, 2, 5},
        TabCase{"TreeCharactersCountAsIndentation", {"\xB3       x", ""}, 1, 100, 9}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditTest, TabInsideTheTextInsertsSpacesInInsertMode) {
  Load({"ab"}, 1, 1);
  Session.TabWidth = 4;
  TabKey(Window, false);
  EXPECT_EQ(Text(1).substr(0, 6), "    ab");
  EXPECT_EQ(Col(), 5);
  EXPECT_EQ(Line(1)->ChangeState, 2);
}

TEST_F(EditTest, TabBeyondTheTextOnlyMoves) {
  Load({"ab"}, 1, 3);
  Session.TabWidth = 4;
  TabKey(Window, false);
  EXPECT_EQ(Text(1), "ab");
  EXPECT_EQ(Col(), 5);
}

TEST_F(EditTest, TabThatWouldPassTheLineLimitLeavesTheLine) {
  // The line has 253 characters, and four more spaces would make 257, so the whole insertion is
  // refused and not cut short.
  const std::string text = "a" + std::string(252, 'b');
  Load({text}, 1, 1);
  Session.TabWidth = 4;
  TabKey(Window, false);
  EXPECT_EQ(Text(1), text);
}

struct BackspaceCase {
  const char* Name;
  std::vector<std::string> Lines; // the cursor is on the last one
  int Col;
  int Depth;
  // Expected text of the cursor's line only; the lines above are not compared.
  std::string After;
  int ColAfter;
};

class BackspaceTest : public EditTest, public ::testing::WithParamInterface<BackspaceCase> {};

TEST_P(BackspaceTest, DeletesOrUnindents) {
  const BackspaceCase& c = GetParam();
  const int line = static_cast<int>(c.Lines.size());
  Load(c.Lines, line, c.Col);
  Session.TabWidth = 4;
  Session.AutoIndentDepth = c.Depth;
  BackspaceKey(Window);
  EXPECT_EQ(Text(line), c.After);
  EXPECT_EQ(Col(), c.ColAfter);
}

// Going left, the targets are multiples of the width, not the stops Tab uses: column 7 goes to 4,
// and 3 goes to 1. Blank lines and places far beyond the text only move the cursor. With text at
// the cursor the spaces in between are removed, so "x" moves from column 7 to 4, or to 3 under the
// indentation of "  abc".
INSTANTIATE_TEST_SUITE_P(
    Cases, BackspaceTest,
    ::testing::Values(
        BackspaceCase{"OrdinaryDeletesTheCharacterBefore", {"abc"}, 3, 0, "ac", 2},
        BackspaceCase{"BlankAreaToTabMultiple", {"      "}, 7, 0, "      ", 4},
        BackspaceCase{"BlankAreaNearStartToColumn1", {"  "}, 3, 0, "  ", 1},
        BackspaceCase{"TabLeftPullsTheTextBack", {"      x"}, 7, 0, "   x", 4},
        BackspaceCase{"SearchFindsTheIndentAbove", {"  abc", "      x"}, 7, 100, "  x", 3},
        BackspaceCase{"SearchWithoutCandidateGoesToColumn1", {"x", "    y"}, 5, 100, "y", 1},
        BackspaceCase{"FarBeyondTheTextStepsLeft", {"end"}, 200, 0, "end", 199}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditTest, BackspaceAtColumn1JoinsWithTheLineAbove) {
  // The third line is needed because a join from the last line is refused.
  Load({"ab", "cd", "ef"}, 2, 1);
  BackspaceKey(Window);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"abcd", "ef"}));
  EXPECT_EQ(Cur(), Line(1));
  EXPECT_EQ(Col(), 3);
  EXPECT_EQ(Window.File.CursorRow, 1);
  EXPECT_EQ(Line(1)->ChangeState, 2);
}

TEST_F(EditTest, BackspaceJoinMovesTheBlockAndMarkersOfTheLowerLine) {
  Load({"ab", "cd", "ef"}, 2, 1);
  SetBlock(2, 2, 3, 1);
  SetMarker(0, 2, 2);
  BackspaceKey(Window);
  EXPECT_EQ(Session.BlockBeginLine, Line(1));
  // Columns of the lower line shift by the length of the upper one, here 2, so 2 becomes 4.
  EXPECT_EQ(Session.BlockBeginCol, 4);
  EXPECT_EQ(Session.MarkerTable[0].Line, Line(1));
  EXPECT_EQ(Session.MarkerTable[0].Col, 4);
}

TEST_F(EditTest, BackspaceAtColumn1OfFirstOrLastLineDoesNothing) {
  for (int line : {1, 2}) {
    Load({"ab", "cd"}, line, 1);
    BackspaceKey(Window);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ab", "cd"})) << "line " << line;
  }
}

TEST_F(EditTest, BackspaceJoinThatWouldPassTheLineLimitLeavesBothLines) {
  const std::string upper(200, 'a');
  // 200 and 56 characters make 256, one more than the 255 a line can hold.
  const std::string lower(56, 'b');
  Load({upper, lower, "end"}, 2, 1);
  BackspaceKey(Window);
  EXPECT_EQ(Texts(), (std::vector<std::string>{upper, lower, "end"}));
}

} // namespace
