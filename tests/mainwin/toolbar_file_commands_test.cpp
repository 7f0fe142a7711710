// File commands: save, reference files, reload, close, rename, delete, window images, the browser.
#include "toolbar_fixture.h"

#include <filesystem>

#include "core/line_store.h"
#include "editor/process_key.h"
#include "mainwin/main_window_state.h"
#include "platform/headless_launcher.h"
#include "platform/headless_printer.h"
#include "platform/launcher.h"
#include "platform/printer.h"

namespace {

// File commands are run by code against real files in the scratch folder, and the results are read
// back from disk, from the window's file record and from the captured dialogs. Printing and
// program starts go to a headless printer and launcher, which record pages and requests for the
// tests to inspect. Type sends text through the same key dispatcher as the editor, so a typed
// character also marks the file modified. Dialog answers are used up in the order they are queued,
// so a test lists them in the order of the prompts it expects.
class FileCommandTest : public MainCommandTest {
protected:
  void SetUp() override {
    MainCommandTest::SetUp();
    InstallPrinter(&printer);
    InstallLauncher(&launcher);
  }
  void TearDown() override {
    // The installed pointers refer to members of this fixture, so they are cleared before those
    // members are destroyed, and before the session ends.
    InstallPrinter(nullptr);
    InstallLauncher(nullptr);
    MainCommandTest::TearDown();
  }
  // Types text at the start of the cursor line through the dispatcher.
  void Type(EditWindow& window, const std::string& text) {
    for (char c : text)
      ProcessKey(window, std::string(1, c));
  }

  HeadlessPrinter printer;
  HeadlessLauncher launcher;
};

TEST_F(FileCommandTest, SaveWritesTheFileAndShowsSaved) {
  EditWindow* window = Open("a.txt", "one\r\n");
  ASSERT_TRUE(window);
  Type(*window, "X");
  ASSERT_EQ(window->File.Modified, 1);
  // A different caption is put in first, so that "Saved" can only come from the save.
  window->Screen.Status.Timeout.Caption = "3 min";
  Run("FB");
  EXPECT_EQ(ScratchFolder::Read(Path("a.txt")), "Xone\r\n");
  EXPECT_EQ(window->File.Modified, 0);
  EXPECT_EQ(window->Screen.Status.Timeout.Caption, "Saved");
  EXPECT_EQ(window->Screen.Status.Timeout.Bg, 7);
  // The backup follows "Auto-Backup saved files".
  EXPECT_TRUE(std::filesystem::exists(Path("a.bak")));
}

TEST_F(FileCommandTest, WithoutAutoBackupNoBackupIsMade) {
  EditWindow* window = Open("a.txt", "one\r\n");
  ASSERT_TRUE(window);
  // The option is on when the session starts, so one run of the toggle turns it off.
  Run("aK");
  Type(*window, "X");
  Run("FB");
  EXPECT_EQ(ScratchFolder::Read(Path("a.txt")), "Xone\r\n");
  EXPECT_FALSE(std::filesystem::exists(Path("a.bak")));
}

TEST_F(FileCommandTest, ReferenceFilesAreNotSaved) {
  for (const char* name : {"lib.ref", "LIB.REF"}) {
    EditWindow* window = Open(name, "one\r\n");
    ASSERT_TRUE(window);
    // At level 1 a plain save would go to the save-as dialog, as a later test shows; level 0
    // leaves the extension as the ground for refusal.
    window->File.TrimLevel = 0;
    window->File.FileKind = 0;
    window->File.Modified = 1;
    // Output captured so far is dropped, because the comparison below is exact and the loop runs
    // twice.
    dialogs.TakeOutput();
    Run("FB");
    EXPECT_EQ(dialogs.Output(),
              "message 8: Reference files (*.ref) cannot be saved : " + Path(name) + "\n");
    EXPECT_EQ(ScratchFolder::Read(Path(name)), "one\r\n");
  }
}

TEST_F(FileCommandTest, AnUnnamedFileGoesToTheSaveAsDialog) {
  MainWindow.FileNameBuffer = "new1.txt";
  ASSERT_TRUE(OpenEditWindow(false));
  EditWindow& window = *Session.ActiveEdit;
  Type(window, "hi");
  dialogs.Answer("cancel");
  Run("FB");
  EXPECT_NE(dialogs.Output().find("Save new1.txt as..."), std::string::npos);
  // Cancelling the dialog must not clear the mark, or the typed text would count as saved.
  EXPECT_EQ(window.File.Modified, 1);
}

TEST_F(FileCommandTest, SaveAsAndTreeTrimModeGoThroughTheDialog) {
  struct Case {
    const char* Code;
    bool Trim;
  };
  // The first two codes open the dialog at level 0, while "FB" does so here because the level is
  // 1.
  for (const Case& c : {Case{"fB", false}, Case{"HB", false}, Case{"FB", true}}) {
    EditWindow* window = Open("a.txt", "one\r\n");
    ASSERT_TRUE(window);
    window->File.TrimLevel = c.Trim ? 1 : 0;
    window->File.Modified = 1;
    dialogs.TakeOutput();
    dialogs.Answer("cancel");
    Run(c.Code);
    EXPECT_NE(dialogs.Output().find("Save " + Path("a.txt") + " as..."), std::string::npos)
        << c.Code;
    EXPECT_EQ(window->File.Modified, 1) << c.Code;
    // The next pass opens the same path again, so the level is put back first.
    window->File.TrimLevel = 0;
  }
}

TEST_F(FileCommandTest, ReloadAsksForAModifiedFileAndReadsItAgain) {
  EditWindow* window = Open("a.txt", "one\r\ntwo\r\n");
  ASSERT_TRUE(window);
  Type(*window, "X");
  // The file on disk now differs from the window's text, so the first line tells whether a reload
  // took place: "Xone" after the cancel, "fresh" after the OK.
  scratch.Write("a.txt", "fresh\r\n");
  dialogs.Answer("cancel");
  Run("FE");
  EXPECT_EQ(TextOf(FirstLine(window->File)), "Xone");
  dialogs.Answer("ok");
  Run("FE");
  EXPECT_EQ(dialogs.Output(), "question: The file " + Path("a.txt") +
                                  " has been modified. OK to continue with reload, or CANCEL "
                                  "reload. -> cancel\n"
                                  "question: The file " +
                                  Path("a.txt") +
                                  " has been modified. OK to continue with reload, or CANCEL "
                                  "reload. -> ok\n");
  EXPECT_EQ(TextOf(FirstLine(window->File)), "fresh");
  EXPECT_EQ(window->File.LineCount, 1);
  EXPECT_EQ(window->File.Modified, 0);
  // Reloading builds the lines anew, so the cursor must point into the new list.
  EXPECT_EQ(window->File.CurLine, FirstLine(window->File));
  // Run zeroes the flags before the command, so this value comes wholly from the second reload.
  EXPECT_EQ(Session.RepaintFlags, 54);
}

TEST_F(FileCommandTest, AReloadedReferenceFileStaysLockedInTreeTrimMode) {
  for (const char* name : {"def.slf", "def.sct"})
    std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, scratch.Path / name);
  EditWindow* window = Open("lib.ref", "top\r\n  inner\r\nnext\r\n");
  ASSERT_TRUE(window);
  // A reference file opens at level 1 without being asked; the reload must end at the same level.
  ASSERT_EQ(window->File.TrimLevel, 1);
  Run("FE");
  EXPECT_EQ(window->File.TrimLevel, 1);
  // The count still includes the indented line.
  EXPECT_EQ(window->File.LineCount, 3);
  EXPECT_TRUE(window->Screen.Status.TreeTrim.Visible);
}

TEST_F(FileCommandTest, ReloadClearsABlockOfTheWindow) {
  EditWindow* window = Open("a.txt", "one\r\ntwo\r\n");
  ASSERT_TRUE(window);
  Run("CA");
  ASSERT_NE(Session.BlockBeginLine, nullptr);
  Run("FE");
  // The block ends are pointers to line records. Left set after a reload, they would refer to
  // lines that the window no longer holds.
  EXPECT_EQ(Session.BlockBeginLine, nullptr);
  EXPECT_EQ(Session.BlockEndLine, nullptr);
}

TEST_F(FileCommandTest, RenameAsksForTheNewNameUntilItIsFree) {
  ASSERT_TRUE(Open("a.txt", "one\r\n"));
  scratch.Write("old.txt", "old\r\n");
  scratch.Write("taken.txt", "taken\r\n");
  // The first answer chooses the file, the second is a name already in use, which brings the
  // prompt back, and the third is free and ends the loop.
  dialogs.Answer("text:" + Path("old.txt"));
  dialogs.Answer("text:taken.txt");
  dialogs.Answer("text:new.txt");
  Run("AN");
  const std::string out = dialogs.Output();
  EXPECT_NE(out.find("Rename file"), std::string::npos);
  EXPECT_NE(out.find("question: Enter new name for file " + Path("old.txt") + " -> text:taken.txt"),
            std::string::npos);
  EXPECT_NE(out.find("message: taken.txt already exists"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Path("old.txt")));
  EXPECT_EQ(ScratchFolder::Read(Path("new.txt")), "old\r\n");
  // The refused attempt must not have overwritten the file that owns the name.
  EXPECT_EQ(ScratchFolder::Read(Path("taken.txt")), "taken\r\n");
}

TEST_F(FileCommandTest, RenameCancelledKeepsTheFile) {
  ASSERT_TRUE(Open("a.txt", "one\r\n"));
  scratch.Write("old.txt", "old\r\n");
  dialogs.Answer("text:" + Path("old.txt"));
  // The file is already chosen here; the cancel falls on the prompt for the new name.
  dialogs.Answer("cancel");
  Run("AN");
  EXPECT_TRUE(std::filesystem::exists(Path("old.txt")));
}

TEST_F(FileCommandTest, DeleteRemovesTheChosenFile) {
  ASSERT_TRUE(Open("a.txt", "one\r\n"));
  scratch.Write("gone.txt", "x\r\n");
  scratch.Write("kept.txt", "x\r\n");
  dialogs.Answer("text:" + Path("gone.txt"));
  Run("AZ");
  EXPECT_NE(dialogs.Output().find("Delete file"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Path("gone.txt")));
  EXPECT_TRUE(std::filesystem::exists(Path("kept.txt")));
  // This time the cancel comes at the choice of file, so nothing is deleted.
  dialogs.Answer("cancel");
  Run("AZ");
  EXPECT_TRUE(std::filesystem::exists(Path("kept.txt")));
}

TEST_F(FileCommandTest, WindowImagesAskHowToScale) {
  ASSERT_TRUE(Open("a.txt", "one\r\n"));
  // "aE" prints a picture of 320x240. Fitting it to a width of 640 doubles both sides, giving
  // 640x480. The "aW" picture is 640x480 at its own size, so it reaches that figure with "no".
  struct Case {
    const char* Code;
    const char* Answer;
    const char* Page; // the printed picture, empty when nothing was printed
  };
  // Fitted to the 640-pixel-wide page, or at the picture's own size.
  for (const Case& c :
       {Case{"aE", "yes", "[picture 640x480]"}, Case{"aW", "no", "[picture 640x480]"},
        Case{"aE", "no", "[picture 320x240]"}, Case{"aE", "cancel", ""}}) {
    // Pages add up in the printer, so they are cleared for the count of one to hold on each pass.
    printer.Pages.clear();
    dialogs.Answer(c.Answer);
    Run(c.Code);
    if (*c.Page) {
      ASSERT_EQ(printer.Pages.size(), 1u) << c.Code;
      EXPECT_EQ(printer.Pages[0], std::vector<std::string>{c.Page}) << c.Code;
    } else {
      EXPECT_TRUE(printer.Pages.empty()) << c.Code;
    }
  }
  EXPECT_NE(dialogs.Output().find(
                "YES to scale to full page, NO for \"as is\" size, or CANCEL print -> yes"),
            std::string::npos);
}

TEST_F(FileCommandTest, TheBrowserIsRefusedForAFileThatIsNotHtml) {
  ASSERT_TRUE(Open("a.txt", "one\r\n"));
  Run("hB");
  EXPECT_EQ(dialogs.Output(), "message 46: Current file not a HTML file\n");
  EXPECT_TRUE(launcher.Requests.empty());
}

TEST_F(FileCommandTest, TheBrowserGetsAnAwkwardFileNameAsOneArgument) {
  const std::string browser = scratch.Write("browser", "#!/bin/sh\n");
  // The "**" marks where the path of the page goes.
  Session.BrowserCommand = browser + " --new **";
  // Blanks, quotes, a semicolon and "$(" would each be split or interpreted if the command line
  // went through a shell.
  const std::string name = "my page \"x\"; $(touch pwned).htm";
  EditWindow* window = Open(name, "<p>\r\n");
  ASSERT_TRUE(window);
  // The kind is set by hand so that the command treats the window as a page instead of refusing
  // it.
  window->WindowKind = kWindowKindHtml;
  Type(*window, "X");
  Run("hB");
  // The modified page is saved before the browser reads it.
  EXPECT_EQ(ScratchFolder::Read(Path(name)), "X<p>\r\n");
  ASSERT_EQ(launcher.Requests.size(), 1u);
  EXPECT_EQ(launcher.Requests[0].Program, browser);
  // The name has blanks of its own yet stays one argument, so the path has to be put in without
  // splitting the result again.
  EXPECT_EQ(launcher.Requests[0].Arguments, (std::vector<std::string>{"--new", Path(name)}));
}

} // namespace
