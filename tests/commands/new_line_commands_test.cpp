// The new-line commands, Tab and the insert toggle.
#include "commands/command_fixture.h"

namespace {

// Runs the line-opening commands, Enter, Tab and the insert toggle, and compares the lines, the
// cursor column and the status display. The insert mode kept in the window decides whether Enter
// splits a line or just steps to the next one.
struct NewLineCase {
  const char* Code;
  int ColAfter;
};

class NewLineTest : public CommandTest, public ::testing::WithParamInterface<NewLineCase> {};

TEST_P(NewLineTest, OpensALineBelowWithoutSplitting) {
  Load({"    abc def", "end"}, 1, 6);
  EXPECT_EQ(Run(GetParam().Code), 54);
  EXPECT_EQ(Text(1), "    abc def");
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Text(3), "end");
  EXPECT_EQ(Col(), GetParam().ColAfter);
  EXPECT_EQ(Window.File.CurLineNo, 2);
  EXPECT_EQ(Window.File.LineCount, 3);
}

// The line starts with four blanks and the cursor is at column 6: KI goes to the first text
// column, 5, while CI and AI keep the cursor's column.
INSTANTIATE_TEST_SUITE_P(Cases, NewLineTest,
                         ::testing::Values(NewLineCase{"KI", 5}, NewLineCase{"CI", 6},
                                           NewLineCase{"AI", 6}));

TEST_F(CommandTest, OnlyTheUndoingNewLineCommandsTakeTheUndoLine) {
  Load({"abc", "end"}, 1, 2);
  Run("AI");
  EXPECT_EQ(Session.LastUndoLine, nullptr);
  Run("CI");
  EXPECT_EQ(Session.LastUndoLine, Cur());
}

TEST_F(CommandTest, EnterSplitsInInsertModeAndStepsInOverwriteMode) {
  Load({"abcdef", "end"}, 1, 4);
  EXPECT_EQ(Run("EN"), 54);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"abc", "def", "end"}));
  Run("IN");
  EXPECT_FALSE(Window.InsertMode);
  // Column 2 lies inside "def", so a split would show in the text.
  Window.File.CursorCol = 2;
  Run("EN");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"abc", "def", "end"}));
  EXPECT_EQ(Cur(), Line(3));
  EXPECT_EQ(Col(), 1);
}

TEST_F(CommandTest, InsertToggleSetsTheCaretWidthAndStatusPanel) {
  Load({"abc"}, 1, 1);
  Window.File.CharWidth = 9;
  EXPECT_EQ(Run("IN"), 32);
  // In overwrite mode the caret is as wide as a character; in insert mode it is 2.
  EXPECT_EQ(Window.File.CaretWidth, 9);
  EXPECT_EQ(Window.Screen.Status.InsOvr.Caption, "Overwrite");
  Run("IN");
  EXPECT_TRUE(Window.InsertMode);
  EXPECT_EQ(Window.File.CaretWidth, 2);
  EXPECT_EQ(Window.Screen.Status.InsOvr.Caption, "Insert");
}

TEST_F(CommandTest, TabDuringTemplatePlaybackUsesThePlainStop) {
  Load({"        x", ""}, 2, 1);
  Session.AutoIndentDepth = 100;
  Session.TabWidth = 4;
  Session.TemplatePlayback = true;
  Run("TR");
  // The plain stop is 1 + 4 = 5. Without playback Tab lines up with the "x" above, at column 9.
  EXPECT_EQ(Col(), 5);
  Session.TemplatePlayback = false;
  Window.File.CursorCol = 1;
  Run("TR");
  EXPECT_EQ(Col(), 9);
}

} // namespace
