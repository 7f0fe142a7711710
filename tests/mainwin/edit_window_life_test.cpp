// Opening and closing edit windows, and the unsaved-changes question.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/front_end.h"
#include "core/line_store.h"
#include "editor/edit_window.h"
#include "editor/process_key.h"
#include "editor/window_list.h"
#include "mainwin/close_edit_window.h"
#include "mainwin/close_query.h"
#include "mainwin/main_menu.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/session_start.h"
#include "structure/tree_trim_mode.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

class EditWindowLife : public testing::Test {
protected:
  // The program folder is the scratch folder itself, so definition files placed there beforehand
  // belong to the session.
  void SetUp() override { StartSession((folder / "quorvane").string()); }
  void TearDown() override { EndSession(); }

  std::string Write(const std::string& name, const std::string& bytes) {
    return scratch.Write(name, bytes);
  }
  static std::string Read(const std::string& path) { return ScratchFolder::Read(path); }
  // Returns nullptr when the open fails, so callers assert the result before they use it.
  EditWindow* Open(const std::string& path) {
    MainWindow.FileNameBuffer = path;
    return OpenEditWindow(true) ? Session.ActiveEdit : nullptr;
  }

  ScratchFolder scratch;
  // Initialised from scratch, so it has to be declared after it.
  const std::filesystem::path folder = scratch.Path;
  CapturedDialogs dialogs;
};

// Opening updates several records that must agree: the active window, the open file list with the
// short name, the session's files with the full path, and the last folder with a trailing slash.
TEST_F(EditWindowLife, OpensAFileAsTheActiveWindow) {
  const std::string path = Write("a.txt", "one\r\ntwo\r\n");
  EditWindow* window = Open(path);
  ASSERT_TRUE(window);
  EXPECT_EQ(Session.ActiveEdit, window);
  EXPECT_EQ(window->File.FileName, path);
  EXPECT_EQ(window->File.LineCount, 2);
  EXPECT_EQ(window->WindowKind, 5);
  EXPECT_EQ(window->Caption, " Unreg-language or misc file  : " + path);
  EXPECT_EQ(window->FileSerial, 1);
  EXPECT_EQ(Session.LastFolder, folder.string() + "/");
  ASSERT_EQ(MainWindow.OpenFileList.size(), 1u);
  EXPECT_EQ(MainWindow.OpenFileList[0].Name, "a.txt");
  EXPECT_EQ(MainWindow.SessionFiles, std::vector<std::string>{path});
  EXPECT_EQ(dialogs.Output(), "");
}

// The window must keep a name that still works after the working folder changes, so "./rel.txt" is
// stored as a full path without the dot.
TEST_F(EditWindowLife, ARelativeNameBecomesAFullPath) {
  Write("rel.txt", "x\r\n");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  EditWindow* window = Open("./rel.txt");
  // The working folder belongs to the whole process, so it is put back before the assertion can
  // end the test.
  std::filesystem::current_path(previous);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->File.FileName, (folder / "rel.txt").string());
}

// A failed open must leave no trace: no window, no list entry and no active window.
TEST_F(EditWindowLife, AMissingFileOpensNoWindow) {
  EXPECT_FALSE(Open((folder / "missing.txt").string()));
  EXPECT_TRUE(OpenWindows().empty());
  EXPECT_TRUE(MainWindow.OpenFileList.empty());
  EXPECT_EQ(Session.ActiveEdit, nullptr);
}

TEST_F(EditWindowLife, ReportsWrappedLongLinesOnce) {
  const std::string path = Write("long.txt", std::string(600, 'a') + "\r\n");
  ASSERT_TRUE(Open(path));
  EXPECT_EQ(dialogs.TakeOutput(),
            "message 59: Autowrap of lines greater than 255 characters : lines 1..3(600)\n");
  EXPECT_EQ(Session.LongLineReport, "");
  ASSERT_TRUE(Open(Write("short.txt", "b\r\n")));
  EXPECT_EQ(dialogs.Output(), "");
}

// Files of a language: the shipped default definition in the program folder.
class LanguageWindowLife : public EditWindowLife {
protected:
  // The definitions are copied first because the base SetUp starts the session, and they should be
  // in the program folder by then.
  void SetUp() override {
    for (const char* name : {"def.slf", "def.sct"})
      std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, folder / name);
    EditWindowLife::SetUp();
  }
  // Indents of 0, 2, 4 and 0 give three levels, so folding to the outer one has something to hide.
  static constexpr const char* kNested = "top\r\n  inner\r\n    deeper\r\nnext\r\n";
};

// Folding comes from the .ref name without any command. The line count is still 4, so hidden lines
// are not lost from the count.
TEST_F(LanguageWindowLife, AReferenceFileOpensFoldedToItsOuterLevel) {
  EditWindow* window = Open(Write("lib.ref", kNested));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->File.FileKind, kFileKindReference);
  EXPECT_EQ(window->File.TrimLevel, 1);
  EXPECT_FALSE(window->TrimSpacersShown);
  EXPECT_EQ(window->File.LineCount, 4);
}

// Lines hidden by folding must not be missing from the saved file. CloseQuery therefore leaves the
// folded view, seen in TrimLevel going from 1 to 0, and the file on disk has all four lines.
TEST_F(LanguageWindowLife, SavingOnCloseWritesTheWholeFileNotTheFoldedView) {
  const std::string path = Write("n.txt", kNested);
  EditWindow* window = Open(path);
  ASSERT_TRUE(window);
  // Tree trim has to be entered before a level can be shown, and it needs the language found when
  // the file was opened.
  ASSERT_TRUE(EnterTreeTrim(window->File, MainWindow.OpenFileList[0].LanguageIndex));
  ShowTrimLevels(window->File, true, 1);
  ASSERT_EQ(window->File.TrimLevel, 1);
  window->File.Modified = 1;
  dialogs.Answer("yes");
  EXPECT_TRUE(CloseQuery(*window));
  EXPECT_EQ(window->File.TrimLevel, 0);
  EXPECT_EQ(Read(path), kNested);
  EXPECT_EQ(window->File.Modified, 0);
}

// Serial numbers count up from 1 with each file opened. Closing the second window passes activity
// to the first, and closing the last one leaves no active window.
TEST_F(EditWindowLife, ClosingTheActiveWindowActivatesAnother) {
  EditWindow* first = Open(Write("a.txt", "a\r\n"));
  EditWindow* second = Open(Write("b.txt", "b\r\n"));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->FileSerial, 2);
  CloseEditWindow(*second);
  EXPECT_EQ(Session.ActiveEdit, first);
  ASSERT_EQ(MainWindow.OpenFileList.size(), 1u);
  EXPECT_EQ(MainWindow.OpenFileList[0].Window, first->Handle);
  CloseEditWindow(*first);
  EXPECT_EQ(Session.ActiveEdit, nullptr);
  EXPECT_TRUE(OpenWindows().empty());
}

struct QueryCase {
  const char* Answer;
  bool MayClose;
  bool Saved;
};

class CloseQueryAnswer : public EditWindowLife, public testing::WithParamInterface<QueryCase> {};

// "No" and "cancel" both leave the disk as it was; they differ in whether the window may close.
TEST_P(CloseQueryAnswer, SavesWithBackupOnlyOnYes) {
  const QueryCase& c = GetParam();
  const std::string path = Write("m.txt", "old\r\n");
  EditWindow* window = Open(path);
  ASSERT_TRUE(window);
  LineRec* line = FirstLine(window->File);
  // Edits the line in place, with characters counted from 1: "old" is cut to two characters and
  // becomes "nw". This bypasses the editor's commands, so Modified is set by hand below.
  SetLength(line, 2);
  CharAt(line, 1) = 'n';
  CharAt(line, 2) = 'w';
  window->File.Modified = 1;
  dialogs.Answer(c.Answer);
  EXPECT_EQ(CloseQuery(*window), c.MayClose);
  EXPECT_EQ(dialogs.Output(), "question: The file " + path +
                                  " has been modified. Do you wish to save it ? -> " + c.Answer +
                                  "\n");
  EXPECT_EQ(Read(path), c.Saved ? "nw\r\n" : "old\r\n");
  // The backup takes the .bak extension in place of .txt and holds the text from before the save.
  EXPECT_EQ(std::filesystem::exists(folder / "m.bak"), c.Saved);
  if (c.Saved) {
    EXPECT_EQ(Read((folder / "m.bak").string()), "old\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQueryAnswer,
                         testing::Values(QueryCase{"yes", true, true}, QueryCase{"no", true, false},
                                         QueryCase{"cancel", false, false}));

// The reference file is marked as modified and still closes without a question, so the flag alone
// does not decide.
TEST_F(EditWindowLife, NothingIsAskedWithoutUnsavedChangesOrForAReferenceFile) {
  EditWindow* plain = Open(Write("p.txt", "p\r\n"));
  EditWindow* reference = Open(Write("r.ref", "r\r\n"));
  ASSERT_TRUE(plain && reference);
  reference->File.Modified = 1;
  EXPECT_TRUE(CloseQuery(*plain));
  EXPECT_TRUE(CloseQuery(*reference));
  EXPECT_EQ(dialogs.Output(), "");
  EXPECT_FALSE(dialogs.HadUnanswered());
}

TEST_F(EditWindowLife, AFailedSaveKeepsTheWindowOpen) {
  EditWindow* window = Open(Write("f.txt", "f\r\n"));
  ASSERT_TRUE(window);
  window->File.Modified = 1;
  // Points the window at a folder that does not exist, so the save must fail. The close is then
  // refused and Modified stays set, which keeps the unsaved text and lets a later close ask again.
  window->File.FileName = (folder / "no-such-folder" / "f.txt").string();
  dialogs.Answer("yes");
  EXPECT_FALSE(CloseQuery(*window));
  EXPECT_EQ(window->File.Modified, 1);
}

// The questions come in the order of opening. A "no" followed by a "cancel" means c.txt is not
// asked about, and the "no" given for a.txt is not kept: its Modified flag stays, so the second
// attempt asks about all three again.
TEST_F(EditWindowLife, TheMainWindowsCloseStopsAtTheFirstCancelAndKeepsEveryWindow) {
  std::vector<std::string> paths;
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
    paths.push_back(Write(name, "x\r\n"));
    ASSERT_TRUE(Open(paths.back()));
    Session.ActiveEdit->File.Modified = 1;
  }
  dialogs.Answer("no");
  dialogs.Answer("cancel");
  EXPECT_FALSE(CloseQueryAll());
  const std::string question = " has been modified. Do you wish to save it ? -> ";
  EXPECT_EQ(dialogs.Output(), "question: The file " + paths[0] + question + "no\n" +
                                  "question: The file " + paths[1] + question + "cancel\n");
  ASSERT_EQ(OpenWindows().size(), 3u);
  for (const EditWindow* window : OpenWindows())
    EXPECT_EQ(window->File.Modified, 1);
  EXPECT_EQ(Session.ActiveEdit->File.FileName, paths[2]);

  dialogs.Answer("yes");
  dialogs.Answer("no");
  dialogs.Answer("no");
  EXPECT_TRUE(CloseQueryAll());
  EXPECT_EQ(Read(paths[0]), "x\r\n");
  EXPECT_FALSE(dialogs.HadUnanswered());
}

// Unlike CloseQuery, this also closes the window once the answer allows it. After a cancel the
// same window is still usable for the second try.
TEST_F(EditWindowLife, CloseFileAsksThenClosesUnlessTheUserKeepsIt) {
  EditWindow* window = Open(Write("a.txt", "a\r\n"));
  ASSERT_TRUE(window);
  window->File.Modified = 1;
  dialogs.Answer("cancel");
  EXPECT_FALSE(CloseAskingFirst(*window));
  ASSERT_EQ(OpenWindows().size(), 1u);
  dialogs.Answer("no");
  EXPECT_TRUE(CloseAskingFirst(*window));
  EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(EditWindowLife, CloseFileReachesTheFrontEnd) {
  struct Recording : FrontEnd {
    WindowHandle Asked = 0;
    // Does more than a stub, because Open takes its result from Session.ActiveEdit.
    void ActivateWindow(EditWindow& window) override { Session.ActiveEdit = &window; }
    void RelayoutWindows() override {}
    void CloseWindow(EditWindow& window) override { Asked = window.Handle; }
    void ArrangeIcons() override {}
    void Quit() override {}
  } frontEnd;
  InstallFrontEnd(&frontEnd);
  EditWindow* window = Open(Write("b.txt", "b\r\n"));
  ASSERT_TRUE(window);
  // With a front end installed the command passes the request on and leaves the window open; the
  // closing is up to the front end.
  ProcessKey(*window, "fE");
  // The front end is a local object, so it is uninstalled before the test returns and TearDown
  // ends the session.
  InstallFrontEnd(nullptr);
  EXPECT_EQ(frontEnd.Asked, window->Handle);
  EXPECT_EQ(OpenWindows().size(), 1u);
}

// Quit can arrive through the menu with no window open or through a window's keys. Both ways lead
// to the same front end call, hence the count of 2, and neither closes a window or asks anything
// by itself.
TEST_F(EditWindowLife, QuitReachesTheFrontEndWithOrWithoutAWindow) {
  struct Recording : FrontEnd {
    int Quits = 0;
    void ActivateWindow(EditWindow& window) override { Session.ActiveEdit = &window; }
    void RelayoutWindows() override {}
    void CloseWindow(EditWindow&) override {}
    void ArrangeIcons() override {}
    void Quit() override { ++Quits; }
  } frontEnd;
  InstallFrontEnd(&frontEnd);
  RunMenuCode("AQ");
  EditWindow* window = Open(Write("a.txt", "a\r\n"));
  ASSERT_TRUE(window);
  ProcessKey(*window, "AQ");
  InstallFrontEnd(nullptr);
  EXPECT_EQ(frontEnd.Quits, 2);
  EXPECT_EQ(OpenWindows().size(), 1u);
  EXPECT_EQ(dialogs.Output(), "");
}

} // namespace
