// The cursor movement commands over a numbered file in a five-row window.
#include "commands/command_fixture.h"
#include "editor/repaint_flags.h"

namespace {

// Cursor commands are run on small loaded files and judged by where they leave the cursor and the
// view. The tables cover line and page moves, the repaint each move requests, and steps over
// words; the single tests cover limits, panning and state that a move must keep or end. Position
// tests go through ProcessKey, while the repaint test uses Run, which clears the flags first and
// returns what the command set.
struct MoveCase {
  const char* Name;
  const char* Code;
  int Top, Line, Col;                // before
  int TopAfter, LineAfter, RowAfter; // after
  int ColAfter;
};

class MoveTest : public CommandTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, Moves) {
  const MoveCase& c = GetParam();
  LoadNumbered();
  ShowFrom(c.Top, c.Line, c.Col);
  ProcessKey(Window, c.Code);
  EXPECT_EQ(LineNumberOf(Window.File.TopLine), c.TopAfter);
  EXPECT_EQ(LineNumberOf(Cur()), c.LineAfter);
  EXPECT_EQ(Window.File.CursorRow, c.RowAfter);
  EXPECT_EQ(Col(), c.ColAfter);
  // The line number is stored beside the cursor's line, so a move has to update both; this catches
  // one that changes only the line.
  EXPECT_EQ(Window.File.CurLineNo, c.LineAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveTest,
    ::testing::Values(MoveCase{"UpOnARow", "UA", 1, 3, 4, 1, 2, 2, 4},
                      MoveCase{"UpOnRow1Scrolls", "UA", 3, 3, 4, 2, 2, 1, 4},
                      MoveCase{"UpOnTheFirstLine", "UA", 1, 1, 4, 1, 1, 1, 4},
                      MoveCase{"DownOnARow", "DA", 1, 2, 4, 1, 3, 3, 4},
                      MoveCase{"DownNeverRestsOnTheBottomRow", "DA", 1, 4, 4, 2, 5, 4, 4},
                      MoveCase{"DownOnTheLastLine", "DA", 16, 20, 4, 16, 20, 5, 4},
                      MoveCase{"ShiftDownMovesToo", "dA", 1, 2, 4, 1, 3, 3, 4},
                      MoveCase{"PageDown", "PD", 1, 2, 3, 5, 6, 2, 3},
                      MoveCase{"PageDownNearTheEnd", "PD", 14, 15, 3, 16, 17, 2, 3},
                      MoveCase{"PageUp", "PU", 9, 10, 3, 5, 6, 2, 3},
                      MoveCase{"PageUpAtTheTop", "PU", 1, 3, 3, 1, 3, 3, 3},
                      MoveCase{"TopOfFile", "KU", 9, 10, 3, 1, 1, 1, 1},
                      MoveCase{"BottomOfFile", "KB", 1, 2, 1, 16, 20, 5, 8},
                      MoveCase{"TopOfWindow", "KV", 4, 6, 3, 4, 4, 1, 3},
                      MoveCase{"BottomOfWindow", "KD", 4, 5, 3, 4, 8, 5, 3},
                      MoveCase{"Home", "HM", 1, 2, 9, 1, 2, 2, 1},
                      MoveCase{"End", "EL", 1, 12, 2, 1, 12, 12, 8}),
    [](const auto& info) { return std::string(info.param.Name); });

// Three lines fit in five rows, so there is nothing to page to and neither the view nor the cursor
// may move.
TEST_F(CommandTest, PageDownWhenTheEndIsShownLeavesTheCursorOnItsLine) {
  Load({"a", "b", "c"}, 2, 1, 5);
  ProcessKey(Window, "PD");
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Window.File.TopLine, Line(1));
}

TEST_F(CommandTest, ColumnStepsStopAtTheLimitsAndNeverWrap) {
  LoadNumbered(2, 1);
  ProcessKey(Window, "LA");
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), 1);
  // The column is set directly, far beyond the short text: the right step is bounded by column
  // 255, not by the end of the line.
  Window.File.CursorCol = 255;
  ProcessKey(Window, "RA");
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), 255);
}

struct FlagCase {
  const char* Code;
  int Line, Col, Left;
  uint8_t Flags;
};

class MoveRepaintTest : public CommandTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(MoveRepaintTest, AsksForTheRepaintItNeeds) {
  const FlagCase& c = GetParam();
  LoadNumbered(c.Line, c.Col);
  Window.File.LeftCol = c.Left;
  EXPECT_EQ(Run(c.Code), c.Flags) << c.Code;
}

// The view is 40 columns wide, so a step right from column 40 has to scroll and asks for 52, while
// a step inside the view asks for 44. The same split shows for "LA" at the left edge, for "DA"
// from row 4, and for "HM", which needs 52 only when the view was shifted right.
INSTANTIATE_TEST_SUITE_P(Cases, MoveRepaintTest,
                         ::testing::Values(FlagCase{"RA", 1, 3, 1, 44},
                                           FlagCase{"RA", 1, 40, 1, 52},
                                           FlagCase{"LA", 1, 3, 1, 44}, FlagCase{"LA", 1, 3, 3, 52},
                                           FlagCase{"UA", 3, 1, 1, 44}, FlagCase{"DA", 2, 1, 1, 44},
                                           FlagCase{"DA", 4, 1, 1, 52}, FlagCase{"HM", 1, 5, 1, 32},
                                           FlagCase{"HM", 1, 50, 20, 52},
                                           FlagCase{"KU", 5, 1, 1, 54}, FlagCase{"KV", 3, 1, 1, 32},
                                           FlagCase{"PD", 1, 1, 1, 52}));

struct WordCase {
  const char* Name;
  const char* Code;
  std::string Text;
  int Col;
  int ColAfter;
};

class WordTest : public CommandTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(WordTest, StepsOverWords) {
  const WordCase& c = GetParam();
  // The neighbouring lines are there so that a step that wrongly leaves the line has somewhere to
  // go and is noticed.
  Load({"above", c.Text, "below"}, 2, c.Col);
  ProcessKey(Window, c.Code);
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), c.ColAfter);
}

// A dot inside a word belongs to it, so "KL" from column 9 of "foo.bar baz" crosses the blank and
// all of "foo.bar" to column 1. Other punctuation and blanks are skipped together: "KR" from the
// "=" in "a = (b)" lands on the "b" in column 6. The end of a line is the column after its last
// nonblank character, here 8 for "foo bar" with two trailing blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordTest,
    ::testing::Values(WordCase{"LeftToWordStart", "KL", "foo.bar baz", 11, 9},
                      WordCase{"LeftOverSpacesToPreviousWord", "KL", "foo.bar baz", 9, 1},
                      WordCase{"LeftOverPunctuationRun", "KL", "a = (b)", 7, 6},
                      WordCase{"LeftStopsOnTreeCharacters", "KL", "\xB3\xB3  x", 5, 1},
                      WordCase{"RightToNextWord", "KR", "foo.bar baz", 1, 9},
                      WordCase{"RightFromPunctuation", "KR", "a = (b)", 3, 6},
                      WordCase{"RightAfterTheLastWordGoesToTheEnd", "KR", "foo bar  ", 5, 8}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CommandTest, WordLeftAtColumn1GoesToTheEndOfTheLineAbove) {
  Load({"one two  ", "three"}, 2, 1);
  ProcessKey(Window, "KL");
  EXPECT_EQ(Cur(), Line(1));
  EXPECT_EQ(Col(), 8);
}

TEST_F(CommandTest, WordRightWithoutAWordAheadGoesToTheNextLine) {
  Load({"one (  ", "three"}, 1, 5);
  ProcessKey(Window, "KR");
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), 1);
}

// There is no line below to step to, so the column must survive as well and not be reset to 1.
TEST_F(CommandTest, WordRightAtTheEndOfTheLastLineDoesNothing) {
  Load({"one", "two"}, 2, 3);
  ProcessKey(Window, "KR");
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), 3);
}

// Both the left column and the cursor move by 40, so the cursor keeps its place on the screen.
// Once the view is back at column 1, a further pan left moves only the cursor, and 5 - 40 is held
// at 1.
TEST_F(CommandTest, PanRightAndLeftByTheWindowWidth) {
  LoadNumbered(1, 5);
  ProcessKey(Window, "PR");
  EXPECT_EQ(Window.File.LeftCol, 41);
  EXPECT_EQ(Col(), 45);
  ProcessKey(Window, "PL");
  EXPECT_EQ(Window.File.LeftCol, 1);
  EXPECT_EQ(Col(), 5);
  ProcessKey(Window, "PL");
  EXPECT_EQ(Col(), 1);
}

// The cursor would go to 270 and is held at 255. The view stays, since a left column of 260 would
// lie past the last column, and from 220 it already shows column 255.
TEST_F(CommandTest, PanRightNearTheLineLimitMovesOnlyTheCursor) {
  LoadNumbered(1, 230);
  Window.File.LeftCol = 220;
  ProcessKey(Window, "PR");
  EXPECT_EQ(Window.File.LeftCol, 220);
  EXPECT_EQ(Col(), 255);
}

TEST_F(CommandTest, TopOfFileKeepsTreeTrimMode) {
  LoadNumbered(5, 3);
  Window.File.TrimLevel = 2;
  ProcessKey(Window, "KU");
  EXPECT_EQ(Cur(), Line(1));
  EXPECT_EQ(Window.File.TrimLevel, 2);
}

TEST_F(CommandTest, APlainMovementEndsAShiftSelection) {
  LoadNumbered(2, 2);
  Session.MouseAnchor = 1;
  ProcessKey(Window, "RA");
  EXPECT_EQ(Session.MouseAnchor, 0);
}

} // namespace
