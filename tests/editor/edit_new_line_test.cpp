// Enter: splitting with indentation, opening a line below, and overwrite mode's line step.
#include "editor/edit_fixture.h"
#include "editor/line_edit_new_line.h"

namespace {

// Presses Enter through NewLineKey and checks the text, the cursor and the block afterwards. In
// insert mode the line is split at the cursor, or an indented line is opened when the cursor is at
// its end. In overwrite mode the cursor only steps down, unless there is no line below.
TEST_F(EditTest, SplitCarriesTheIndentationToTheNewLine) {
  Load({"    abc def", "end"}, 1, 9);
  NewLineKey(Window);
  EXPECT_EQ(Text(1), "    abc ");
  EXPECT_EQ(Text(2), "    def ");
  EXPECT_EQ(Text(3), "end");
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), 5);
  EXPECT_EQ(Window.File.CursorRow, 2);
  EXPECT_EQ(Window.File.CurLineNo, 2);
  EXPECT_EQ(Window.File.LineCount, 3);
  EXPECT_EQ(Line(1)->ChangeState, 2);
}

TEST_F(EditTest, SplitLeftOfTheIndentationGivesNoIndentation) {
  // Column 3 is inside the four-space indentation. Two spaces stay above and two move down with
  // "abc", so none are added.
  Load({"    abc"}, 1, 3);
  NewLineKey(Window);
  EXPECT_EQ(Text(1), "  ");
  EXPECT_EQ(Col(), 1);
  EXPECT_EQ(Text(2).substr(0, 5), "  abc");
}

TEST_F(EditTest, EnterAtLineEndOpensAnIndentedLine) {
  Load({"  if x", "end"}, 1, 7);
  NewLineKey(Window);
  EXPECT_EQ(Text(1), "  if x");
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), 3);
  EXPECT_EQ(Text(3), "end");
  EXPECT_EQ(Line(2)->ChangeState, 1);
  EXPECT_EQ(Session.LastUndoLine, Line(2));
}

TEST_F(EditTest, EnterInOverwriteModeOnlyMovesToTheNextLine) {
  Load({"abc def", "ghi"}, 1, 5);
  Window.InsertMode = false;
  NewLineKey(Window);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"abc def", "ghi"}));
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), 1);
  EXPECT_EQ(Window.File.Modified, 0);
}

TEST_F(EditTest, EnterInOverwriteModeOnTheLastLineOpensALine) {
  Load({"abc"}, 1, 4);
  Window.InsertMode = false;
  NewLineKey(Window);
  EXPECT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Cur(), Line(2));
}

TEST_F(EditTest, EnterOnTheBottomRowScrollsTheTopLine) {
  // Only three rows are visible and the cursor is on the third, so the new line can be shown only
  // by scrolling.
  Load({"a", "b", "c"}, 3, 2, 3);
  NewLineKey(Window);
  EXPECT_EQ(Window.File.TopLine, Line(2));
  EXPECT_EQ(Window.File.CursorRow, 3);
}

TEST_F(EditTest, SplitMovesTheBlockWithTheTextAfterTheCursor) {
  Load({"    abc defgh", "end"}, 1, 9);
  SetBlock(1, 10, 1, 12); // "ef"
  SetFlag(Line(1), kFlagInBlock, true);
  NewLineKey(Window);
  ASSERT_EQ(Text(2), "    defgh ");
  EXPECT_EQ(Session.BlockBeginLine, Line(2));
  EXPECT_EQ(Session.BlockEndLine, Line(2));
  // The split drops the eight columns before the cursor and adds four of indentation: 10 becomes
  // 6, and the end goes from 12 to 8.
  EXPECT_EQ(Session.BlockBeginCol, 6);
  EXPECT_EQ(Session.BlockEndCol, 8);
  EXPECT_FALSE(Line(1)->Flags & kFlagInBlock);
  EXPECT_TRUE(Line(2)->Flags & kFlagInBlock);
}

TEST_F(EditTest, SplitInsideABlockSpanningLinesKeepsBothLinesInIt) {
  Load({"abc def", "ghi"}, 1, 5);
  SetBlock(1, 2, 2, 2);
  SetFlag(Line(1), kFlagInBlock, true);
  SetFlag(Line(2), kFlagInBlock, true);
  NewLineKey(Window);
  EXPECT_EQ(Session.BlockBeginLine, Line(1));
  // The end is still on "ghi", which the inserted line has pushed from second to third place.
  EXPECT_EQ(Session.BlockEndLine, Line(3));
  EXPECT_TRUE(Line(1)->Flags & kFlagInBlock);
  EXPECT_TRUE(Line(2)->Flags & kFlagInBlock);
}

} // namespace
