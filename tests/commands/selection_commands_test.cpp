// Shift-selection of the file jumps, and the block side of mouse drags and double clicks.
#include "block_fixture.h"

#include "commands/selection_commands.h"
#include "editor/mouse.h"

namespace {

TEST_F(BlockTest, ShiftCtrlPageDownBlocksToTheEndOfTheFile) {
  Load({"abcdef", "ghijkl", "mnopqr"}, 1, 3);
  Session.BlockRect = true;
  Run("kB");
  // In rectangular style the cursor keeps the begin column: a whole-line rectangle.
  EXPECT_EQ(BlockAt(), "1:3-3:3");
  Session.BlockRect = false;
  Place(3, 2);
  Run("kU");
  EXPECT_EQ(BlockAt(), "1:1-3:2");
  Place(2, 2);
  Run("kU");
  EXPECT_EQ(BlockAt(), "1:1-2:2");
  EXPECT_FALSE(Line(3)->Flags & kFlagInBlock); // marked only from the first line to the last
  Place(3, 2);
  Run("kU");
  Run("CC");
  EXPECT_EQ(Clip(), "abcdef\nghijkl\nm");
}

TEST_F(BlockTest, ShiftPageDownSpansAPage) {
  LoadNumbered(1, 1, 5);
  Session.BlockRect = false;
  Run("pD");
  EXPECT_EQ(Session.MouseAnchor, 2);
  EXPECT_EQ(BlockAt(), "1:1-" + std::to_string(LineNumberOf(Cur())) + ":1");
  EXPECT_GT(LineNumberOf(Cur()), 1);
}

TEST_F(BlockTest, MouseDragSpansTheBlockAndADoubleClickSelectsTheWord) {
  InstallCommandFamilies();
  Load({"alpha beta", "gamma delta", "epsilon"}, 1, 1);
  Session.BlockRect = false;
  FileRec& file = Window.File;
  file.TextLeft = 10;
  file.CharWidth = 8;
  file.LineHeight = 16;
  const auto x = [&](int col) { return file.TextLeft + (col - 1) * file.CharWidth + 2; };
  const auto y = [&](int row) { return (row - 1) * file.LineHeight + 2; };
  MouseDown(Window, x(3), y(1));
  MouseDrag(Window, x(4), y(2));
  MouseDrag(Window, x(2), y(3));
  EXPECT_EQ(BlockAt(), "1:3-3:2");
  // The rows are rebuilt as the drag goes: the first row changes colour where the block starts.
  const RowRuns& first = file.RowCache[0].Runs;
  ASSERT_GE(first.Count, 2);
  EXPECT_EQ(first.EndCol[0], 2);
  EXPECT_NE(first.Attr[0], first.Attr[1]);
  MouseUp(Window, x(2), y(3));
  EXPECT_FALSE(Session.PaintSuspended);
  // Dragging back above the start turns the block round.
  MouseDown(Window, x(5), y(2));
  MouseDrag(Window, x(2), y(1));
  EXPECT_EQ(BlockAt(), "1:2-2:5");
  MouseUp(Window, x(2), y(1));
  Place(2, 8);
  Session.ClickX = x(8);
  DoubleClick(Window);
  EXPECT_EQ(BlockAt(), "2:7-2:12");
  MouseUp(Window, x(8), y(2));
}

TEST_F(BlockTest, DragsFromTheMarginOrPastColumn255KeepTheBlockInTheLine) {
  InstallCommandFamilies();
  Load({"alpha beta", "gamma delta"}, 1, 1);
  Session.BlockRect = false;
  FileRec& file = Window.File;
  file.TextLeft = 10;
  file.CharWidth = 8;
  file.LineHeight = 16;
  // A press in the margin starts the drag at the first column shown.
  MouseDown(Window, 2, 2);
  MouseDrag(Window, 10 + 3 * 8 + 2, 16 + 2);
  EXPECT_EQ(BlockAt(), "1:1-2:4");
  MouseUp(Window, 10 + 3 * 8 + 2, 16 + 2);
  // Far right of the text the mouse stands on column 255.
  MouseDown(Window, 10 + 2, 2);
  MouseDrag(Window, 10 + 300 * 8, 16 + 2);
  EXPECT_EQ(Col(), 255);
  MouseUp(Window, 10 + 300 * 8, 16 + 2);
}

TEST_F(BlockTest, TheMenuFollowsTheBlock) {
  Load({"abc"});
  for (const char* code : {"CX", "CC", "CV", "cX", "cC", "cV", "cP", "cH"})
    EXPECT_FALSE(MenuEntryEnabled(code)) << code;
  Run("CL");
  for (const char* code : {"CX", "CC", "CV", "cX", "cC", "cV", "cP", "cH"})
    EXPECT_TRUE(MenuEntryEnabled(code)) << code;
  Run("cX");
  EXPECT_FALSE(MenuEntryEnabled("CC"));
  EXPECT_EQ(Window.Caption[0], kCaptionNoBlock);
}

TEST_F(BlockTest, TheMenuFollowsABlockSetOutsideTheBlockCommands) {
  Load({"abc", "def"});
  SetBlock(1, 1, 2, 2); // as undo leaves the lines it restored
  EXPECT_TRUE(MenuEntryEnabled("CC"));
  EXPECT_TRUE(MenuEntryEnabled("CV"));
  Run("cH");
  EXPECT_TRUE(MenuEntryChecked("cH"));
  Load({"other"}); // the block's lines are released
  EXPECT_FALSE(MenuEntryEnabled("cH"));
  EXPECT_FALSE(MenuEntryChecked("cH"));
  EXPECT_FALSE(MenuEntryEnabled("CC"));
}

} // namespace
