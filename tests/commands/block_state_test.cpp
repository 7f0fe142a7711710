// The block's ends, its derived rules, selections, hiding and the menu state they leave.
#include "block_fixture.h"

#include "core/front_end.h"
#include "editor/edit_window.h"
#include "editor/scroll.h"

namespace {

// The begin is set at 3:4 and the end at 1:2, so this also covers ends given in reverse. A begin
// alone leaves the block hidden and empty.
TEST_F(BlockTest, OnlyABeginShowsNothingAndTheEndShowsTheBlock) {
  Load({"abcdef", "ghijkl", "mnopqr"}, 3, 4);
  Run("CB");
  EXPECT_TRUE(Session.BlockHidden);
  EXPECT_EQ(BlockAt(), "empty");
  Place(1, 2);
  EXPECT_EQ(Run("FH"), 54);
  // The end set above the begin: the ends change places, the columns go in order.
  EXPECT_EQ(BlockAt(), "1:2-3:4");
  // The first character of the caption carries the block's state, and the flag on each line
  // carries its extent; both must follow when the block appears.
  EXPECT_EQ(Window.Caption[0], kCaptionBlockShown);
  for (int n = 1; n <= 3; ++n)
    EXPECT_TRUE(Line(n)->Flags & kFlagInBlock) << n;
  EXPECT_TRUE(MenuEntryEnabled("CC"));
}

// The inner scope matters: the second window is destroyed at its end, while the session may still
// refer to it.
TEST_F(BlockTest, AnEndInAnotherFileKeepsTheBlockHidden) {
  Load({"abc", "def"}, 1, 1);
  Run("CB");
  {
    EditWindow other;
    // A window built by hand needs its top line, cursor line and line count set before a command
    // may run on it.
    LineRec* line = NewLine(3);
    other.File.TopLine = line;
    SetCursorLine(other.File, line, 1);
    other.File.LineCount = 1;
    RunCommand(other, "CK");
    EXPECT_TRUE(Session.BlockHidden);
    EXPECT_EQ(BlockAt(), "empty");
  }
  // The window that held an end has closed: nothing of it is used any more.
  Place(2, 2);
  // A new end on its own does not bring back the begin set earlier, so copying finds no block and
  // shows message 19.
  Run("CK");
  EXPECT_EQ(BlockAt(), "empty");
  Run("CC");
  EXPECT_EQ(Messages(), std::vector<int>{19});
}

TEST_F(BlockTest, InsideTestFollowsTheStyle) {
  Load({"abcdefgh", "abcdefgh", "abcdefgh"});
  SetBlock(1, 3, 3, 5);
  struct Case {
    bool Rect;
    int Line;
    int Col;
    bool EndInside;
    bool Inside;
  };
  for (const Case& c : {Case{true, 2, 3, false, true}, Case{true, 2, 5, false, false},
                        Case{true, 2, 5, true, true}, Case{true, 2, 2, false, false},
                        Case{false, 2, 1, false, true}, Case{false, 1, 2, false, false},
                        Case{false, 1, 7, false, true}, Case{false, 3, 5, false, false},
                        Case{false, 3, 5, true, true}, Case{false, 3, 6, true, false}}) {
    Session.BlockRect = c.Rect;
    EXPECT_EQ(InsideBlock(Line(c.Line), c.Col, c.EndInside), c.Inside)
        << c.Rect << " " << c.Line << ":" << c.Col;
  }
}

// From column 5, two steps left reach column 3 and select 3 to 5. Three steps right then reach
// column 6, past the starting point, and the block turns over to 5 to 6.
TEST_F(BlockTest, ShiftSelectionBackwardsOneColumnIsEmptyAndTwoGiveTwoColumns) {
  for (bool rect : {true, false}) {
    Load({"abcdefgh"}, 1, 5);
    Session.BlockRect = rect;
    // The anchor must be cleared for the second round, or its first step would extend the
    // selection left by the first round.
    Session.MouseAnchor = 0;
    EXPECT_EQ(Run("lA"), 54);
    EXPECT_EQ(BlockAt(), "empty") << rect;
    Run("lA");
    EXPECT_EQ(BlockAt(), "1:3-1:5") << rect;
    Run("rA");
    Run("rA");
    Run("rA");
    EXPECT_EQ(BlockAt(), "1:5-1:6") << rect;
  }
}

TEST_F(BlockTest, ShiftDownSpansLinesAndAPlainMoveEndsTheSelection) {
  Load({"abcdef", "ghijkl", "mnopqr", "stuvwx"}, 1, 3);
  Session.BlockRect = false;
  Run("dA");
  Run("dA");
  // A nonzero anchor means that a Shift selection is under way; the plain move RA below resets it
  // to 0.
  EXPECT_EQ(Session.MouseAnchor, 2);
  EXPECT_EQ(BlockAt(), "1:3-3:3");
  Run("RA");
  EXPECT_EQ(Session.MouseAnchor, 0);
  Run("dA");
  // A new selection starts where the cursor stands.
  EXPECT_EQ(BlockAt(), "3:4-4:4");
}

// A block's end column is the one after its last character. "foo.bar" fills columns 3 to 9, so the
// word block ends at 10; the dot does not split the word.
TEST_F(BlockTest, SelectWordLineAndAll) {
  Load({"  foo.bar(x)", "second"}, 1, 5);
  Run("CW");
  EXPECT_EQ(BlockAt(), "1:3-1:10");
  EXPECT_EQ(Col(), 10);
  Place(1, 40); // beyond the text: the scan starts at its last character
  Run("CW");
  EXPECT_EQ(BlockAt(), "1:3-1:10"); // ")" has no word after it: the block stays
  Run("CL");
  EXPECT_EQ(BlockAt(), "1:1-1:13");
  Session.BlockRect = true;
  Run("CA");
  // In rectangular style, equal columns on different lines stand for whole lines, so both ends are
  // at column 1. In stream style the end lies after the last of the 6 characters, at column 7.
  EXPECT_EQ(BlockAt(), "1:1-2:1");
  Session.BlockRect = false;
  Run("fI");
  EXPECT_EQ(BlockAt(), "1:1-2:7");
}

// With several lines, CA puts both ends at column 1. On a single line that would cover no text, so
// copying checks that "only" is really selected.
TEST_F(BlockTest, SelectAllOfOneLineInRectangularStyleIsNotEmpty) {
  Load({"only"});
  Session.BlockRect = true;
  Run("CA");
  Run("CC");
  EXPECT_EQ(Clip(), "only");
}

TEST_F(BlockTest, HideAndShowSetCaptionAndMenus) {
  Load({"abc", "def"});
  Shown(1, 1, 2, 2);
  Run("cH");
  EXPECT_TRUE(Session.BlockHidden);
  EXPECT_EQ(Window.Caption[0], kCaptionBlockHidden);
  EXPECT_FALSE(Line(1)->Flags & kFlagInBlock);
  EXPECT_FALSE(MenuEntryEnabled("CC"));
  // The hide entry stays enabled and ticked while the block is hidden, since the user needs it to
  // see the state and bring the block back.
  EXPECT_TRUE(MenuEntryEnabled("cH"));
  EXPECT_TRUE(MenuEntryChecked("cH"));
  EXPECT_FALSE(MenuEntryEnabled("CV")); // the clipboard is empty
  TheClipboard().SetText("x");
  // The clipboard was filled without any command, so the paste entry is checked after the next
  // command has refreshed the menus.
  Run("fF");
  EXPECT_FALSE(Session.BlockHidden);
  EXPECT_EQ(Window.Caption[0], kCaptionBlockShown);
  EXPECT_TRUE(Line(2)->Flags & kFlagInBlock);
  EXPECT_FALSE(MenuEntryChecked("cH"));
  EXPECT_TRUE(MenuEntryEnabled("CV"));
}

// A change of style alters how the ends are read, not the ends themselves, so 1:2-2:3 has to stay
// as it was.
TEST_F(BlockTest, StyleToggleKeepsTheBlockAndFlipsThePair) {
  Load({"abc", "def"});
  Shown(1, 2, 2, 3);
  Session.BlockRect = true;
  EXPECT_TRUE(RectStyleEntryChecked());
  Run("AK");
  EXPECT_FALSE(Session.BlockRect);
  EXPECT_TRUE(WrapStyleEntryChecked());
  EXPECT_EQ(BlockAt(), "1:2-2:3");
  Run("aZ");
  EXPECT_TRUE(MenuEntryChecked("aZ"));
}

TEST_F(BlockTest, GoToBlockEndsMovesTheCursor) {
  LoadNumbered(1, 1, 5);
  Shown(2, 3, 12, 4);
  Run("fH");
  EXPECT_EQ(Cur(), Line(12));
  EXPECT_EQ(Col(), 4);
  EXPECT_EQ(Window.File.TopLine, Line(12));
  Run("cB");
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), 3);
}

TEST_F(BlockTest, GoToBlockBeginActivatesTheBlocksWindow) {
  struct Recording : FrontEnd {
    EditWindow* Activated = nullptr;
    void ActivateWindow(EditWindow& window) override { Activated = &window; }
    void RelayoutWindows() override {}
    void CloseWindow(EditWindow&) override {}
    void ArrangeIcons() override {}
    void Quit() override {}
  } frontEnd;
  InstallFrontEnd(&frontEnd);
  Load({"here"});
  EditWindow other;
  LineRec* first = NewLine(5);
  LineRec* second = NewLine(5);
  InsertAfter(first, second);
  other.File.TopLine = first;
  SetCursorLine(other.File, first, 1);
  other.File.LineCount = 2;
  // The rows must be built before the jump, because the expected CursorRow of 2 is a position
  // among them.
  BuildRows(other);
  // The three handles have to agree with the line pointers below, which belong to the other window
  // and not to the one that gets the command.
  Session.BlockWindow = Session.BlockBeginWin = Session.BlockEndWin = other.Handle;
  Session.BlockBeginLine = second;
  Session.BlockBeginCol = 3;
  Session.BlockEndLine = second;
  Session.BlockEndCol = 5;
  Session.BlockHidden = false;
  Run("fG");
  // The front end is a local object, so the global pointer to it is removed before the test
  // returns.
  InstallFrontEnd(nullptr);
  EXPECT_EQ(frontEnd.Activated, &other);
  EXPECT_EQ(other.File.CurLine, second);
  EXPECT_EQ(other.File.CursorCol, 3);
  EXPECT_EQ(other.File.CursorRow, 2);
  EXPECT_TRUE(second->Flags & kFlagInBlock);
  EXPECT_EQ(Cur(), Line(1)); // the window that asked keeps its cursor
}

// BlockWindow alone does not tell where an end lies. The begin has its own window, and going to it
// must not put this window's line into the other file's cursor or top line.
TEST_F(BlockTest, GoingToAnEndSetInAnotherWindowLeavesThatWindowAlone) {
  Load({"abc", "def"}, 2, 2);
  Run("CB");
  EditWindow other;
  LineRec* line = NewLine(3);
  other.File.TopLine = line;
  SetCursorLine(other.File, line, 1);
  other.File.LineCount = 1;
  RunCommand(other, "CK");
  // The begin lies in this window, though the end made the other one hold the block.
  RunCommand(other, "fG");
  EXPECT_EQ(other.File.CurLine, line);
  EXPECT_EQ(other.File.TopLine, line);
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), 2);
}

// 250 spaces and 5 letters fill a line of 255 characters. The block may end at column 256, one
// past the text, but the cursor has to stop at 255.
TEST_F(BlockTest, AWordEndingTheLongestLineLeavesTheCursorInTheLine) {
  Load({std::string(250, ' ') + "tail5"}, 1, 253);
  Run("CW");
  EXPECT_EQ(BlockAt(), "1:251-1:256");
  EXPECT_EQ(Col(), 255);
}

TEST_F(BlockTest, RectangularShiftSelectionMovesColumnsAndLinesApart) {
  Load({"abcdefgh", "ijklmnop", "qrstuvwx"}, 1, 5);
  Session.BlockRect = true;
  Run("dA");
  Run("lA");
  Run("lA");
  EXPECT_EQ(BlockAt(), "1:3-2:5");
  Run("uA");
  Run("uA"); // the top line: the cursor stays, the block keeps its lines
  EXPECT_EQ(BlockAt(), "1:3-1:5");
  Run("CC");
  EXPECT_EQ(Clip(), "cd");
}

// The block's line belongs to a window that is destroyed at the end of the inner scope. From then
// on the stored pointers must not be followed, and each command has to notice this before it
// touches text or clipboard.
TEST_F(BlockTest, ABlockWhoseLinesWereFreedIsNeverUsed) {
  Load({"abc", "def", "ghi"}, 1, 1);
  Shown(2, 1, 3, 2);
  {
    EditWindow other;
    LineRec* line = NewLine(3);
    std::memcpy(line->Text + 1, "xyz", 3);
    other.File.TopLine = line;
    SetCursorLine(other.File, line, 1);
    other.File.LineCount = 1;
    Session.BlockWindow = Session.BlockBeginWin = Session.BlockEndWin = other.Handle;
    Session.BlockBeginLine = Session.BlockEndLine = line;
    Session.BlockBeginCol = 1;
    Session.BlockEndCol = 3;
    Session.BlockHidden = false;
  }
  for (const char* code : {"CC", "cC", "cV", "cX", "fH", "cH", "CX"})
    Run(code);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"abc", "def", "ghi"}));
  EXPECT_EQ(Clip(), "<none>");
}

} // namespace
