// Typing into the cursor line: insert and overwrite, the line limit, and what follows the text.
#include "editor/edit_fixture.h"
#include "editor/line_edit.h"
#include "editor/process_key.h"

namespace {

// Checks what one typed character does to the cursor line. The table cases share one path: a line
// and a cursor column are loaded, the insert mode is set, TypeChar runs, and the text and new
// column are compared. The single tests look at what goes along with the text: change marks, block
// ends and markers, scrolling, the cursor's column limits and the refusal of keys in a reference
// file.
struct TypingCase {
  const char* Name;
  std::string Before;
  int Col;
  bool Insert;
  std::string After;
  int ColAfter;
};

class TypingTest : public EditTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, TypesOneCharacter) {
  const TypingCase& c = GetParam();
  Load({c.Before, "next"}, 1, c.Col);
  Window.InsertMode = c.Insert;
  TypeChar(Window, 'X');
  EXPECT_EQ(Text(1), c.After);
  EXPECT_EQ(Col(), c.ColAfter);
  EXPECT_EQ(Text(2), "next");
}

const std::string kFull(255, 'a');

// For "abc" at column 10, six spaces fill columns 4 to 9, X lands on 10 and the cursor goes to 11.
// A line of 255 characters refuses an insert but takes an overwrite, which does not lengthen it.
// Column 255 refuses the insert even on a short line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingTest,
    ::testing::Values(TypingCase{"InsertInside", "abc", 2, true, "aXbc", 3},
                      TypingCase{"InsertAtEnd", "abc", 4, true, "abcX", 5},
                      TypingCase{"InsertPastEndFillsSpaces", "abc", 10, true, "abc      X", 11},
                      TypingCase{"OverwriteInside", "abc", 2, false, "aXc", 3},
                      TypingCase{"OverwritePastEnd", "abc", 6, false, "abc  X", 7},
                      TypingCase{"InsertIntoFullLineDropped", kFull, 5, true, kFull, 5},
                      TypingCase{"OverwriteFullLineKeepsLength", kFull, 5, false,
                                 kFull.substr(0, 4) + "X" + kFull.substr(5), 6},
                      TypingCase{"Column255Dropped", "abc", 255, true, "abc", 255}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditTest, TypingMarksTheLineEditedAndTheFileModified) {
  Load({"abc", "def"}, 2, 1);
  TypeChar(Window, 'x');
  EXPECT_EQ(Line(2)->ChangeState, 2);
  EXPECT_EQ(Line(1)->ChangeState, 0);
  EXPECT_EQ(Window.File.Modified, 1);
}

TEST_F(EditTest, DroppedCharacterLeavesLineUnmarked) {
  Load({std::string(255, 'a')}, 1, 3);
  TypeChar(Window, 'x');
  EXPECT_EQ(Line(1)->ChangeState, 0);
  EXPECT_EQ(Window.File.Modified, 0);
}

TEST_F(EditTest, InsertKeepsBlockEndsAndMarkersOnTheirCharacters) {
  Load({"abcdefgh"}, 1, 3);
  SetBlock(1, 3, 1, 6); // "cde"
  SetMarker(0, 1, 5);   // on "e"
  SetMarker(1, 1, 2);   // on "b", left of the cursor
  TypeChar(Window, 'X');
  ASSERT_EQ(Text(1), "abXcdefgh");
  // The block begin sat at the cursor: it stays there, so the typed character joins the block.
  EXPECT_EQ(Session.BlockBeginCol, 3);
  // The block end and the marker on "e" lie right of the insert at column 3, so they move by one,
  // from 6 to 7 and from 5 to 6.
  EXPECT_EQ(Session.BlockEndCol, 7);
  EXPECT_EQ(Session.MarkerTable[0].Col, 6);
  EXPECT_EQ(Session.MarkerTable[1].Col, 2);
}

TEST_F(EditTest, TypingPastTheRightEdgeScrollsTheView) {
  Load({"abc"}, 1, 40);
  TypeChar(Window, 'x');
  EXPECT_EQ(Col(), 41);
  EXPECT_EQ(Window.File.LeftCol, 2);
}

TEST_F(EditTest, CursorStepsStopAtTheLineLimits) {
  Load({"abc"}, 1, 1);
  CursorLeft(Window);
  EXPECT_EQ(Col(), 1);
  Window.File.CursorCol = 255;
  CursorRight(Window);
  EXPECT_EQ(Col(), 255);
}

TEST_F(EditTest, TypedKeyInReferenceFileIsRefusedWithMessage39) {
  Load({"abc"}, 1, 1);
  Window.File.FileKind = kFileKindReference;
  ProcessKey(Window, "x");
  EXPECT_EQ(Text(1), "abc");
  EXPECT_EQ(Session.LastMessageIndex, 39);
  EXPECT_NE(Dialogs.Output().find("message 39: Edit operations not allowed to reference files"),
            std::string::npos);
}

} // namespace
