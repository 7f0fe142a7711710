// The find/replace window: typed text, its buttons and Enter drive the model; the hit shows red.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
#include "mainwin/find_commands.h"
#include "mainwin/find_dialog.h"
#include "qt/edit_view.h"
#include "qt/form_widget.h"
#include "support/captured_dialogs.h"
#include "support/file_text.h"

namespace {

class FindDialogWindow : public testing::Test {
protected:
  void SetUp() override {
    Session = SessionOptions{};
    Session.RecoveryOn = false;
    InstallCommandFamilies();
    InstallFindCommands();
    CreateFindDialog();
    // Concurrent editing: the window stays open beside the text instead of running modally.
    TheFindDialog().Concurrent.Checked = true;
    window = std::make_unique<EditWindow>();
    Session.ActiveEdit = window.get();
    FillFile(window->File, {"a cat & a cat", "no pets", "cat"});
    view = std::make_unique<EditView>(*window);
    view->resize(480, 200);
    ASSERT_TRUE(ShowWindow(*view));
    dialog = std::make_unique<FormWidget>(TheFindDialog().Window);
  }
  void TearDown() override {
    dialog.reset();
    view.reset();
    window.reset();
    SetCommandRunner(nullptr);
    CreateFindDialog();
    Session = SessionOptions{};
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (LineRec* l = FirstLine(window->File); l; l = l->Next)
      out.emplace_back(TextOf(l));
    return out;
  }
  // Keys go to the combo box, as they do from the keyboard; its line edit holds the text.
  QComboBox* Box(const char* name) const { return qobject_cast<QComboBox*>(dialog->Part(name)); }
  void Click(const char* name) {
    QTest::mouseClick(dialog->Part(name), Qt::LeftButton);
    QApplication::processEvents();
  }
  QString Caption(const char* name) const {
    return qobject_cast<QLabel*>(dialog->Part(name))->text();
  }

  CapturedDialogs dialogs;
  std::unique_ptr<EditWindow> window;
  std::unique_ptr<EditView> view;
  std::unique_ptr<FormWidget> dialog;
};

TEST_F(FindDialogWindow, TypeAWordFindItThenReplaceEveryHit) {
  QTest::keyClick(view.get(), Qt::Key_F, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_TRUE(dialog->isVisible());
  // The find box starts with the word at the cursor, selected, so typing replaces it.
  EXPECT_EQ(Box("cboFind")->currentText(), "a");
  Box("cboFind")->lineEdit()->selectAll();
  QTest::keyClicks(Box("cboFind"), "cat");
  QTest::keyClick(Box("cboFind"), Qt::Key_Return);
  EXPECT_EQ(window->File.CursorCol, 6);
  QLabel* found = view->FoundTextPart();
  EXPECT_TRUE(found->isVisible());
  EXPECT_EQ(found->text(), "cat");
  EXPECT_EQ(Caption("lblNSearch"), "1");

  QTest::keyClick(view.get(), Qt::Key_R, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(TheFindDialog().ReplaceMode.Checked);
  EXPECT_EQ(window->File.CursorCol, 6);
  // The word at the cursor is the "&" after the blank.
  EXPECT_EQ(Box("cboFind")->currentText(), "&");
  Box("cboFind")->lineEdit()->selectAll();
  QTest::keyClicks(Box("cboFind"), "cat");
  // Enter in the find box moves to the replace box in replace mode.
  QTest::keyClick(Box("cboFind"), Qt::Key_Return);
  QTest::keyClicks(Box("cboReplace"), "dog&");
  Click("cmdHideOpts");
  Click("chkValidate");
  Click("chkAll");
  Click("chkGlobal");
  EXPECT_FALSE(dialog->Part("cmdFind")->isEnabled());
  Click("cmdReplace");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a dog& & a dog&", "no pets", "dog&"}));
  EXPECT_EQ(Caption("lblNSearch"), "3");
  EXPECT_EQ(Caption("lblNReplace"), "3");
  EXPECT_TRUE(dialog->Part("pnlNotFound")->isVisible());
  EXPECT_EQ(TheFindDialog().FindBox.Items, std::vector<std::string>{"cat"});
}

} // namespace
