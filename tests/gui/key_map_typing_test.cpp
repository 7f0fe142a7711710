// Typing into a real edit window with key events: the text, the cursor and the status bar follow.
#include <cstring>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "commands/command_families.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "core/undo_store.h"
#include "editor/edit_window.h"
#include "editor/process_key.h"
#include "gui/shown_window.h"
#include "qt/edit_view.h"
#include "qt/status_bar_widget.h"
#include "support/file_text.h"

namespace {

// Sends real key events to a shown EditView and compares three things that must agree: the lines
// in the window's File, its cursor and the labels of the status bar. SetUp fills an EditWindow
// with two lines before the view is built on it. Key then delivers each click and lets pending
// events run, so that the labels are current when they are read. The Session options are shared by
// the whole program, so they are reset both before and after each test.
class TypingTest : public testing::Test {
protected:
  void SetUp() override {
    Session = SessionOptions{};
    Session.AutoIndentDepth = 100;
    InstallCommandFamilies();
    window = std::make_unique<EditWindow>();
    Load({"  if x", "end"});
    view = std::make_unique<EditView>(*window);
    view->resize(480, 200);
    ASSERT_TRUE(ShowWindow(*view));
  }
  void TearDown() override {
    // The view was built on *window, so it must go before the window does.
    view.reset();
    window.reset();
    SetCommandRunner(nullptr);
    Session = SessionOptions{};
  }

  void Load(const std::vector<std::string>& texts) {
    FileRec& file = window->File;
    FillFile(file, texts);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (LineRec* l = FirstLine(window->File); l; l = l->Next) {
      std::string text(TextOf(l));
      // Trailing blanks are dropped so that padding does not matter to the comparison. On a line
      // of blanks find_last_not_of returns npos, npos + 1 wraps to 0, and the whole text is
      // erased.
      text.erase(text.find_last_not_of(' ') + 1);
      out.push_back(text);
    }
    return out;
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(view.get(), key, modifiers);
    QApplication::processEvents();
  }

  QString StatusLine() const { return view->StatusBarPart()->LineNumber()->text(); }
  QString StatusCol() const { return view->StatusBarPart()->ColumnNumber()->text(); }

  std::unique_ptr<EditWindow> window;
  std::unique_ptr<EditView> view;
};

TEST_F(TypingTest, LettersEnterTabAndBackspaceEditTheText) {
  Key(Qt::Key_End);
  QTest::keyClicks(view.get(), " then");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"  if x then", "end"}));
  Key(Qt::Key_Return);
  EXPECT_EQ(StatusLine(), "2");
  // Enter indents the new line like the one above: two blanks before "if" put the cursor in column
  // 3, counted from 1.
  EXPECT_EQ(StatusCol(), "3");
  Key(Qt::Key_Tab);
  QTest::keyClicks(view.get(), "go");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"  if x then", "    go", "end"}));
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"  if x then", "    g", "end"}));
  // Four blanks and the "g" fill columns 1 to 5, so the cursor stands in 6.
  EXPECT_EQ(StatusCol(), "6");
  EXPECT_EQ(window->File.CurLineNo, 2u);
}

TEST_F(TypingTest, InsertKeySwitchesToOverwriteAndThePanelSaysSo) {
  Key(Qt::Key_Insert);
  EXPECT_FALSE(window->InsertMode);
  EXPECT_EQ(view->StatusBarPart()->InsertPanel()->text(), "Overwrite");
  QTest::keyClicks(view.get(), "IF");
  // The cursor starts in column 1, so the two letters replace the two leading blanks and nothing
  // moves right.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"IFif x", "end"}));
}

TEST_F(TypingTest, CtrlZUndoesTheTyping) {
  Session.RecoveryOn = true;
  window->FileSerial = 7; // undo finds the window by its serial
  Key(Qt::Key_Down);
  QTest::keyClicks(view.get(), "xyz");
  ASSERT_EQ(Texts(), (std::vector<std::string>{"  if x", "xyzend"}));
  // One Ctrl+Z must take back all three letters, not just the last one.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"  if x", "end"}));
}

} // namespace
