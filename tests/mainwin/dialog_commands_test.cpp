// The commands behind the open, new-file, clipboard viewer and About dialogs.
#include <gtest/gtest.h>

#include "core/line_store.h"
#include "editor/edit_window.h"
#include "editor/process_key.h"
#include "mainwin/dialog_commands.h"
#include "mainwin/file_dialog_model.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/session_start.h"
#include "mainwin/toolbar.h"
#include "platform/headless_clipboard.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// The file dialog's window in the GUI: here it ticks "Insert as block" and takes a name.
std::string viewName;
// Stands in for the dialog's own loop with a single attempt at OK. FileDialogOk returns nullopt
// when it refuses a name, and the fallback then ends the dialog as a cancel, so a refused name
// cannot leave the run without a result.
int TickInsertAsBlock(FileDialogForm& form) {
  // The tick follows the box's visibility, so a mode that hides the box goes on with the block
  // insert unticked.
  form.BlockInsertChecked = form.BlockInsertVisible;
  form.Name = viewName;
  return FileDialogOk(form).value_or(FileDialogCancel(form));
}

class DialogCommands : public testing::Test {
protected:
  // LastFolder is set after StartSession so that the scratch folder holds whatever the start put
  // there. Bare names such as "page.htm" are then looked up in it.
  void SetUp() override {
    StartSession((scratch.Path / "quorvane").string());
    InstallDialogCommands();
    ResetRememberedFilter();
    Session.LastFolder = folder;
  }
  // The view is taken out again because it is installed globally and would otherwise answer the
  // file dialogs of later tests in place of their scripted answers.
  void TearDown() override {
    EndSession();
    InstallFileDialogView(nullptr);
  }
  // Walks the Next chain and ends each line with a bar, so lines a and b give "a|b|" and an empty
  // line would still show as a bar of its own.
  std::string LinesOf(const EditWindow& window) {
    std::string text;
    for (const LineRec* line = FirstLine(window.File); line; line = line->Next)
      text += std::string(TextOf(line)) + "|";
    return text;
  }
  // The returned reference is whatever Session.ActiveEdit points to after the open, so it belongs
  // to the session and is good until that window closes.
  EditWindow& OpenFile(const std::string& name, const std::string& text) {
    MainWindow.FileNameBuffer = scratch.Write(name, text);
    EXPECT_TRUE(OpenEditWindow(true));
    return *Session.ActiveEdit;
  }
  // The open dialog with "Insert as block" ticked, on a file of the text.
  void InsertAsBlock(const std::string& name, const std::string& text) {
    scratch.Write(name, text);
    viewName = name;
    InstallFileDialogView(TickInsertAsBlock);
    OpenChild();
  }
  ScratchFolder scratch;
  // Built from scratch, so it must stay declared after it. The trailing slash lets tests append a
  // bare name directly.
  const std::string folder = scratch.Path.string() + "/";
  CapturedDialogs dialogs;
};

TEST_F(DialogCommands, OpenTakesAnExistingFileOrMakesANewOne) {
  const std::string path = scratch.Write("page.htm", "one\r\n");
  dialogs.Answer("text:page.htm");
  EXPECT_TRUE(RunWindowlessDialogCode("FC"));
  ASSERT_EQ(MainWindow.Windows.size(), 1u);
  EXPECT_EQ(Session.ActiveEdit->File.FileName, path);

  // This name is not on disk, so a second answer is needed for the question about creating it. The
  // new window keeps the bare name, without the folder, and starts with one line.
  dialogs.Answer("text:fresh.txt");
  dialogs.Answer("yes");
  OpenChild();
  ASSERT_EQ(MainWindow.Windows.size(), 2u);
  EXPECT_EQ(Session.ActiveEdit->File.FileName, "fresh.txt");
  EXPECT_EQ(Session.ActiveEdit->File.LineCount, 1);

  dialogs.Answer("cancel");
  OpenChild();
  EXPECT_EQ(MainWindow.Windows.size(), 2u);
  EXPECT_FALSE(dialogs.HadUnanswered());
}

// The cursor of a freshly opened file is on line a, so x and y land between a and b. The window
// count stays at one because the file goes into the active window.
TEST_F(DialogCommands, InsertAsBlockPutsTheFileAfterTheCursorLine) {
  EditWindow& window = OpenFile("target.txt", "a\r\nb\r\n");
  InsertAsBlock("part.txt", "x\r\ny\r\n");
  EXPECT_EQ(MainWindow.Windows.size(), 1u);
  EXPECT_EQ(LinesOf(window), "a|x|y|b|");
  EXPECT_EQ(dialogs.Output(), "");
}

// Undo has to follow the window the key was sent to, not the one where undo last acted. The insert
// is taken out as one step: a single CZ turns "a|x|y|b|" back into "a|b|".
TEST_F(DialogCommands, UndoTakesAnInsertedFileOutOfItsOwnWindowOnly) {
  EditWindow& otherWindow = OpenFile("other.txt", "p\r\nq\r\n");
  // An edit and its undo in the other window first, so that undo has acted there last.
  ProcessKey(otherWindow, "z");
  ProcessKey(otherWindow, "CZ");
  ASSERT_EQ(LinesOf(otherWindow), "p|q|");
  EditWindow& window = OpenFile("target.txt", "a\r\nb\r\n");
  InsertAsBlock("part.txt", "x\r\ny\r\n");
  ASSERT_EQ(LinesOf(window), "a|x|y|b|");
  ProcessKey(window, "CZ");
  EXPECT_EQ(LinesOf(window), "a|b|");
  EXPECT_EQ(LinesOf(otherWindow), "p|q|");
  EXPECT_EQ(dialogs.Output(), "");
}

TEST_F(DialogCommands, NewFileOpensAnEmptyWindowOfTheName) {
  // The first cmdOK is refused because "notes" has no extension, and the same form goes on to take
  // "notes.txt".
  dialogs.Answer("form:txtName=notes;cmdOK;txtName=notes.txt;cmdOK");
  EXPECT_TRUE(RunWindowlessDialogCode("fC"));
  ASSERT_EQ(MainWindow.Windows.size(), 1u);
  EXPECT_EQ(Session.ActiveEdit->File.FileName, "notes.txt");
  EXPECT_EQ(EntryOf(Session.ActiveEdit->Handle)->Name, "notes.txt");
  EXPECT_TRUE(Toolbar.AssistOn) << "a new file switches the assist line on";
}

// Lines count from zero, so line two is the third one. With two lines or no file at all the
// caption falls back to "About Quorvane".
TEST_F(DialogCommands, TheAboutCaptionIsLineTwoOfTheOptionsFile) {
  EXPECT_EQ(AboutCaption(), "About Quorvane");
  scratch.Write("paramsl.ssu", "zero\r\none\r\n");
  EXPECT_EQ(AboutCaption(), "About Quorvane");
  scratch.Write("paramsl.ssu", "zero\r\none\r\nQuorvane 3.0 by its authors\r\nthree\r\n");
  EXPECT_EQ(AboutCaption(), "Quorvane 3.0 by its authors");
  // Empties the captured output, so the comparison below sees just the message of the CM command.
  dialogs.TakeOutput();
  EXPECT_TRUE(RunWindowlessDialogCode("CM"));
  EXPECT_EQ(dialogs.Output(), "message: Quorvane 3.0 by its authors\n");
  EXPECT_FALSE(RunWindowlessDialogCode("FB"));
}

} // namespace
