// Tree-trim mode: the visibility rule, the trim marks, level choice and reposition.
#include <gtest/gtest.h>

#include "core/row_rec.h"
#include "structure/tree_fixture.h"
#include "structure/tree_trim.h"
#include "structure/tree_trim_mode.h"

namespace {

// Levels: p 1, a 2, x 3, the comment and the blank line are spacers, b 2, q 1.
constexpr const char* kOutline = "p\n  a\n    x\n# note\n\n  b\nq";

class TreeTrimTest : public TreeFixture {
protected:
  void SetUp() override {
    TreeFixture::SetUp();
    Lang().CommentStart = "#";
    FillFile(file, kOutline);
  }
  void TearDown() override {
    if (file.TrimLevel != 0) TreeFile(file, window, 'X');
    TreeFixture::TearDown();
  }
  std::string Shown() {
    std::string out;
    for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
      if (LineShownInTrim(file, line, window.SpacersShown))
        out += std::to_string(LineNumberOf(line));
    return out;
  }
};

TEST_F(TreeTrimTest, EnteringShowsAllLevelsAndTheTrimPanel) {
  file.Treed = kTreedYes;
  EnterTreeTrim(file, window);
  EXPECT_EQ(file.Treed, 3);
  EXPECT_EQ(file.TrimLevel, 3);
  EXPECT_TRUE(window.TrimPanelShown);
  EXPECT_FALSE(window.LineSpacePanelShown);
  EXPECT_FALSE(window.InsertPanelShown);
  EXPECT_TRUE(window.TreePanelGreen);
  EXPECT_TRUE(window.TrimMenuChecked);
  EXPECT_TRUE(window.TrimButtonDown);
  EXPECT_TRUE(window.SpacersShown);
  EXPECT_EQ(window.LevelLabel, "3");
  EXPECT_EQ(Shown(), "1234567");
  EXPECT_TRUE(LeaveTreeTrim(file, window));
  EXPECT_EQ(file.TrimLevel, 0);
  EXPECT_EQ(file.Treed, kTreedYes);
  EXPECT_TRUE(window.LineSpacePanelShown);
  EXPECT_FALSE(window.TrimPanelShown);
  EXPECT_FALSE(window.TrimButtonDown);
  for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
    EXPECT_EQ(line->Notes, nullptr);
}

TEST_F(TreeTrimTest, LevelsAndSpacersDecideWhatIsShown) {
  EnterTreeTrim(file, window);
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
    window.SpacersShown = c.Spacers;
    EXPECT_EQ(Shown(), c.Shown) << c.Level << c.Spacers;
  }
}

TEST_F(TreeTrimTest, TrimMarksOfShownRows) {
  EnterTreeTrim(file, window);
  file.TrimLevel = 1;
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
  EXPECT_EQ(passed, 3);
  EXPECT_EQ(NextShownLine(file, LineAt(file, 7), false, passed), nullptr);
}

TEST_F(TreeTrimTest, LevelCommandsStayWithinTheLevelsThereAre) {
  EnterTreeTrim(file, window);
  struct Step {
    void (*Run)(FileRec&, TreeWindowState&);
    int Level;
  } steps[] = {
      {[](FileRec& f, TreeWindowState& w) { ShowTrimLevels(f, w, 8); }, 3},
      {[](FileRec& f, TreeWindowState& w) { ShowTrimLevels(f, w, 0); }, 3},
      {ShowOneLevelMore, 3},
      {[](FileRec& f, TreeWindowState& w) { ShowTrimLevels(f, w, 2); }, 2},
      {ShowOneLevelLess, 1},
      {ShowOneLevelLess, 1},
      {ShowOneLevelMore, 2},
  };
  for (const Step& step : steps) {
    step.Run(file, window);
    EXPECT_EQ(file.TrimLevel, step.Level);
    EXPECT_EQ(window.LevelLabel, std::to_string(step.Level));
  }
}

TEST_F(TreeTrimTest, LevelCommandsOutsideTheModeDoNothing) {
  ShowTrimLevels(file, window, 3);
  ShowOneLevelMore(file, window);
  EXPECT_EQ(file.TrimLevel, 0);
}

TEST_F(TreeTrimTest, HiddenCursorLineMovesUpThenDown) {
  EnterTreeTrim(file, window);
  file.CurLine = LineAt(file, 3);
  file.CurLineNo = 3;
  file.CursorRow = 3;
  ShowTrimLevels(file, window, 1);
  EXPECT_EQ(file.CurLine, LineAt(file, 1));
  EXPECT_EQ(file.CurLineNo, 1);
  EXPECT_EQ(file.TopLine, file.CurLine);
  EXPECT_EQ(file.CursorRow, 1);
  EXPECT_EQ(Session.RepaintFlags, 54);

  // With nothing shown above, the cursor goes down to the first shown line.
  TreeFile(file, window, 'X');
  file.TrimLevel = 0;
  FillFile(file, "\n# c\n  a\nq");
  EnterTreeTrim(file, window);
  SetSpacersShown(file, window, false);
  EXPECT_EQ(file.CurLine, LineAt(file, 3));
  EXPECT_EQ(file.CurLineNo, 3);
}

TEST_F(TreeTrimTest, EveryLineHiddenLeavesTheCursorAtTheTop) {
  FillFile(file, "# a\n\n# b");
  EnterTreeTrim(file, window);
  file.CurLine = LineAt(file, 2);
  file.CurLineNo = 2;
  SetSpacersShown(file, window, false);
  EXPECT_EQ(file.CurLine, LineAt(file, 1));
  EXPECT_EQ(file.CurLineNo, 1);
}

TEST_F(TreeTrimTest, ReferenceFilesStayInTheMode) {
  file.FileKind = kFileKindReference;
  file.FileName = "/w/lib.ref";
  EnterTreeTrim(file, window);
  Session.LastMessageIndex = -1;
  EXPECT_FALSE(LeaveTreeTrim(file, window));
  EXPECT_EQ(Session.LastMessageIndex, 38);
  EXPECT_EQ(file.TrimLevel, 3);
  EXPECT_NE(TreeNoteOf(LineAt(file, 1)), nullptr);
}

TEST_F(TreeTrimTest, NoLanguageNoMode) {
  window.LanguageIndex = -1;
  EnterTreeTrim(file, window);
  EXPECT_EQ(file.TrimLevel, 0);
  EXPECT_FALSE(window.TrimPanelShown);
}

TEST_F(TreeTrimTest, MarginBoxTellsWhatIsHidden) {
  EnterTreeTrim(file, window);
  file.TrimLevel = 1;
  file.TextLeft = 20;
  RowRec row;
  row.Line = LineAt(file, 1);
  row.LineNo = 1;
  row.TrimBelow = TrimBelowOf(file, row.Line);
  OpenTrimInfoBox(file, window, row, 48);
  EXPECT_TRUE(window.InfoBox.Visible);
  EXPECT_EQ(window.InfoBox.Text, "Line 1 :  2 Hidden lower levels");
  EXPECT_EQ(window.InfoBox.Width, 200);
  EXPECT_EQ(window.InfoBox.X, 14);
  EXPECT_EQ(window.InfoBox.Y, 48);

  window.SpacersShown = false;
  row.Line = LineAt(file, 7);
  row.LineNo = 7;
  row.TrimBelow = TrimBelowOf(file, row.Line);
  OpenTrimInfoBox(file, window, row, 0);
  EXPECT_EQ(window.InfoBox.Text,
            "Line 7 :  0 Hidden lower levels  &  0 Comment/Blank spacer lines above");
  EXPECT_EQ(window.InfoBox.Width, 450);
  CloseTrimInfoBox(window);
  EXPECT_FALSE(window.InfoBox.Visible);
}

} // namespace
