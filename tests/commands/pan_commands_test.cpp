// Panning: the view splits at the cursor row, one side scrolls, the hidden lines are blocked.
#include "commands/command_fixture.h"

namespace {

// Drives the pan keys over numbered lines in a five-row view and compares the lines shown, the
// block and the cursor. Session.SpinRow holds the state: 0 means no pan, otherwise it is the row
// where the pan began, negative for a pan down. Keys have to go through ProcessKey in order, since
// one starts the pan, the next ones scroll it, and the opposite key can take it back to its start
// and end it.
class PanTest : public CommandTest {
protected:
  // The line numbers the rows show, top row first.
  std::vector<int> RowLines() {
    std::vector<int> out;
    for (const RowRec& row : Window.File.RowCache)
      out.push_back(LineNumberOf(row.Line));
    return out;
  }
  std::string BlockText() {
    if (!Session.BlockBeginLine) return "none";
    return std::to_string(LineNumberOf(Session.BlockBeginLine)) + ":" +
           std::to_string(Session.BlockBeginCol) + "-" +
           std::to_string(LineNumberOf(Session.BlockEndLine)) + ":" +
           std::to_string(Session.BlockEndCol);
  }
};

TEST_F(PanTest, PanDownBlocksTheLinesBelowTheCursorRowAndScrollsThem) {
  LoadNumbered(2, 3);
  ProcessKey(Window, "tD");
  EXPECT_EQ(Session.SpinRow, -2);
  EXPECT_EQ(BlockText(), "3:1-5:1");
  EXPECT_EQ(Window.File.CursorRow, 5);
  EXPECT_EQ(Cur(), Line(5));
  EXPECT_EQ(Window.Screen.Status.LineNo.Bg, 15);
  ProcessKey(Window, "tD");
  ProcessKey(Window, "tD");
  EXPECT_EQ(RowLines(), (std::vector<int>{1, 2, 5, 6, 7}));
  EXPECT_EQ(BlockText(), "3:1-7:1");
  EXPECT_EQ(Cur(), Line(7));
  EXPECT_EQ(Window.File.CurLineNo, 7);
  for (int n = 3; n <= 7; ++n)
    EXPECT_TRUE(Line(n)->Flags & kFlagInBlock) << n;
  EXPECT_FALSE(Line(8)->Flags & kFlagInBlock);
}

TEST_F(PanTest, PanningBackToTheStartEndsThePan) {
  LoadNumbered(2, 3);
  ProcessKey(Window, "tD");
  ProcessKey(Window, "tD");
  // The second tD scrolled one line, so a single tU reaches the start again and ends the pan.
  ProcessKey(Window, "tU");
  EXPECT_EQ(Session.SpinRow, 0);
  EXPECT_EQ(RowLines(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Window.File.CursorRow, 2);
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_FALSE(Line(6)->Flags & kFlagInBlock);
}

TEST_F(PanTest, UpOrDownEndsThePanWithoutMovingTheCursor) {
  LoadNumbered(2, 3);
  ProcessKey(Window, "tD");
  ProcessKey(Window, "tD");
  ProcessKey(Window, "UA");
  EXPECT_EQ(Session.SpinRow, 0);
  EXPECT_EQ(RowLines(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Window.File.CursorRow, 2);
}

TEST_F(PanTest, PanDownFromTheTwoBottomRowsDoesNothing) {
  for (int line : {4, 5}) {
    LoadNumbered(line, 1);
    ProcessKey(Window, "tD");
    EXPECT_EQ(Session.SpinRow, 0) << line;
    EXPECT_EQ(BlockText(), "none") << line;
  }
}

TEST_F(PanTest, PanDownWithTheEndOfFileShownDoesNothing) {
  LoadNumbered();
  ShowFrom(16, 17);
  ProcessKey(Window, "tD");
  EXPECT_EQ(Session.SpinRow, 0);
}

TEST_F(PanTest, PanUpBlocksTheLinesAboveAndScrollsThemBack) {
  LoadNumbered();
  ShowFrom(5, 7);
  ProcessKey(Window, "tU");
  EXPECT_EQ(Session.SpinRow, 3);
  EXPECT_EQ(BlockText(), "5:1-6:1");
  EXPECT_EQ(Cur(), Line(5));
  EXPECT_EQ(Window.File.CursorRow, 1);
  ProcessKey(Window, "tU");
  EXPECT_EQ(RowLines(), (std::vector<int>{4, 5, 7, 8, 9}));
  EXPECT_EQ(BlockText(), "4:1-6:1");
  EXPECT_EQ(Cur(), Line(4));
  ProcessKey(Window, "tD");
  EXPECT_EQ(Session.SpinRow, 0);
  EXPECT_EQ(RowLines(), (std::vector<int>{5, 6, 7, 8, 9}));
  EXPECT_EQ(Cur(), Line(7));
}

TEST_F(PanTest, PanUpFromRow1DoesNothing) {
  LoadNumbered(1, 1);
  ProcessKey(Window, "tU");
  EXPECT_EQ(Session.SpinRow, 0);
}

} // namespace
