// Tree-trim mode: the visibility rule, the trim marks, level choice and reposition.
#include <gtest/gtest.h>

#include "structure/tree_fixture.h"
#include "structure/tree_trim.h"
#include "structure/tree_trim_mode.h"

namespace {

// Levels: p 1, a 2, x 3, the comment and the blank line are spacers, b 2, q 1.
constexpr const char* kOutline = "p\n  a\n    x\n# note\n\n  b\nq";

// Each test starts with the seven-line outline already in the file but outside the mode, so it
// calls EnterTreeTrim itself. Tests change file.TrimLevel or spacers and compare the result
// through Shown().
class TreeTrimTest : public TreeFixture {
protected:
  void SetUp() override {
    TreeFixture::SetUp();
    // Makes "# note" a comment line, and so a spacer without a level of its own; it has to be set
    // before EnterTreeTrim works out the levels.
    Lang().CommentStart = "#";
    FillFile(file, kOutline);
  }
  void TearDown() override {
    // TrimLevel is 0 only outside the mode, so this runs just for tests that end while still in
    // it, and before the base fixture is torn down.
    if (file.TrimLevel != 0) Run('X');
    TreeFixture::TearDown();
  }
  std::string Shown() {
    std::string out;
    for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
      if (LineShownInTrim(file, line, spacers)) out += std::to_string(LineNumberOf(line));
    return out;
  }
  bool spacers = true;
};

TEST_F(TreeTrimTest, EnteringShowsAllLevelsLeavingRestoresTheFile) {
  // A value other than the 3 that entering stores, so the later check proves the old one was put
  // back.
  file.Treed = kTreedYes;
  SetCursorLine(file, LineAt(file, 3), 3);
  ASSERT_TRUE(EnterTreeTrim(file, languageIndex));
  EXPECT_EQ(file.Treed, 3);
  EXPECT_EQ(file.TrimLevel, 3);
  EXPECT_EQ(file.TopLine, LineAt(file, 3));
  EXPECT_EQ(Shown(), "1234567");
  EXPECT_TRUE(LeaveTreeTrim(file));
  EXPECT_EQ(file.TrimLevel, 0);
  EXPECT_EQ(file.Treed, kTreedYes);
  for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
    EXPECT_EQ(line->Notes, nullptr);
}

TEST_F(TreeTrimTest, LevelsAndSpacersDecideWhatIsShown) {
  EnterTreeTrim(file, languageIndex);
  struct Case {
    int Level;
    bool Spacers;
    const char* Shown;
  } cases[] = {
      {3, true, "1234567"}, {2, true, "124567"}, {1, true, "17"},
      {3, false, "12367"},  {1, false, "17"},
  };
  for (const Case& c : cases) {
    file.TrimLevel = static_cast<uint8_t>(c.Level);
    spacers = c.Spacers;
    EXPECT_EQ(Shown(), c.Shown) << c.Level << c.Spacers;
  }
}

TEST_F(TreeTrimTest, TrimMarksOfShownRows) {
  EnterTreeTrim(file, languageIndex);
  file.TrimLevel = 1;
  // The 3 is the deepest hidden level, that of x, not a count: level 1 hides five lines here.
  EXPECT_EQ(TrimBelowOf(file, LineAt(file, 1)), 3);
  EXPECT_EQ(TrimBelowOf(file, LineAt(file, 7)), 0);
  file.TrimLevel = 2;
  EXPECT_EQ(TrimBelowOf(file, LineAt(file, 2)), 3);
  EXPECT_EQ(TrimBelowOf(file, LineAt(file, 6)), 0);
  EXPECT_TRUE(TrimHiddenAbove(LineAt(file, 6), false));
  EXPECT_FALSE(TrimHiddenAbove(LineAt(file, 6), true));
  EXPECT_FALSE(TrimHiddenAbove(LineAt(file, 3), false));
  EXPECT_EQ(SpacerLinesAbove(LineAt(file, 6)), 2);
  int passed = 0;
  EXPECT_EQ(NextShownLine(file, LineAt(file, 3), false, passed), LineAt(file, 6));
  // The line landed on counts too: 4, 5 and 6.
  EXPECT_EQ(passed, 3);
  EXPECT_EQ(NextShownLine(file, LineAt(file, 7), false, passed), nullptr);
}

TEST_F(TreeTrimTest, LevelCommandsStayWithinTheLevelsThereAre) {
  EnterTreeTrim(file, languageIndex);
  // The steps build on each other, so their order matters: 8 is held to the deepest level, 3, and
  // going down stops at 1, since 0 would mean being outside the mode.
  struct Step {
    void (*Command)(FileRec&, bool);
    int Level;
  } steps[] = {
      {[](FileRec& f, bool s) { ShowTrimLevels(f, s, 8); }, 3},
      {[](FileRec& f, bool s) { ShowTrimLevels(f, s, 0); }, 3},
      {ShowOneLevelMore, 3},
      {[](FileRec& f, bool s) { ShowTrimLevels(f, s, 2); }, 2},
      {ShowOneLevelLess, 1},
      {ShowOneLevelLess, 1},
      {ShowOneLevelMore, 2},
  };
  for (const Step& step : steps) {
    step.Command(file, true);
    EXPECT_EQ(file.TrimLevel, step.Level);
  }
}

TEST_F(TreeTrimTest, LevelCommandsOutsideTheModeDoNothing) {
  // Level 3 exists in the outline, so only the mode being off can stop the command.
  ShowTrimLevels(file, true, 3);
  ShowOneLevelMore(file, true);
  EXPECT_EQ(file.TrimLevel, 0);
}

TEST_F(TreeTrimTest, HiddenCursorLineMovesUpThenDown) {
  EnterTreeTrim(file, languageIndex);
  SetCursorLine(file, LineAt(file, 3), 3);
  file.CursorRow = 3;
  ShowTrimLevels(file, true, 1);
  EXPECT_EQ(file.CurLine, LineAt(file, 1));
  EXPECT_EQ(file.CurLineNo, 1);
  EXPECT_EQ(file.TopLine, file.CurLine);
  EXPECT_EQ(file.CursorRow, 1);
  EXPECT_EQ(Session.RepaintFlags, 54);

  // With nothing shown above, the cursor goes down to the first shown line.
  LeaveTreeTrim(file);
  FillFile(file, "\n# c\n  a\nq");
  EnterTreeTrim(file, languageIndex);
  RepositionInTrim(file, false);
  EXPECT_EQ(file.CurLine, LineAt(file, 3));
  EXPECT_EQ(file.CurLineNo, 3);
}

TEST_F(TreeTrimTest, EveryLineHiddenLeavesTheCursorAtTheTop) {
  FillFile(file, "# a\n\n# b");
  EnterTreeTrim(file, languageIndex);
  SetCursorLine(file, LineAt(file, 2), 2);
  RepositionInTrim(file, false);
  EXPECT_EQ(file.CurLine, LineAt(file, 1));
  EXPECT_EQ(file.CurLineNo, 1);
}

TEST_F(TreeTrimTest, ReferenceFilesStayInTheMode) {
  file.FileKind = kFileKindReference;
  file.FileName = "/w/lib.ref";
  EnterTreeTrim(file, languageIndex);
  // Cleared so that the 38 can only come from the refused leave.
  Session.LastMessageIndex = -1;
  EXPECT_FALSE(LeaveTreeTrim(file));
  EXPECT_EQ(Session.LastMessageIndex, 38);
  EXPECT_EQ(file.TrimLevel, 3);
  EXPECT_NE(TreeNoteOf(LineAt(file, 1)), nullptr);
}

TEST_F(TreeTrimTest, NoLanguageNoMode) {
  EXPECT_FALSE(EnterTreeTrim(file, -1));
  EXPECT_EQ(file.TrimLevel, 0);
  EXPECT_EQ(file.TreedBeforeTrim, 0);
}

TEST_F(TreeTrimTest, LeavingKeepsColourNotesMadeMeanwhile) {
  EnterTreeTrim(file, languageIndex);
  LineNote* colour = PushNote(LineAt(file, 2));
  colour->Kind = kNoteColourSpan;
  colour->D0 = 0x1E;
  // The level must still be found with a second note on the line.
  EXPECT_EQ(TreeLevelOf(LineAt(file, 2)), 2);
  LeaveTreeTrim(file);
  const LineNote* left = LineAt(file, 2)->Notes;
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Kind, kNoteColourSpan);
  EXPECT_EQ(left->D0, 0x1E);
  EXPECT_EQ(left->Next, nullptr);
  // Leaving removes only the tree note, so the test takes off its own.
  PopNote(LineAt(file, 2));
}

} // namespace
