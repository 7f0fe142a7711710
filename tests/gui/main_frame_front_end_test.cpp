// What the model asks of the windowed editor: bringing a window forward, saying that a command is
// not available yet, and quitting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "commands/command_families.h"
#include "editor/edit_window.h"
#include "gui/shown_window.h"
#include "mainwin/main_menu.h"
#include "mainwin/session_start.h"
#include "qt/main_frame.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Runs menu codes against a shown MainFrame and checks what reaches the user: which child is in
// front, which message appears, whether the frame is still visible. The codes act on the active
// window, so each test opens its file before running one. The session is started before the frame
// exists and ended after the frame, a local of the test, is gone.
class MainFrameFrontEnd : public testing::Test {
protected:
  void SetUp() override {
    scratch.CopyLookupTables();
    StartSession((scratch.Path / "quorvane").string());
    Session.BrowserCommand = "/bin/sh **";
  }
  void TearDown() override { EndSession(); }
  ScratchFolder scratch;
  CapturedDialogs dialogs;
};

TEST_F(MainFrameFrontEnd, GoingToTheBlockInAnotherWindowBringsItsChildForward) {
  MainFrame frame;
  ASSERT_TRUE(ShowWindow(frame));
  const std::string a = scratch.Write("a.txt", "alpha\r\nbeta\r\ngamma\r\n");
  ASSERT_TRUE(frame.OpenFile(a));
  QMdiSubWindow* first = frame.Area()->activeSubWindow();
  for (const char* code : {"DA", "RA", "CB", "DA", "CK"})
    RunMenuCode(code);
  ASSERT_TRUE(frame.OpenFile(scratch.Write("b.txt", "other\r\n")));
  // Without this the check after fG could pass with no switch at all, as a.txt might still be in
  // front.
  ASSERT_NE(frame.Area()->activeSubWindow(), first);
  RunMenuCode("fG");
  EXPECT_EQ(frame.Area()->activeSubWindow(), first);
  ASSERT_TRUE(Session.ActiveEdit);
  EXPECT_EQ(Session.ActiveEdit->File.FileName, a);
  EXPECT_EQ(Session.ActiveEdit->File.CurLineNo, 2);
  EXPECT_EQ(Session.ActiveEdit->File.CursorCol, 2);
}

TEST_F(MainFrameFrontEnd, AMenuCodeReachesItsCommandWhichSaysWhatIsWrong) {
  MainFrame frame;
  ASSERT_TRUE(ShowWindow(frame));
  ASSERT_TRUE(frame.OpenFile(scratch.Write("a.txt", "alpha\r\n")));
  RunMenuCode("HR");
  // The refusal comes from the command itself, which shows that the code was passed on to it.
  EXPECT_EQ(dialogs.Output(), "message 46: Current file not a HTML file\n");
}

TEST_F(MainFrameFrontEnd, QuitClosesTheMainWindow) {
  MainFrame frame;
  ASSERT_TRUE(ShowWindow(frame));
  ASSERT_TRUE(frame.OpenFile(scratch.Write("a.txt", "alpha\r\n")));
  RunMenuCode("AQ");
  // Pending events get a turn before the frame's visibility is read.
  QApplication::processEvents();
  EXPECT_FALSE(frame.isVisible());
}

} // namespace
