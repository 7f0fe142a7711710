// Case conversion of the character under the cursor or of the block, and its question.
#include "block_fixture.h"

#include "commands/case_commands.h"

namespace {

// Case conversion is checked from the byte function up to the command that asks a question.
// ChangeCase maps one byte at a time and leaves digits, punctuation and bytes above 127 as they
// are. The commands then run on loaded lines: outside the block they touch the cursor's character
// at once, inside it the queued answer picks the block, that character or nothing. Each answer has
// to be queued before the command runs.
TEST(ChangeCase, IsAsciiOnly) {
  struct Case {
    uint8_t In;
    CaseChange Change;
    uint8_t Out;
  };
  for (const Case& c : {Case{'a', CaseChange::Upper, 'A'}, Case{'A', CaseChange::Upper, 'A'},
                        Case{'Z', CaseChange::Lower, 'z'}, Case{'z', CaseChange::Lower, 'z'},
                        Case{'q', CaseChange::Toggle, 'Q'}, Case{'Q', CaseChange::Toggle, 'q'},
                        Case{'1', CaseChange::Toggle, '1'}, Case{0x84, CaseChange::Upper, 0x84},
                        Case{'@', CaseChange::Lower, '@'}, Case{'[', CaseChange::Lower, '['}})
    EXPECT_EQ(ChangeCase(c.In, c.Change), c.Out) << int(c.In);
}

TEST_F(BlockTest, OutsideTheBlockOnlyTheCharacterUnderTheCursorChangesWithoutAsking) {
  Load({"abc def", "ghi"}, 1, 5);
  Shown(2, 1, 2, 3);
  EXPECT_EQ(Run("AU"), 20);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"abc Def", "ghi"}));
  EXPECT_EQ(Col(), 5);
  EXPECT_EQ(Dialogs.Output(), "");
  EXPECT_EQ(Line(1)->ChangeState, 2);
  Place(1, 4); // a blank: nothing changes, nothing is marked
  // The first command left the mark at 2, so it is cleared here; otherwise the check below could
  // not tell a fresh mark from the old one.
  Line(1)->ChangeState = 0;
  Run("FF");
  EXPECT_EQ(Line(1)->ChangeState, 0);
}

struct BlockCaseCase {
  const char* Name;
  bool Rect;
  int EndCol;
  const char* Answer;
  std::vector<std::string> After;
};

class BlockCaseTest : public BlockTest, public ::testing::WithParamInterface<BlockCaseCase> {};

TEST_P(BlockCaseTest, InsideTheBlockTheQuestionDecides) {
  const BlockCaseCase& c = GetParam();
  Load({"abcdef", "ghijkl", "mnopqr"}, 2, 3);
  Session.BlockRect = c.Rect;
  Shown(1, 2, 3, c.EndCol);
  Dialogs.Answer(c.Answer);
  Run("AU");
  EXPECT_EQ(Texts(), c.After);
  EXPECT_NE(Dialogs.Output().find("YES to case convert marked block"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BlockCaseTest,
    ::testing::Values(BlockCaseCase{"RectBlock", true, 4, "yes", {"aBCdef", "gHIjkl", "mNOpqr"}},
                      BlockCaseCase{
                          "WholeLineRect", true, 2, "yes", {"aBCDEF", "gHIJKL", "mNOPQR"}},
                      BlockCaseCase{"WrapBlock", false, 3, "yes", {"aBCDEF", "GHIJKL", "MNopqr"}},
                      BlockCaseCase{"NextCharacter", true, 4, "no", {"abcdef", "ghIjkl", "mnopqr"}},
                      BlockCaseCase{"Cancel", true, 4, "cancel", {"abcdef", "ghijkl", "mnopqr"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BlockTest, AHiddenBlockStillAsksButConvertsNothing) {
  Load({"abcdef"}, 1, 3);
  SetBlock(1, 2, 1, 5);
  Session.BlockHidden = true;
  Dialogs.Answer("yes");
  Run("AL");
  EXPECT_NE(Dialogs.Output().find("question:"), std::string::npos);
  EXPECT_EQ(Text(1), "abcdef");
}

} // namespace
