// The search engine's hits either way, with case and whole words, and the replace step's rules.
#include "commands/find_engine.h"

#include "commands/replace_step.h"
#include "editor/edit_fixture.h"

namespace {

// Runs searches from a table of start positions and settings, then tries the replace step
// directly. A search turns the text into a pattern, hands it to FindFrom with the start line and
// column, and gets back a line, a column and the number of lines stepped; a null line means no
// hit. ReplaceAt changes a stretch of one line and returns false when it refuses.
struct EngineCase {
  const char* Name;
  std::vector<std::string> Lines;
  int StartLine;
  int StartCol;
  const char* Text;
  FindSettings Settings;
  int HitLine; // 0: no hit
  int HitCol;
};

class FindEngineTest : public EditTest, public ::testing::WithParamInterface<EngineCase> {};

TEST_P(FindEngineTest, FindsTheFirstHitInItsDirection) {
  const EngineCase& c = GetParam();
  Load(c.Lines);
  // The pattern must be built with the same case setting that the search gets.
  const std::string pattern = SearchPattern(c.Text, c.Settings.MatchCase);
  const FindHit hit = FindFrom(Line(c.StartLine), c.StartCol, pattern, c.Settings);
  if (c.HitLine == 0) {
    EXPECT_EQ(hit.Line, nullptr);
    return;
  }
  ASSERT_EQ(hit.Line, Line(c.HitLine));
  EXPECT_EQ(hit.Col, c.HitCol);
  EXPECT_EQ(hit.LinesStepped,
            c.HitLine > c.StartLine ? c.HitLine - c.StartLine : c.StartLine - c.HitLine);
}

// The members are set by position: match case, backwards, whole words. Reordering them in
// FindSettings would silently change what these constants mean.
const FindSettings kPlain{};
const FindSettings kCase{true, false, false};
const FindSettings kWhole{false, false, true};
const FindSettings kBack{false, true, false};
const FindSettings kBackWhole{false, true, true};

// A forward search may hit at the start column itself and does not wrap round to the top. Going
// backwards, the hit's first column counts: "abcd" is found from column 2 although it reaches past
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindEngineTest,
    ::testing::Values(
        EngineCase{"StartsUnderTheCursor", {"xx abc"}, 1, 4, "ABC", kPlain, 1, 4},
        EngineCase{"CaseMustMatch", {"Abc abc"}, 1, 1, "abc", kCase, 1, 5},
        EngineCase{"NextLineFromColumnOne", {"abc", "zabc"}, 1, 2, "abc", kPlain, 2, 2},
        EngineCase{"UnderscoreIsNoDelimiter", {"beta_x", "beta-y"}, 1, 1, "beta", kWhole, 2, 1},
        EngineCase{"BoxCharactersAreDelimiters", {"\xB3word\xC4"}, 1, 1, "word", kWhole, 1, 2},
        EngineCase{"BackwardsNotAtTheCursorColumn", {"ab ab"}, 1, 3, "ab", kBack, 1, 1},
        EngineCase{"BackwardsLongerThanStartColumn", {"abcd"}, 1, 2, "abcd", kBack, 1, 1},
        EngineCase{"BackwardsFromThePreviousLineEnd", {"ab ab", "x"}, 2, 0, "ab", kBack, 1, 4},
        EngineCase{"BackwardsWholeWords", {"ab abc"}, 1, 6, "ab", kBackWhole, 1, 1},
        EngineCase{"PastTheLastLine", {"abc", "def"}, 1, 2, "abc", kPlain, 0, 0},
        EngineCase{"EmptyPatternFindsNothing", {"abc"}, 1, 1, "", kPlain, 0, 0},
        EngineCase{"StartBeyondTheLineSkipsIt", {"abc", "abc"}, 1, 5, "abc", kPlain, 2, 1}),
    [](const ::testing::TestParamInfo<EngineCase>& info) { return info.param.Name; });

class ReplaceStepTest : public EditTest {};

TEST_F(ReplaceStepTest, ShorterAndLongerReplacementsMoveTheRestAndTheBlockEnd) {
  Load({"one ab two"});
  SetBlock(1, 8, 1, 11);
  ASSERT_TRUE(ReplaceAt(Window, Line(1), 1, 5, 2, "xyz", false));
  EXPECT_EQ(Text(1), "one xyz two");
  EXPECT_EQ(Session.BlockBeginCol, 9);
  EXPECT_EQ(Session.BlockEndCol, 12);
  ASSERT_TRUE(ReplaceAt(Window, Line(1), 1, 5, 3, "Q", false));
  EXPECT_EQ(Text(1), "one Q two  ");
  EXPECT_EQ(Line(1)->ChangeState, 2);
}

TEST_F(ReplaceStepTest, ALineThatWouldPass255CharactersIsLeftAlone) {
  // The line is exactly 255 long with "ab" in its last two columns; "abcd" would make it 257.
  const std::string line = std::string(252, 'a') + " ab";
  Load({line});
  EXPECT_FALSE(ReplaceAt(Window, Line(1), 1, 254, 2, "abcd", false));
  EXPECT_EQ(Text(1), line);
  EXPECT_EQ(Line(1)->ChangeState, 0);
  // A hit that no longer lies within its line is not written either.
  EXPECT_FALSE(ReplaceAt(Window, Line(1), 1, 255, 2, "x", false));
}

} // namespace
