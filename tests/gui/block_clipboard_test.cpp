// Shift+arrows span the block on screen, Ctrl+C and Ctrl+V go through the real clipboard.
#include <cstring>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "commands/command_families.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/process_key.h"
#include "gui/shown_window.h"
#include "qt/edit_view.h"
#include "qt/qt_clipboard.h"
#include "support/file_text.h"

namespace {

// Drives one EditWindow through a shown EditView, with a QtClipboard installed as the program's
// clipboard. Keys go in through Key, and the outcome is read either from the system clipboard or
// from the line list that Texts walks. The window has to exist before the view built on it, and
// Session is reset on both sides of each test.
class BlockClipboardTest : public testing::Test {
protected:
  void SetUp() override {
    Session = SessionOptions{};
    Session.RecoveryOn = false;
    InstallCommandFamilies();
    InstallClipboard(&clipboard);
    // The system clipboard outlives a test, so an earlier copy would otherwise still be there.
    QGuiApplication::clipboard()->clear();
    window = std::make_unique<EditWindow>();
    Session.ActiveEdit = window.get();
    Load({"hello world", "second"});
    view = std::make_unique<EditView>(*window);
    view->resize(480, 200);
    ASSERT_TRUE(ShowWindow(*view));
  }
  void TearDown() override {
    // The view refers to the window and therefore goes first; the installed clipboard pointer is
    // cleared before the member it points to dies.
    view.reset();
    window.reset();
    InstallClipboard(nullptr);
    SetCommandRunner(nullptr);
    Session = SessionOptions{};
  }

  void Load(const std::vector<std::string>& texts) {
    FileRec& file = window->File;
    FillFile(file, texts);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (LineRec* l = FirstLine(window->File); l; l = l->Next)
      out.emplace_back(TextOf(l));
    return out;
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i)
      QTest::keyClick(view.get(), key, modifiers);
    QApplication::processEvents();
  }

  QtClipboard clipboard;
  std::unique_ptr<EditWindow> window;
  std::unique_ptr<EditView> view;
};

TEST_F(BlockClipboardTest, ShiftRightSpansTheBlockAndCtrlCCopiesIt) {
  Key(Qt::Key_Right, Qt::ShiftModifier, 5);
  EXPECT_FALSE(Session.BlockHidden);
  EXPECT_EQ(Session.BlockBeginCol, 1);
  // The end column is one past the last character: five steps from column 1 reach 6, and columns 1
  // to 5 hold "hello".
  EXPECT_EQ(Session.BlockEndCol, 6);
  EXPECT_TRUE(FirstLine(window->File)->Flags & kFlagInBlock);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "hello");
  Key(Qt::Key_End);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"hello worldhello", "second"}));
}

TEST_F(BlockClipboardTest, CtrlVPastesTextAnotherProgramPutOnTheClipboard) {
  Session.BlockRect = false;
  QGuiApplication::clipboard()->setText("AB\nCD");
  Key(Qt::Key_Down);
  Key(Qt::Key_Right, Qt::NoModifier, 3);
  Key(Qt::Key_V, Qt::ControlModifier);
  // The paste splits "second" at column 4: "sec" takes "AB", and "CD" goes before "ond".
  EXPECT_EQ(Texts(), (std::vector<std::string>{"hello world", "secAB", "CDond"}));
  // A new Shift-selection starts at the cursor, at the pasted block's end.
  Key(Qt::Key_Up, Qt::ShiftModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  // The cursor was behind "CD" in column 3, so going up reaches column 3 of "secAB", and the block
  // starts at its "c".
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "cAB\nCD");
}

TEST_F(BlockClipboardTest, LineBreaksNulAndLineDrawingBytesRoundTrip) {
  // The explicit length keeps the text from ending at the NUL.
  const std::string text("a\0b\r\n\xB3\xC4\n", 8);
  clipboard.SetText(text);
  EXPECT_EQ(clipboard.Text(), text);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf16(u"a\0b\r\n\u2502\u2500\n", 8));
}

} // namespace
