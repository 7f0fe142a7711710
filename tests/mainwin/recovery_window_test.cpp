// The text recovery window: its views, statistics, limit box, copying back and clearing.
#include "mainwin/recovery_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/line_store.h"
#include "core/session_options.h"
#include "core/undo_store.h"
#include "editor/process_key.h"
#include "mainwin/close_edit_window.h"
#include "platform/form.h"
#include "platform/form_actions.h"
#include "session_fixture.h"

namespace fs = std::filesystem;

namespace {

class RecoveryWindowTest : public SessionTest {
protected:
  // The result of Find is dereferenced at once, so the name must be that of a control on the form.
  static Control& Part(const char* name) { return *RecoveryWindow().Find(name); }
  static FormActionResult Act(const std::string& actions) {
    return RunFormActions(RecoveryWindow(), actions);
  }
  // Follows the Next links from the first line to null and copies each text, so a result taken
  // earlier can be compared after the window changes.
  static std::vector<std::string> Lines(const EditWindow& window) {
    std::vector<std::string> lines;
    for (const LineRec* line = FirstLine(window.File); line; line = line->Next)
      lines.emplace_back(TextOf(line));
    return lines;
  }
  // A window whose three lines were overwritten by typing: the list holds the heading, the
  // groups "abc", "defgh", "ij" and an empty line.
  EditWindow* Overwritten() {
    EditWindow* window =
        Open(Write("o.txt", "abc one\r\ndefgh two\r\nij three\r\nend\r\nlast\r\n"));
    Keys(*window, "##INXXX##DA##HMYYYYY##DA##HMZZ##IN##DA##HM");
    return window;
  }
};

TEST_F(RecoveryWindowTest, UndoKeyShowsTheUndoViewAndHidesTheWindowAsItIs) {
  EditWindow* window = Open(Write("a.txt", "one\r\n"));
  Keys(*window, "##CU");
  EXPECT_TRUE(RecoveryWindow().Visible);
  EXPECT_TRUE(Part("memDel").Visible);
  EXPECT_EQ(Part("lblRecover").Caption, "UNDO Recovery Window");
  ASSERT_EQ(Act("rdoROOverWrite").Status, FormActionStatus::Done);
  EXPECT_EQ(Part("lblRecover").Caption, "Overwritten Text Recovery Window");
  // The same key hides the window even when it shows the other view. Showing it again returns to
  // the undo view, so the view left behind does not come back.
  Keys(*window, "##CU");
  EXPECT_FALSE(RecoveryWindow().Visible);
  EXPECT_TRUE(Part("memOvr").Visible) << "hiding keeps the view";
  Keys(*window, "##CU");
  EXPECT_TRUE(RecoveryWindow().Visible);
  EXPECT_TRUE(Part("memDel").Visible);
  EXPECT_FALSE(Part("memOvr").Visible);
  EXPECT_TRUE(Part("rdoRUDelete").Checked);
  // Case matters in these codes: ##CU opens the undo view and ##cU the overwritten text.
  Keys(*window, "##RQ##cU");
  EXPECT_TRUE(Part("memOvr").Visible);
  EXPECT_TRUE(Part("rdoROOverWrite").Checked);
}

TEST_F(RecoveryWindowTest, StatisticsPageFollowsTheStoresWhileShown) {
  EditWindow* window = Open(Write("a.txt", "one two\r\n"));
  Keys(*window, "##CU##RS");
  EXPECT_TRUE(Part("pnlStats").Visible);
  EXPECT_EQ(Part("cmdRSRSStats").Caption, "&Hide Stats");
  EXPECT_EQ(Part("txtOvrWin").Text, "0");
  // Two characters are typed over existing text, so the overwrite store is no longer empty.
  Keys(*window, "##INab");
  RefreshRecoveryWindow();
  // The boxes are compared with the stores themselves, so the test does not depend on how sizes
  // are counted. The check against "0" keeps two empty values from passing as a match.
  EXPECT_EQ(Part("txtOvrWin").Text, std::to_string(Session.OverwriteSize));
  EXPECT_NE(Part("txtOvrWin").Text, "0");
  EXPECT_EQ(Part("txtDelWin").Text, std::to_string(TheUndoStore().MemoryChars()));
  EXPECT_EQ(Part("lblDelSize").Caption,
            "Undo text stored in backup files.     Number of backup files = 0");
  Keys(*window, "##RO");
  EXPECT_FALSE(Part("pnlStats").Visible) << "switching views closes the page";
  EXPECT_EQ(Part("cmdRSRSStats").Caption, "&Statistics");
}

TEST_F(RecoveryWindowTest, LimitBoxKeepsItsRangeAndStepsByHundreds) {
  EditWindow* window = Open(Write("a.txt", "one\r\n"));
  Keys(*window, "##CU##RS");
  // The cases run in order on one control, and the last two build on the value before them: 12345
  // goes up to 12445 and back down. Typed values outside 1000 to 30000 are moved to the nearer end
  // and still count as done.
  const std::pair<const char*, int> cases[] = {{"spnChars=35000", 30000}, {"spnChars=30001", 30000},
                                               {"spnChars=500", 1000},    {"spnChars=12345", 12345},
                                               {"spnChars@up", 12445},    {"spnChars@down", 12345}};
  for (const auto& [actions, limit] : cases) {
    ASSERT_EQ(Act(actions).Status, FormActionStatus::Done) << actions;
    EXPECT_EQ(Part("spnChars").Value, limit) << actions;
    // The session limit follows each change at once, without a separate confirmation.
    EXPECT_EQ(Session.RecoveryLimit, limit) << actions;
  }
  Keys(*window, "##RS");
  EXPECT_EQ(Act("spnChars=2000").Status, FormActionStatus::Refused) << "the page is hidden";
}

TEST_F(RecoveryWindowTest, ThreeOverwrittenLinesCopyAsARectangleOfTheLongestWidth) {
  EditWindow* window = Overwritten();
  Keys(*window, "##cU");
  EXPECT_FALSE(Part("cmdRCRCRecCopy").Enabled);
  ASSERT_EQ(Act("memOvr@select=2:1-4:3").Status, FormActionStatus::Done);
  EXPECT_TRUE(Part("cmdRCRCRecCopy").Enabled);
  ASSERT_EQ(Act("cmdRCRCRecCopy").Status, FormActionStatus::Done);
  // The longest group is five wide, so "ij" is padded with three blanks before the rest of the
  // cursor's line, "end", follows it.
  EXPECT_EQ(Lines(*window), (std::vector<std::string>{"XXX one", "YYYYY two", "ZZ three", "abc",
                                                      "defgh", "ij   end", "last"}));
  EXPECT_EQ(LineNumberOf(Session.BlockBeginLine), 4);
  EXPECT_EQ(Session.BlockBeginCol, 1);
  EXPECT_EQ(LineNumberOf(Session.BlockEndLine), 6);
  // The end column is the one after the block: 5 + 1.
  EXPECT_EQ(Session.BlockEndCol, 6) << "the longest line is five wide";
}

TEST_F(RecoveryWindowTest, LineWrapStyleCopiesAStreamEndingAfterTheLastLine) {
  EditWindow* window = Overwritten();
  // With the rectangle style off, the text goes in as a stream without padding: "bc" ends its line
  // and "def" runs straight into "end".
  Session.BlockRect = false;
  Keys(*window, "##cU");
  ASSERT_EQ(Act("memOvr@select=2:2-3:4;cmdRCRCRecCopy").Status, FormActionStatus::Done);
  EXPECT_EQ(Lines(*window),
            (std::vector<std::string>{"XXX one", "YYYYY two", "ZZ three", "bc", "defend", "last"}));
  EXPECT_EQ(LineNumberOf(Session.BlockEndLine), 5);
  // "def" fills columns 1 to 3, so the block ends at column 4.
  EXPECT_EQ(Session.BlockEndCol, 4);
}

TEST_F(RecoveryWindowTest, PartOfOneLineCopiesJustThoseCharacters) {
  EditWindow* window = Overwritten();
  Keys(*window, "##cU");
  // Columns 2 and 3 of "defgh" are "ef", placed in front of "end" without a new line.
  ASSERT_EQ(Act("memOvr@select=3:2-3:4;cmdRCRCRecCopy").Status, FormActionStatus::Done);
  EXPECT_EQ(Lines(*window)[3], "efend");
}

TEST_F(RecoveryWindowTest, CopyWithoutSelectionChangesNothing) {
  EditWindow* window = Overwritten();
  Keys(*window, "##cU");
  const std::vector<std::string> before = Lines(*window);
  // The key code reaches the copy command even while its button is disabled, so the command itself
  // has to cope with an empty selection.
  Keys(*window, "##RC");
  // A selection that starts and ends at the same point counts as none, so the button stays
  // disabled.
  ASSERT_EQ(Act("memOvr@select=2:2-2:2").Status, FormActionStatus::Done);
  EXPECT_FALSE(Part("cmdRCRCRecCopy").Enabled);
  Keys(*window, "##RC");
  EXPECT_EQ(Lines(*window), before);
  EXPECT_EQ(dialogs.Output(), "");
}

TEST_F(RecoveryWindowTest, ClearAllEmptiesOnlyTheSelectedView) {
  EditWindow* window = Overwritten();
  Keys(*window, "##cU");
  // Typing over text also leaves undo records, so both views have content here. The text is copied
  // because the control's own text may change when the other view is cleared.
  const std::string undoText = Part("memDel").Text;
  ASSERT_FALSE(undoText.empty());
  Keys(*window, "##RD");
  EXPECT_EQ(Part("memOvr").Text, "");
  EXPECT_EQ(Session.OverwriteSize, 0);
  EXPECT_EQ(Part("memDel").Text, undoText);
  Keys(*window, "##RU##RD");
  EXPECT_EQ(Part("memDel").Text, "");
  EXPECT_EQ(TheUndoStore().MemoryChars(), 0);
}

TEST_F(RecoveryWindowTest, SpilledUndoTextIsListedAndLostFilesSaySo) {
  std::string text;
  for (int i = 0; i < 40; ++i)
    text += "line " + std::to_string(i) + " " + std::string(100, 'x') + "\r\n";
  EditWindow* window = Open(Write("long.txt", text));
  // A low limit forces the undo text out to files. Each line has 107 or 108 characters, so thirty
  // deleted lines make 3230, more than three times the limit.
  Session.RecoveryLimit = 1000;
  for (int i = 0; i < 30; ++i)
    Keys(*window, "##CY");
  UndoStore& store = TheUndoStore();
  ASSERT_GE(store.BackupFiles(), 3);
  Keys(*window, "##CU");
  const std::string listed = Part("memDel").Text;
  // Each record is listed with a blank in front, which the search text includes.
  EXPECT_NE(listed.find(" line 0 xxx"), std::string::npos) << "the oldest record is in a file";
  EXPECT_NE(listed.find(" line 29 xxx"), std::string::npos);

  fs::remove(store.BackupFileName(1));
  // The temporary stream is closed at the end of this statement, so the damaged content is on disk
  // before the window reads it.
  std::ofstream(store.BackupFileName(2), std::ios::binary | std::ios::trunc) << "garbage";
  // Hiding and showing the window builds the list again from the files. A missing file and an
  // unreadable one each leave their own message in the list.
  Keys(*window, "##CU##CU");
  const std::string damaged = Part("memDel").Text;
  EXPECT_NE(damaged.find("** Undo backup file BU1.bak is missing: its records are lost **"),
            std::string::npos);
  EXPECT_NE(damaged.find("** Undo backup file BU2.bak is damaged: its records cannot be read **"),
            std::string::npos);
  EXPECT_EQ(damaged.find(" line 0 xxx"), std::string::npos);
}

TEST_F(RecoveryWindowTest, TextOfABackupFileCopiesLikeTheRest) {
  std::string text;
  for (int i = 0; i < 20; ++i)
    text += "row" + std::to_string(i) + " " + std::string(100, 'y') + "\r\n";
  EditWindow* window = Open(Write("long.txt", text));
  Session.RecoveryLimit = 1000;
  // Twelve lines of 105 or 106 characters make 1262, past the limit of 1000, so at least one file
  // is written.
  for (int i = 0; i < 12; ++i)
    Keys(*window, "##CY");
  ASSERT_GE(TheUndoStore().BackupFiles(), 1);
  Keys(*window, "##CU");
  const std::string& listed = Part("memDel").Text;
  // The first record ever made sits at the end of the list, in the oldest backup file.
  const size_t row0 = listed.rfind(" row0 ");
  ASSERT_NE(row0, std::string::npos);
  // Selections count lines from 1, so the line number is the number of breaks before the match
  // plus one.
  const int line = static_cast<int>(std::count(listed.begin(), listed.begin() + row0, '\n')) + 1;
  // The blank in front takes column 1, so columns 2 to 5 hold "row0" and the end column is 6.
  ASSERT_EQ(
      Act("memDel@select=" + std::to_string(line) + ":2-" + std::to_string(line) + ":6").Status,
      FormActionStatus::Done);
  ASSERT_EQ(Act("cmdRCRCRecCopy").Status, FormActionStatus::Done);
  // Rows 0 to 11 are gone and the cursor stands at the start of row 12, so the copied text comes
  // right before "row12".
  EXPECT_EQ(Lines(*window).front().substr(0, 9), "row0row12") << "inserted at the cursor";
}

// The lists belong to the session and not to one window, so they are emptied when no window is
// left. The window pointer is not used after the close.
TEST_F(RecoveryWindowTest, ClosingTheLastWindowEmptiesBothLists) {
  EditWindow* window = Overwritten();
  Keys(*window, "##cU##RS");
  ASSERT_NE(Part("txtOvrWin").Text, "0");
  CloseEditWindow(*window);
  RefreshRecoveryWindow();
  EXPECT_EQ(Part("memOvr").Text, "");
  EXPECT_EQ(Part("memDel").Text, "");
  EXPECT_EQ(Part("txtOvrWin").Text, "0");
  EXPECT_EQ(Part("txtDelWin").Text, "0");
  EXPECT_EQ(Part("txtDelSize").Text, "0");
}

} // namespace
