// The message table: its texts and what ShowWarning and ShowInformation show.
#include <gtest/gtest.h>

#include "core/message_table.h"
#include "core/session_options.h"
#include "support/captured_dialogs.h"

namespace {

// One row of the table test. Index may lie outside the table: 68 and -1 both expect the text of
// entry 0, "Undefined error".
struct EntryCase {
  int Index;
  const char* Text;
};

class MessageEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(MessageEntry, HoldsItsTextExactly) {
  EXPECT_EQ(MessageText(GetParam().Index), GetParam().Text);
}

// The first and last entries, the spare slots, and the texts whose spelling and spacing are odd.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageEntry,
    testing::Values(
        EntryCase{0, "Undefined error"}, EntryCase{3, "Avail"}, EntryCase{22, "Avail"},
        EntryCase{45, "Avail"}, EntryCase{50, "Avail"}, EntryCase{67, "Avail"},
        EntryCase{8, "Reference files (*.ref) cannot be saved :"},
        EntryCase{18, "Maximum clipboard buffer size = 32K.  Operation cancelled."},
        EntryCase{24, "Parenthesis Check must start from a [ { ( or"},
        EntryCase{27, "You need to restart Quorvane to activate new language definitions or "
                      "edits. Language ="},
        EntryCase{31, "UNDO operations not possible for closed edit files.  Number of Undos "
                      "skipped ="},
        EntryCase{56, "Clipboaard contains illegal Hex RGB code or color name :"},
        EntryCase{59, "Autowrap of lines greater than 255 characters : lines"},
        EntryCase{60, "Only Terminal and MS Linedraw fonts support treeing.  Current font :"},
        EntryCase{65, "The provided MS Linedraw font (lindraw.ttf) needs to be installed"},
        EntryCase{68, "Undefined error"}, EntryCase{-1, "Undefined error"}));

// Only adjacent slots are compared, so equal texts further apart pass. An "Avail" slot is skipped
// as the left side but still serves as a neighbour: slot 4 is compared with the "Avail" in slot 3.
TEST(MessageTable, EveryUsedSlotHasItsOwnText) {
  // Neighbouring slots must not repeat each other: a shifted row would show the wrong message.
  for (int i = 1; i < kMessageCount; ++i)
    if (MessageText(i) != "Avail") {
      EXPECT_NE(MessageText(i), MessageText(i - 1)) << i;
    }
}

// Index is what the caller asks for and Shown what the session must remember. They differ only for
// an index outside the table, where 68 and 1000 both become 0.
struct ShowCase {
  bool Warning;
  int Index;
  const char* Detail;
  int Shown;
  const char* Output;
};

class ShowMessage : public testing::TestWithParam<ShowCase> {};

TEST_P(ShowMessage, ShowsTheEntryFollowedByTheDetailAndRemembersIt) {
  const ShowCase& c = GetParam();
  CapturedDialogs dialogs;
  // No row expects -1, so a match below proves that this call stored the index and that it was not
  // left by an earlier row.
  Session.LastMessageIndex = -1;
  if (c.Warning)
    ShowWarning(c.Index, c.Detail);
  else
    ShowInformation(c.Index, c.Detail);
  // The detail follows the text with nothing put between: "abc" lands right after "Search string
  // =", while " : /tmp/a.txt" brings its own separator.
  EXPECT_EQ(dialogs.Output(), c.Output);
  EXPECT_EQ(Session.LastMessageIndex, c.Shown);
  EXPECT_FALSE(dialogs.HadUnanswered());
}

// The row with index 68 also shows that falling back to entry 0 keeps the caller's detail.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ShowMessage,
    testing::Values(
        ShowCase{true, 17, " : /tmp/a.txt", 17, "message 17: File no longer exists : /tmp/a.txt\n"},
        ShowCase{false, 43, "", 43, "message 43: Clipboard empty\n"},
        ShowCase{true, 28, "abc", 28, "message 28: String not found. Search string =abc\n"},
        ShowCase{true, 68, " detail", 0, "message 0: Undefined error detail\n"},
        ShowCase{false, 1000, "", 0, "message 0: Undefined error\n"}));

} // namespace
