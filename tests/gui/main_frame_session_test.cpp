// A whole windowed session: two files from the command line, tabs, tiling and zooming, the
// toolbar toggle, F2, and closing with the modified-file question.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>

#include "editor/edit_window.h"
#include "editor/window_list.h"
#include "gui/shown_window.h"
#include "mainwin/main_menu.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/session_start.h"
#include "mainwin/toolbar.h"
#include "qt/main_frame.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Plays a session from the command line to the closing of the frame and reads the results back
// from the disk. The files to open are put in MainWindow.CommandLineFiles before the frame is
// made, and they open only once events run, so the tests wait for the children. Menu codes change
// the model and Sync brings the widgets in line with it. Answers are queued before the step that
// asks for them. Each test deletes its frame itself, so that it is gone before TearDown ends the
// session.
class MainFrameSession : public testing::Test {
protected:
  void SetUp() override {
    StartSession((folder / "quorvane").string());
    std::string options;
    for (int i = 0; i < 8; ++i)
      options += "h\r\n";
    // The first letter of this row is the toolbar setting: the Y becomes N in the file written at
    // closing, once the toolbar is hidden for good.
    options += "YYYYYYYYYYYYYYYN##4##0##5000##\r\nh\r\n";
    for (int i = 0; i < 4; ++i)
      options += "B0B0B00BE070B0##Terminal##N9`\r\n";
    options += "h\r\n####@ \r\n####@ /bin/sh **\r\n####\r\n####\r\n";
    scratch.Write("paramsl.ssu", options);
  }
  void TearDown() override { EndSession(); }

  ScratchFolder scratch;
  // Members are initialised in the order they are declared, so this must stay below scratch, whose
  // path it copies.
  const std::filesystem::path folder = scratch.Path;
  CapturedDialogs dialogs;
};

TEST_F(MainFrameSession, TwoFilesTabsArrangementToolbarSaveAndClose) {
  const std::string a = scratch.Write("a.txt", "alpha\r\n");
  const std::string b = scratch.Write("b.txt", "beta\r\n");
  // The third file is never created; the wait below expects two children, so a missing name must
  // not open one.
  MainWindow.CommandLineFiles = {a, b, (folder / "missing.txt").string()};
  auto* frame = new MainFrame;
  ASSERT_TRUE(ShowWindow(*frame));
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Area()->subWindowList().size() == 2; }, 5000));
  QTabBar* tabs = frame->Tabs();
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "1: a.txt");
  // The file opened last is the current one, hence index 1 and not 0.
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_TRUE(tabs->isVisible());

  tabs->setCurrentIndex(0);
  // Choosing a tab must also change the window that commands act on, not only the child in front.
  EXPECT_EQ(Session.ActiveEdit->File.FileName, a);
  EXPECT_EQ(frame->Area()->activeSubWindow()->windowTitle().toStdString(),
            " Unreg-language or misc file  : " + a);

  RunMenuCode("cI");
  frame->Sync();
  // The tab bar shows only while the children are maximized: cI restores them all and hides it, cM
  // brings both back.
  EXPECT_FALSE(tabs->isVisible());
  for (QMdiSubWindow* sub : frame->Area()->subWindowList())
    EXPECT_FALSE(sub->isMaximized());
  RunMenuCode("cM");
  frame->Sync();
  EXPECT_TRUE(tabs->isVisible());
  EXPECT_TRUE(frame->Area()->activeSubWindow()->isMaximized());

  // Hiding the toolbar is a kept setting: Yes makes it the new default.
  ASSERT_TRUE(Toolbar.ToolbarOn);
  // The question is asked inside RunMenuCode, so its answer has to be waiting already.
  dialogs.Answer("yes");
  RunMenuCode("AH");
  EXPECT_FALSE(Toolbar.ToolbarOn);
  EXPECT_TRUE(MainWindow.SaveOptionsOnClose);

  QWidget* view = frame->Area()->activeSubWindow()->widget();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_X);
  QTest::keyClick(view, Qt::Key_F2);
  // The cursor is still at the start of the file, so the x lands before "alpha"; F2 writes it to
  // the disk at once and clears Modified.
  EXPECT_EQ(ScratchFolder::Read(a), "xalpha\r\n");
  EXPECT_EQ(Session.ActiveEdit->File.Modified, 0);

  // A second change after the save makes the file modified again, so that closing has something to
  // ask about. The answer "no" drops the y, and the disk keeps "xalpha".
  QTest::keyClick(view, Qt::Key_Y);
  dialogs.Answer("no");
  EXPECT_TRUE(frame->close());
  EXPECT_NE(dialogs.Output().find("question: The file " + a +
                                  " has been modified. Do you wish to save it ? -> no"),
            std::string::npos)
      << dialogs.Output();
  EXPECT_EQ(ScratchFolder::Read(a), "xalpha\r\n");
  const std::string written = ScratchFolder::Read((folder / "paramsl.ssu").string());
  // The settings written at closing name b before a, the reverse of the command line.
  EXPECT_NE(written.find("\r\n" + b + "\r\n" + a + "\r\n####\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\r\nNYYYYYYYYYYYYYYN##4##0##5000##"), std::string::npos) << written;
  EXPECT_FALSE(dialogs.HadUnanswered());
  delete frame;
}

TEST_F(MainFrameSession, AWindowSavedUnderAnotherNameShowsTheNewName) {
  const std::string a = scratch.Write("a.txt", "alpha\r\n");
  MainWindow.CommandLineFiles = {a};
  auto* frame = new MainFrame;
  ASSERT_TRUE(ShowWindow(*frame));
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Area()->subWindowList().size() == 1; }, 5000));
  QMdiSubWindow* child = frame->Area()->subWindowList().front();
  EXPECT_TRUE(child->windowTitle().endsWith(QString::fromStdString(a)));
  // What a save under another name does to the window: the name, and the caption with it.
  const std::string b = (folder / "b.pas").string();
  Session.ActiveEdit->File.FileName = b;
  // The ending changes from txt to pas, which may change the words before the name as well. The
  // checks below therefore compare with Caption and with the end of the title, not with a fixed
  // text.
  AssignWindowKind(*Session.ActiveEdit);
  frame->Sync();
  EXPECT_EQ(child->windowTitle().toStdString(), Session.ActiveEdit->Caption);
  EXPECT_TRUE(child->windowTitle().endsWith(QString::fromStdString(b)));
  dialogs.Answer("no");
  EXPECT_TRUE(frame->close());
  delete frame;
}

} // namespace
