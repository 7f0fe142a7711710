// Menu accelerator letters against command keys: Alt and a letter opens a menu unless the letter's
// Alt key runs a command of its own, which then wins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "core/session_options.h"
#include "gui/framed_file.h"
#include "mainwin/session_start.h"
#include "mainwin/toolbar.h"
#include "qt/edit_view.h"
#include "qt/main_frame.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Presses Alt with a letter in a framed edit view and checks which side took it, a menu or a
// command. An open menu is seen as the application's active popup, a command by the setting it
// changes. The key goes to the view, as in normal typing, and events run before the result is
// read.
class MenuKeysTest : public testing::Test {
protected:
  void SetUp() override {
    StartSession((scratch.Path / "quorvane").string());
    Session.BrowserCommand = "/bin/sh **";
    frame = std::make_unique<MainFrame>();
    view = OpenFramed(*frame, scratch.Write("a.txt", "text\r\n"));
    ASSERT_TRUE(view);
  }
  void TearDown() override {
    // The Alt+E test leaves its menu open, so it is closed before the frame that owns the menus is
    // destroyed.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    frame.reset();
    EndSession();
  }
  // Null when no popup is open, and also when the popup is not a menu.
  QMenu* OpenMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  std::unique_ptr<MainFrame> frame;
  EditView* view = nullptr;
};

TEST_F(MenuKeysTest, AltWithALetterOfNoCommandOpensItsMenu) {
  QTest::keyClick(view, Qt::Key_E, Qt::AltModifier);
  QApplication::processEvents();
  QMenu* menu = OpenMenu();
  ASSERT_TRUE(menu) << "Alt+E opens the Edit menu";
  // The ampersand belongs to the title and marks E as the accelerator letter.
  EXPECT_EQ(menu->title(), "&Edit");
}

TEST_F(MenuKeysTest, AltWithTheLetterOfACommandRunsTheCommand) {
  // Only if the toolbar starts docked does Floating prove below that the key ran the command.
  ASSERT_FALSE(Toolbar.Floating);
  QTest::keyClick(view, Qt::Key_F, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_TRUE(Toolbar.Floating) << "Alt+F floats the toolbar";
  EXPECT_EQ(OpenMenu(), nullptr) << "and opens no File menu";
}

} // namespace
