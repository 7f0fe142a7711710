// Undo and its preview: records applied to the window that made them, chains, closed windows.
#include "editor/undo_command.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/core_test_util.h"
#include "core/undo_store.h"
#include "editor/edit_window.h"
#include "editor/repaint_flags.h"
#include "support/captured_dialogs.h"

namespace fs = std::filesystem;

namespace {

const std::string kMessage30 = "message 30: No more UNDOs available\n";
const std::string kMessage31 =
    "message 31: UNDO operations not possible for closed edit files.  Number of Undos skipped =";

class UndoCommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    InitSessionDefaults("/opt/quorvane/quorvane");
    char pattern[] = "/tmp/qv-undo-cmd-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Root = std::string(pattern) + "/";
    Session.ProgramFolder = Root;
    ClearUndoStore();
  }
  void TearDown() override {
    ClearUndoStore();
    Windows.clear();
    FreeDeletedLines();
    std::error_code ec;
    fs::remove_all(Root, ec);
  }
  EditWindow& Open(const std::vector<std::string>& texts, int serial) {
    Windows.push_back(std::make_unique<EditWindow>());
    EditWindow& window = *Windows.back();
    FillFile(window.File, texts);
    window.FileSerial = serial;
    Activate(window);
    return window;
  }
  void Activate(EditWindow& window) { Session.ActiveEdit = &window; }
  void Close(EditWindow& window) {
    std::erase_if(Windows, [&](const auto& w) { return w.get() == &window; });
  }
  // Shows the window's first rows in its row cache, as a repaint would.
  void ShowRows(EditWindow& window, int rows) {
    window.File.RowCache.clear();
    LineRec* line = window.File.TopLine;
    for (int i = 0; i < rows && line; ++i, line = line->Next) {
      RowRec row;
      row.Line = line;
      window.File.RowCache.push_back(row);
    }
  }
  std::string Root;
  std::vector<std::unique_ptr<EditWindow>> Windows;
  CapturedDialogs Dialogs;
};

// Edits made the way the editing commands make them: the record first, then the change.
void TypeOver(FileRec& file, int lineNo, const std::string& text) {
  LineRec* line = LineAt(file, lineNo);
  RecordUndo(Session.ActiveEdit->FileSerial, line, line, 'X', "Inline edits",
             std::to_string(lineNo));
  EnsureCapacity(line, static_cast<int>(text.size()), false);
  std::memcpy(line->Text + 1, text.data(), text.size());
  SetLength(line, static_cast<int>(text.size()));
  line->ChangeState = 2;
}

TEST_F(UndoCommandTest, NothingToUndo) {
  Open({"text"}, 1);
  Undo(true);
  EXPECT_EQ(Dialogs.TakeOutput(), kMessage30);
  Session.RecoveryOn = false;
  RecordUndo(1, LineAt(Windows[0]->File, 1), nullptr, 'D', "New line");
  Undo(true);
  EXPECT_EQ(Dialogs.TakeOutput(), kMessage30) << "nothing is recorded while recovery is off";
  EXPECT_EQ(TextsOf(Windows[0]->File), std::vector<std::string>{"text"});
}

TEST_F(UndoCommandTest, SwitchingRecoveryOffForgetsTheRecordsItCannotKeepTrueToTheText) {
  EditWindow& window = Open({"one", "two"}, 1);
  TypeOver(window.File, 2, "TWO");
  ToggleTextRecovery();
  EXPECT_FALSE(Session.RecoveryOn);
  InsertAfter(LineAt(window.File, 1), NewLine(3)); // not recorded
  ToggleTextRecovery();
  EXPECT_TRUE(Session.RecoveryOn);
  Undo(true);
  EXPECT_EQ(Dialogs.TakeOutput(), kMessage30);
  EXPECT_EQ(TextsOf(window.File), (std::vector<std::string>{"one", "   ", "TWO"}));
}

TEST_F(UndoCommandTest, RecordsMadeBeforeRecoveryWentOffAreNotApplied) {
  EditWindow& window = Open({"one", "two"}, 1);
  TypeOver(window.File, 2, "TWO");
  Session.RecoveryOn = false;
  InsertAfter(LineAt(window.File, 1), NewLine(3)); // an edit the store never heard of
  Undo(true);
  EXPECT_EQ(Dialogs.TakeOutput(), kMessage30);
  EXPECT_EQ(TextsOf(window.File), (std::vector<std::string>{"one", "   ", "TWO"}));
}

struct EditCase {
  const char* Name;
  std::vector<std::string> Before;
  std::function<void(FileRec&, int serial)> Edit;
  int CursorLine; // where undo leaves the cursor
};

TEST_F(UndoCommandTest, EachKindPutsTheTextBack) {
  const EditCase cases[] = {
      {"typing in a line",
       {"one", "two", "three"},
       [](FileRec& file, int) { TypeOver(file, 2, "TWO!"); },
       2},
      {"Enter splitting a line",
       {"one", "abcdef", "three"},
       [](FileRec& file, int serial) {
         RecordUndo(serial, LineAt(file, 2), nullptr, 'X', "Line split", "2");
         SplitLine(file, LineAt(file, 2), 4);
       },
       2},
      {"a new line in the middle",
       {"one", "two"},
       [](FileRec& file, int serial) {
         InsertAfter(LineAt(file, 1), NewLine(4));
         RecordUndo(serial, LineAt(file, 2), LineAt(file, 2), 'D', "New line", "2");
       },
       2},
      {"a new last line leaves no blank line behind",
       {"one", "two"},
       [](FileRec& file, int serial) {
         InsertAfter(LineAt(file, 2), NewLine(1));
         RecordUndo(serial, LineAt(file, 3), LineAt(file, 3), 'D', "New line", "3");
       },
       2},
      {"Ctrl+Y on a middle line",
       {"one", "two", "three"},
       [](FileRec& file, int serial) {
         LineRec* line = LineAt(file, 2);
         RecordUndo(serial, line, line, 'I', "Ctrl+Y", "2");
         SetCursorLine(file, LineAt(file, 3), 3);
         RemoveLine(file, line);
       },
       2},
      {"Ctrl+Y on the first line",
       {"one", "two"},
       [](FileRec& file, int serial) {
         LineRec* line = LineAt(file, 1);
         RecordUndo(serial, line, line, 'I', "Ctrl+Y", "1");
         SetCursorLine(file, LineAt(file, 2), 2);
         RemoveLine(file, line);
       },
       1},
      {"Backspace joining two lines",
       {"one", "ab", "cd", "four"},
       [](FileRec& file, int serial) {
         RecordUndo(serial, LineAt(file, 2), LineAt(file, 3), 'W', "", "2");
         JoinNext(file, LineAt(file, 2), 2);
         RecordUndo(serial, LineAt(file, 2), LineAt(file, 2), 'R', "Line Join", "2");
       },
       2},
  };
  for (const EditCase& c : cases) {
    ClearUndoStore();
    Windows.clear();
    EditWindow& window = Open(c.Before, 4);
    c.Edit(window.File, 4);
    ASSERT_NE(TextsOf(window.File), c.Before) << c.Name;
    Undo(true);
    EXPECT_EQ(TextsOf(window.File), c.Before) << c.Name;
    EXPECT_EQ(LineNumberOf(window.File.CurLine), c.CursorLine) << c.Name;
    EXPECT_EQ(window.File.CursorCol, 1) << c.Name;
    EXPECT_EQ(Session.RepaintFlags, kRepaintAll) << c.Name;
    EXPECT_EQ(window.File.Modified, 1) << c.Name;
    EXPECT_EQ(Dialogs.TakeOutput(), "") << c.Name;
    Undo(true);
    EXPECT_EQ(Dialogs.TakeOutput(), kMessage30) << c.Name;
  }
}

TEST_F(UndoCommandTest, AnEditThatNeverClosedItsRecordIsNotUndoneTwice) {
  EditWindow& window = Open({"one", "two", "three"}, 1);
  TypeOver(window.File, 3, "THREE");
  // Backspace joining lines 1 and 2, where the join failed: the "W" record stays open.
  RecordUndo(1, LineAt(window.File, 1), LineAt(window.File, 2), 'W', "", "1");
  Undo(true);
  EXPECT_EQ(TextsOf(window.File), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Dialogs.TakeOutput(), "");
  RecordUndo(1, LineAt(window.File, 1), LineAt(window.File, 2), 'W', "", "1");
  Undo(true);
  EXPECT_EQ(TextsOf(window.File), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Dialogs.TakeOutput(), kMessage30);
}

TEST_F(UndoCommandTest, RestoredLinesBecomeTheBlockWithTheirDots) {
  EditWindow& window = Open({"one", "two", "three", "four"}, 2);
  FileRec& file = window.File;
  LineAt(file, 3)->ChangeState = 2;
  RecordUndo(2, LineAt(file, 2), LineAt(file, 3), 'I', "Block Del", "2");
  SetCursorLine(file, LineAt(file, 4), 4);
  RemoveLine(file, LineAt(file, 2));
  RemoveLine(file, LineAt(file, 2));
  Session.BlockRect = true;
  Undo(true);
  ASSERT_EQ(TextsOf(file), (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_EQ(Session.BlockBeginLine, LineAt(file, 2));
  EXPECT_EQ(Session.BlockBeginCol, 1);
  EXPECT_EQ(Session.BlockEndLine, LineAt(file, 3));
  EXPECT_EQ(Session.BlockEndCol, 1);
  EXPECT_EQ(Session.BlockBeginWin, window.Handle);
  EXPECT_FALSE(Session.BlockHidden);
  EXPECT_EQ(LineAt(file, 2)->ChangeState, 0);
  EXPECT_EQ(LineAt(file, 3)->ChangeState, 1) << "a saved red dot comes back as an inserted line";
  EXPECT_TRUE(LineAt(file, 2)->Flags & kFlagInBlock);
  EXPECT_FALSE(LineAt(file, 4)->Flags & kFlagInBlock);
}

TEST_F(UndoCommandTest, BlockEndFollowsTheBlockStyle) {
  struct Case {
    bool Rect;
    int Lines;
    int EndLine;
    int EndCol;
  };
  for (const Case& c :
       {Case{true, 1, 2, 4}, Case{true, 2, 3, 1}, Case{false, 1, 3, 1}, Case{false, 2, 4, 1}}) {
    ClearUndoStore();
    Windows.clear();
    EditWindow& window = Open({"one", "two", "three", "four"}, 1);
    Session.BlockRect = c.Rect;
    RecordUndo(1, LineAt(window.File, 2), LineAt(window.File, 1 + c.Lines), 'W', "", "2");
    RecordUndo(1, LineAt(window.File, 2), LineAt(window.File, 1 + c.Lines), 'R', "Paste", "2");
    Undo(true);
    EXPECT_EQ(Session.BlockEndLine, LineAt(window.File, c.EndLine)) << c.Rect << c.Lines;
    EXPECT_EQ(Session.BlockEndCol, c.EndCol) << c.Rect << c.Lines;
  }
}

TEST_F(UndoCommandTest, AChainUndoesAsOneStep) {
  EditWindow& window = Open({"a", "b", "c", "d"}, 1);
  FileRec& file = window.File;
  // A block move of "b" below "d": the source record chains from the target record.
  TypeOver(file, 1, "A");
  RecordUndo(1, LineAt(file, 2), LineAt(file, 2), 'I', "..Block Move", "2");
  SetCursorLine(file, LineAt(file, 1), 1);
  RemoveLine(file, LineAt(file, 2));
  LineRec* moved = NewLine(1);
  CharAt(moved, 1) = 'b';
  InsertAfter(LineAt(file, 3), moved);
  RecordUndo(1, moved, moved, 'D', "Block Move..", "4");
  ASSERT_EQ(TextsOf(file), (std::vector<std::string>{"A", "c", "d", "b"}));
  Undo(true);
  EXPECT_EQ(TextsOf(file), (std::vector<std::string>{"A", "b", "c", "d"}));
  Undo(true);
  EXPECT_EQ(TextsOf(file), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(Dialogs.Output(), "");
}

TEST_F(UndoCommandTest, RecordsOfClosedWindowsAreSkippedAndCounted) {
  EditWindow& kept = Open({"kept", "text"}, 1);
  TypeOver(kept.File, 1, "KEPT");
  for (int records : {1, 3}) {
    EditWindow& gone = Open({"x", "y", "z"}, 10 + records);
    for (int i = 1; i <= records; ++i)
      TypeOver(gone.File, i, "changed");
    Close(gone);
    Undo(true);
    EXPECT_EQ(Dialogs.TakeOutput(), kMessage31 + std::to_string(records) + "\n");
    EXPECT_EQ(TextsOf(kept.File), (std::vector<std::string>{"KEPT", "text"}));
  }
  Undo(true);
  EXPECT_EQ(TextsOf(kept.File), (std::vector<std::string>{"kept", "text"}));
  EXPECT_EQ(Dialogs.TakeOutput(), "");
}

TEST_F(UndoCommandTest, RecordsThatNoOpenWindowMayTakeAreSkipped) {
  struct Case {
    const char* Name;
    std::function<void(EditWindow&)> Change;
  };
  const Case cases[] = {
      {"a renewed serial", [](EditWindow& w) { w.FileSerial = 99; }},
      {"a reference file", [](EditWindow& w) { w.File.FileKind = kFileKindReference; }},
      {"no serial", [](EditWindow& w) { w.FileSerial = 0; }},
  };
  for (const Case& c : cases) {
    ClearUndoStore();
    Windows.clear();
    EditWindow& window = Open({"one"}, c.Name[0] == 'n' ? 0 : 5);
    TypeOver(window.File, 1, "ONE");
    c.Change(window);
    Undo(true);
    EXPECT_EQ(Dialogs.TakeOutput(), kMessage31 + "1\n") << c.Name;
    EXPECT_EQ(TextsOf(window.File), std::vector<std::string>{"ONE"}) << c.Name;
  }
}

TEST_F(UndoCommandTest, UndoGoesToTheWindowThatMadeTheRecord) {
  EditWindow& first = Open({"first"}, 1);
  TypeOver(first.File, 1, "FIRST");
  EditWindow& second = Open({"second"}, 2);
  Undo(true);
  EXPECT_EQ(Session.ActiveEdit, &first);
  EXPECT_EQ(TextsOf(first.File), std::vector<std::string>{"first"});
  EXPECT_EQ(TextsOf(second.File), std::vector<std::string>{"second"});
}

TEST_F(UndoCommandTest, ARecordBeyondTheFileEndChangesNothing) {
  EditWindow& window = Open({"one", "two", "three"}, 1);
  RecordUndo(1, LineAt(window.File, 1), nullptr, 'I', "Ctrl+Y", "9");
  RecordUndo(1, LineAt(window.File, 2), LineAt(window.File, 3), 'D', "Paste", "2");
  LineAt(window.File, 3)->Next = nullptr;
  SetCursorLine(window.File, LineAt(window.File, 1), 1);
  RemoveLine(window.File, LineAt(window.File, 3));
  const auto before = TextsOf(window.File);
  Undo(true); // D of lines 2..3 of what is now a file of three lines, the last a blank
  Undo(true); // I after line 8
  EXPECT_EQ(Dialogs.TakeOutput(), "");
  EXPECT_FALSE(TheUndoStore().Empty()) << "the record stays";
  EXPECT_EQ(TextsOf(window.File).size(), 1u);
}

TEST_F(UndoCommandTest, UndoEndsTheEditRunsItInterrupts) {
  EditWindow& window = Open({"one", "two"}, 1);
  TypeOver(window.File, 2, "TWO");
  Session.EditLine = LineAt(window.File, 2);
  ASSERT_EQ(Session.LastUndoLine, LineAt(window.File, 2));
  Undo(true);
  EXPECT_EQ(Session.LastUndoLine, nullptr);
  EXPECT_EQ(Session.EditLine, nullptr);
}

TEST_F(UndoCommandTest, UndoLeavesTreeTrimModeFirst) {
  EditWindow& window = Open({"one", "two"}, 1);
  TypeOver(window.File, 2, "TWO");
  window.File.TrimLevel = 2;
  Undo(false);
  EXPECT_EQ(window.File.TrimLevel, 2) << "the preview changes nothing";
  Undo(true);
  EXPECT_EQ(window.File.TrimLevel, 0);
  EXPECT_EQ(TextsOf(window.File), (std::vector<std::string>{"one", "two"}));
}

TEST_F(UndoCommandTest, HtmlWindowsAreRecolouredAfterUndo) {
  EditWindow& window = Open({"<p>"}, 1);
  window.WindowKind = kWindowKindHtml;
  TypeOver(window.File, 1, "<b>");
  Undo(true);
  EXPECT_EQ(window.RecolourMark, 2);
}

TEST(UndoPreview, Texts) {
  struct Case {
    UndoHeader Header;
    std::string Text;
  };
  const Case cases[] = {
      {{'D', 4, 0, 1, 1, "New line"}, "Undo New line.  Delete 1 line(s)"},
      {{'I', 0, 2, 0, 1, "Ctrl+Y"}, "Undo Ctrl+Y.  Insert 2 line(s)"},
      {{'R', 3, 2, 1, 1, "Line Join"}, "Undo Line Join.  Replace 1 line(s) with 2 line(s)"},
      {{'X', 3, 1, 2, 1, "Line split"}, "Undo Line split.  Replace 2 line(s) with 1 line(s)"},
      {{'R', 3, 2, 2, 1, "Block Move.."},
       "Undo Block Move...  Replace 2 line(s) with 2 line(s),  and then restore Move source "
       "lines."},
      {{'R', 3, 2, 2, 1, "Block Copy.."},
       "Undo Block Copy...  Replace 2 line(s) with 2 line(s),  "
       "and then restore Move source lines."},
      {{'R', 3, 2, 2, 1, "Paste.."}, "Undo Paste...  Replace 2 line(s) with 2 line(s)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UndoPreviewText(FormatUndoHeader(c.Header)), c.Text);
}

TEST_F(UndoCommandTest, PreviewShowsTheBoxAndChangesNothing) {
  struct Case {
    char Kind;
    int Line;
    int BoxY;
  };
  // The cursor goes to line N1: for "X" the line above the changed one, whose row the box
  // covers by sitting below the cursor row; for "D" the first line to delete, the box one row up.
  for (const Case& c : {Case{'X', 1, 0}, Case{'X', 5, 4 * 16 + 2}, Case{'X', 3, 2 * 16 + 2},
                        Case{'D', 5, 4 * 16 + 2}, Case{'D', 1, 0}}) {
    ClearUndoStore();
    Windows.clear();
    EditWindow& window = Open({"1", "2", "3", "4", "5", "6"}, 1);
    window.File.LineHeight = 16;
    ShowRows(window, 6);
    LineRec* line = LineAt(window.File, c.Line);
    RecordUndo(1, line, line, c.Kind, "Edit", std::to_string(c.Line));
    const auto before = TheUndoStore().Text();
    Undo(false);
    const InfoBox& box = window.Screen.TreeLineBox;
    EXPECT_TRUE(box.Shown);
    EXPECT_EQ(box.X, 50);
    EXPECT_EQ(box.Width, 530);
    EXPECT_EQ(box.Y, c.BoxY) << c.Kind << c.Line;
    EXPECT_EQ(box.Text, UndoPreviewText(before.front()));
    EXPECT_EQ(TheUndoStore().Text(), before);
    EXPECT_EQ(TextsOf(window.File), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    const int expectedLine = c.Kind == 'D' ? c.Line : std::max(c.Line - 1, 1);
    EXPECT_EQ(window.File.CurLine, LineAt(window.File, expectedLine));
    EXPECT_EQ(window.File.Modified, 0);
  }
}

TEST_F(UndoCommandTest, UndoReachesBackThroughSpilledFiles) {
  Session.RecoveryLimit = 1000;
  std::vector<std::string> original;
  for (int i = 1; i <= 30; ++i)
    original.push_back(std::string(200, static_cast<char>('a' + i % 26)));
  EditWindow& window = Open(original, 3);
  for (int i = 1; i <= 30; ++i)
    TypeOver(window.File, i, "line " + std::to_string(i));
  ASSERT_GT(TheUndoStore().BackupFiles(), 5);
  for (int i = 0; i < 30; ++i)
    Undo(true);
  EXPECT_EQ(TextsOf(window.File), original);
  EXPECT_EQ(Dialogs.TakeOutput(), "");
  Undo(true);
  EXPECT_EQ(Dialogs.TakeOutput(), kMessage30);
}

TEST_F(UndoCommandTest, ALostBackupFileGivesMessage16AndKeepsTheText) {
  Session.RecoveryLimit = 1000;
  std::vector<std::string> original(12, std::string(250, 'o'));
  EditWindow& window = Open(original, 3);
  for (int i = 1; i <= 12; ++i)
    TypeOver(window.File, i, "new");
  const int files = TheUndoStore().BackupFiles();
  ASSERT_GT(files, 2);
  fs::remove(TheUndoStore().BackupFileName(files));
  while (!TheUndoStore().Empty())
    Undo(true);
  const auto before = TextsOf(window.File);
  Dialogs.TakeOutput();
  Undo(true);
  EXPECT_EQ(Dialogs.TakeOutput(), "message 16: Attempted text recovery backup was unsuccessful (" +
                                      TheUndoStore().BackupFolder() + "BU" + std::to_string(files) +
                                      ".bak)\n" + kMessage30);
  EXPECT_EQ(TextsOf(window.File), before);
  EXPECT_EQ(TheUndoStore().BackupFiles(), 0);
}

} // namespace
