// The deletion commands, their guards and repaint requests.
#include "commands/command_fixture.h"

namespace {

// Loads a few short lines, puts the cursor at a line and column counted from 1, runs a
// two-character command code and compares the text, the cursor and the number Run returns. A
// table-driven part sets one of two modes and checks that a command is either refused, with a
// message and unchanged text, or runs without one. The undelete tests depend on order: the
// deletion must run first, because the undelete puts back what it took out.
TEST_F(CommandTest, DeleteWordRemovesTheRunAndTheBlanksAfterIt) {
  struct Case {
    std::string Before;
    int Col;
    std::string After;
  };
  // A dot belongs to the run, so "foo.bar" goes together with its two blanks; from column 3 of "a
  // == b" the "==" and one blank go. On a blank, just the blanks are removed.
  for (const Case& c : {Case{"foo.bar  baz", 1, "baz"}, Case{"a == b", 3, "a b"},
                        Case{"a    b", 2, "ab"}, Case{"abc", 2, "a"}}) {
    Load({c.Before}, 1, c.Col);
    EXPECT_EQ(Run("CT"), 60) << c.Before;
    EXPECT_EQ(Text(1), c.After) << c.Before;
  }
}

TEST_F(CommandTest, DeleteWordBeyondTheTextJoinsTheNextLineAtTheCursor) {
  // Column 5 lies past "ab", so the join pads columns 3 and 4 with blanks and "cd" starts at the
  // cursor.
  Load({"ab", "cd", "ef"}, 1, 5);
  EXPECT_EQ(Run("KX"), 22);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"ab  cd", "ef"}));
  EXPECT_EQ(Window.File.LineCount, 2);
}

TEST_F(CommandTest, DeleteBeyondTheTextDoesNotJoin) {
  Load({"ab", "cd"}, 1, 5);
  EXPECT_EQ(Run("DC"), 62);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"ab", "cd"}));
}

struct GuardCase {
  const char* Name;
  const char* Code;
  bool Reference; // else tree-trim mode
  int Col;
  int Message; // 0 = the command runs
};

class GuardTest : public CommandTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTest, RefusesOrRuns) {
  const GuardCase& c = GetParam();
  Load({"abc def", "ghi"}, 1, c.Col);
  if (c.Reference)
    Window.File.FileKind = kFileKindReference;
  else
    Window.File.TrimLevel = 1;
  const std::vector<std::string> before = Texts();
  Run(c.Code);
  if (c.Message) {
    EXPECT_EQ(Session.LastMessageIndex, c.Message);
    EXPECT_EQ(Texts(), before);
  } else {
    EXPECT_EQ(Session.LastMessageIndex, -1);
    EXPECT_NE(Texts(), before);
  }
}

// Neighbouring cases mark where a guard ends: in trim mode LD is refused at column 1, where it
// would join lines, but runs at column 3. Names become test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, GuardTest,
                         ::testing::Values(GuardCase{"DeleteInReference", "DC", true, 2, 39},
                                           GuardCase{"BackspaceInReference", "LD", true, 2, 39},
                                           GuardCase{"CtrlEndInReference", "KE", true, 2, 39},
                                           GuardCase{"CtrlEInReferenceDeletes", "CE", true, 2, 0},
                                           GuardCase{"DeleteWordInReference", "CT", true, 2, 39},
                                           GuardCase{"CtrlDelInReference", "KX", true, 2, 39},
                                           GuardCase{"TabInReference", "TR", true, 1, 39},
                                           GuardCase{"DeleteLineInTrim", "CY", false, 1, 1},
                                           GuardCase{"F11InTrim", "FK", false, 1, 1},
                                           GuardCase{"BackspaceAtColumn1InTrim", "LD", false, 1, 1},
                                           GuardCase{"BackspaceInsideInTrimDeletes", "LD", false, 3,
                                                     0},
                                           GuardCase{"EnterInTrim", "EN", false, 3, 1},
                                           GuardCase{"CtrlInsInTrim", "KI", false, 3, 1},
                                           GuardCase{"CtrlIInTrimOpensALine", "CI", false, 3, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CommandTest, UndeleteInTrimModeIsRefused) {
  Load({"one", "two"}, 1, 1);
  // The line is deleted before trim mode is set, because CY itself is refused in that mode.
  Run("CY");
  Window.File.TrimLevel = 1;
  Run("cY");
  EXPECT_EQ(Session.LastMessageIndex, 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"two"}));
}

TEST_F(CommandTest, DeleteLineAndUndeleteRoundTrip) {
  Load({"one", "two", "three"}, 2, 3);
  EXPECT_EQ(Run("CY"), 54);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(Col(), 1);
  EXPECT_EQ(Run("fK"), 54);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Cur(), Line(2));
}

TEST_F(CommandTest, UndeletedLineInsideTheShownBlockJoinsIt) {
  Load({"one", "two", "three", "four"}, 2, 1);
  Run("CY");
  // The block is set after the deletion, so "two" returns between its first and last line and must
  // take the flag its neighbours carry.
  SetBlock(1, 1, 3, 1);
  for (int n : {1, 2, 3})
    SetFlag(Line(n), kFlagInBlock, true);
  Run("cY");
  ASSERT_EQ(Text(2), "two");
  EXPECT_TRUE(Line(2)->Flags & kFlagInBlock);
}

TEST_F(CommandTest, BackspaceJoinAsksForTheWholeWindow) {
  Load({"ab", "cd", "ef"}, 2, 1);
  EXPECT_EQ(Run("LD"), 54);
  EXPECT_EQ(Text(1), "abcd");
  Window.File.CursorCol = 3;
  EXPECT_EQ(Run("LD"), 62);
}

TEST_F(CommandTest, UndeleteGroupPutsBackTheDeletedCharacters) {
  Load({"abcdef"}, 1, 2);
  Run("DC");
  Run("DC");
  // One CG restores both characters, "b" and "c", taken by two separate DC commands.
  EXPECT_EQ(Run("CG"), 54);
  EXPECT_EQ(Text(1).substr(0, 6), "abcdef");
}

} // namespace
