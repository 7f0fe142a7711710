// The dialog windows: real widgets and real key and mouse events on their models.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "commands/number_prompt.h"
#include "core/session_options.h"
#include "gui/shown_window.h"
#include "mainwin/main_window_state.h"
#include "platform/headless_clipboard.h"
#include "platform/headless_window_capture.h"
#include "qt/clipboard_viewer_widget.h"
#include "qt/file_dialog_widget.h"
#include "qt/input_dialog_widget.h"
#include "qt/new_file_dialog_widget.h"
#include "qt/qt_dialogs.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Gives the row texts in list order, so a comparison with the expected list checks the sorting as
// well.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i)
    items << list->item(i)->text();
  return items;
}

// Prepares a scratch folder with three files and makes it both the last and the default folder.
// Tests make a form, activate it, build the widget on it and read the outcome from the dialog's
// result and MainWindow.FileNameBuffer. The remembered filter outlives a dialog, so it is reset
// before and after each test.
class FileDialogWindow : public testing::Test {
protected:
  void SetUp() override {
    ResetRememberedFilter();
    Session.LastFolder = folder;
    Session.DefaultFolder = folder;
    scratch.Write("a.txt", "alpha\r\n");
    scratch.Write("b.htm", "<p>\r\n");
    scratch.Write("c.txt", "");
  }
  void TearDown() override { ResetRememberedFilter(); }
  ScratchFolder scratch;
  // Initialised from scratch, which must therefore be declared above it. The trailing slash lets
  // folder + name form a full path.
  const std::string folder = scratch.Path.string() + "/";
  CapturedDialogs dialogs;
};

TEST_F(FileDialogWindow, TypingAMaskAndEnterListsItsFiles) {
  FileDialogForm form = NewFileDialog(FileDialogMode::Open);
  ActivateFileDialog(form);
  FileDialogWidget dialog(form);
  EXPECT_EQ(dialog.windowTitle(), "Open an existing file");
  // A new dialog starts with the mask *.ht*, so the two .txt files are not listed.
  EXPECT_EQ(Items(dialog.Files()), QStringList{"b.htm"});
  // keyClicks adds to what the field holds, so the starting mask has to go first.
  dialog.NameField()->clear();
  QTest::keyClicks(dialog.NameField(), "*.txt");
  // Enter on a name with a wildcard lists the matches and keeps the mask in the field; on a plain
  // name it finishes the dialog.
  QTest::keyClick(dialog.NameField(), Qt::Key_Return);
  EXPECT_EQ(Items(dialog.Files()), (QStringList{"a.txt", "c.txt"}));
  EXPECT_EQ(dialog.NameField()->text(), "*.txt");
}

TEST_F(FileDialogWindow, EnterOnANameOpensTheFileAndShowsNoPreview) {
  FileDialogForm form = NewFileDialog(FileDialogMode::Open);
  ActivateFileDialog(form);
  FileDialogWidget dialog(form);
  ASSERT_TRUE(ShowWindow(dialog));
  dialog.NameField()->clear();
  QTest::keyClicks(dialog.NameField(), "a.txt");
  QTest::keyClick(dialog.NameField(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), kFileDialogSecond);
  EXPECT_EQ(MainWindow.FileNameBuffer, folder + "a.txt");
  EXPECT_FALSE(form.PreviewVisible);
}

TEST_F(FileDialogWindow, ChoosingAFileAndOkGivesAnExistingFile) {
  FileDialogForm form = NewFileDialog(FileDialogMode::Open);
  ActivateFileDialog(form);
  FileDialogWidget dialog(form);
  dialog.Filter()->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so the
  // test emits it by hand.
  emit dialog.Filter()->activated(0);
  EXPECT_EQ(Items(dialog.Files()), (QStringList{"a.txt", "b.htm", "c.txt"}));
  dialog.Files()->item(0)->setSelected(true);
  EXPECT_EQ(dialog.NameField()->text(), "a.txt");
  // "alpha" plus CR LF makes 7 bytes. The time behind "Created" differs from run to run, so only
  // the beginning is compared.
  EXPECT_TRUE(dialog.DetailsLine()->text().startsWith("a.txt is 7 bytes long.  Created "));
  dialog.Ok();
  EXPECT_EQ(dialog.result(), kFileDialogSecond);
  EXPECT_EQ(MainWindow.FileNameBuffer, folder + "a.txt");
  EXPECT_EQ(RememberedFilter(), "All files             (*.*)");
}

TEST_F(FileDialogWindow, AWildcardOnOkKeepsTheDialogOpen) {
  FileDialogForm form = NewFileDialog(FileDialogMode::Open);
  ActivateFileDialog(form);
  FileDialogWidget dialog(form);
  // The field still holds the starting mask, which is no file name: message 34 appears and
  // result() stays 0.
  dialog.Ok();
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(dialogs.Output(),
            "message 34: A valid file name has not been selected :" + folder + "*.ht*\n");
}

TEST_F(FileDialogWindow, ADoubleClickInTheNameFieldActsAsOk) {
  FileDialogForm form = NewFileDialog(FileDialogMode::Open);
  ActivateFileDialog(form);
  FileDialogWidget dialog(form);
  ASSERT_TRUE(ShowWindow(dialog));
  dialog.NameField()->setText("c.txt");
  QTest::mouseDClick(dialog.NameField(), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), kFileDialogSecond);
  EXPECT_EQ(MainWindow.FileNameBuffer, folder + "c.txt");
}

TEST_F(FileDialogWindow, TheDefaultFolderButtonAnswersBothMouseButtons) {
  std::filesystem::create_directory(scratch.Path / "sub");
  FileDialogForm form = NewFileDialog(FileDialogMode::Open);
  ActivateFileDialog(form);
  FileDialogWidget dialog(form);
  ASSERT_TRUE(ShowWindow(dialog));
  const QList<QListWidgetItem*> sub = dialog.Folders()->findItems("sub", Qt::MatchExactly);
  ASSERT_EQ(sub.size(), 1);
  // Which click activates an item depends on the platform's style, so the signal is emitted
  // directly.
  emit dialog.Folders()->itemActivated(sub.front());
  EXPECT_EQ(form.Folder, folder + "sub/");
  EXPECT_EQ(dialog.DefaultFolder()->text(), " Default &Dir");
  // The right button makes the folder on show the default one. The caption tells the two states
  // apart: it reads " Default &Dir" while another folder is listed and " Other &Dir" once the
  // listed folder is the default.
  QTest::mouseClick(dialog.DefaultFolder(), Qt::RightButton);
  EXPECT_EQ(Session.DefaultFolder, folder + "sub/");
  EXPECT_EQ(dialog.DefaultFolder()->text(), " Other &Dir");
}

TEST(NewFileWindow, TheTypeButtonGivesTheExtension) {
  CapturedDialogs dialogs;
  NewFileForm form;
  NewFileDialogWidget dialog(form);
  // Button 3 supplies the extension .pl, which is added to the typed name on Enter.
  dialog.TypeButton(3)->click();
  QTest::keyClicks(dialog.NameField(), "report");
  QTest::keyClick(dialog.NameField(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), kNewFileOk);
  EXPECT_EQ(MainWindow.FileNameBuffer, "report.pl");
  // The buffer is global and would carry the name into later tests.
  MainWindow.FileNameBuffer.clear();
}

// Installs a headless clipboard and a headless window capture, so the viewer runs without touching
// the system's clipboard. Tests fill the clipboard before they build the widget, since the widget
// shows what it finds there. Both pointers are taken out again before the members they point to
// are destroyed.
class ClipboardWindow : public testing::Test {
protected:
  void SetUp() override {
    InstallClipboard(&clipboard);
    InstallWindowCapture(&capture);
  }
  void TearDown() override {
    InstallClipboard(nullptr);
    InstallWindowCapture(nullptr);
  }
  HeadlessClipboard clipboard;
  HeadlessWindowCapture capture;
};

TEST_F(ClipboardWindow, ANewTextBlockTypedGoesToTheClipboard) {
  clipboard.SetText("old");
  ClipboardViewerForm form;
  ClipboardViewerWidget dialog(form);
  ASSERT_TRUE(ShowWindow(dialog));
  EXPECT_EQ(dialog.TextBox()->toPlainText(), "old");
  EXPECT_TRUE(dialog.ChangedLabel()->isHidden());
  // A new text block starts empty: "old" leaves the box and the size falls to 0, then follows the
  // typing.
  dialog.DisplayButton(ClipDisplay::NewText)->click();
  EXPECT_EQ(dialog.SizeLabel()->text(), "0");
  QTest::keyClicks(dialog.TextBox(), "abc");
  EXPECT_EQ(dialog.SizeLabel()->text(), "3");
  EXPECT_FALSE(dialog.ChangedLabel()->isHidden());
  // Called on the form, not the widget: each typed character has already reached the form by then.
  ClipboardViewerOk(form);
  EXPECT_EQ(clipboard.Text(), "abc");
}

TEST_F(ClipboardWindow, AKeyReleaseLeavesNoSelection) {
  clipboard.SetText("abcdef");
  ClipboardViewerForm form;
  ClipboardViewerWidget dialog(form);
  ASSERT_TRUE(ShowWindow(dialog));
  dialog.TextBox()->selectAll();
  // A release without a press, of a key that types nothing, can only affect the selection and not
  // the text.
  QTest::keyRelease(dialog.TextBox(), Qt::Key_Shift);
  EXPECT_FALSE(dialog.TextBox()->textCursor().hasSelection());
  EXPECT_EQ(clipboard.Text(), "abcdef");
}

TEST_F(ClipboardWindow, AMainWindowPictureHidesTheText) {
  ClipboardViewerForm form;
  ClipboardViewerWidget dialog(form);
  ASSERT_TRUE(ShowWindow(dialog));
  EXPECT_EQ(dialog.TextBox()->toPlainText(), "CLipboard is empty");
  dialog.DisplayButton(ClipDisplay::MainWindow)->click();
  EXPECT_TRUE(dialog.TextBox()->isHidden());
  ClipboardViewerOk(form);
  // ASSERT, because the next line dereferences the picture.
  ASSERT_TRUE(clipboard.Image());
  EXPECT_EQ(clipboard.Image()->Width, 640);
}

TEST(InputWindow, ShowsEnterAndTheCallersCaptionWithTheEntrySelected) {
  CapturedDialogs dialogs;
  InputDialogWidget dialog;
  dialog.Present("Developer's name", "", "Ada");
  ASSERT_TRUE(ShowWindow(dialog));
  EXPECT_EQ(dialog.windowTitle(), "Enter Developer's name");
  // A title bar may cut the caption short: the dialog says it in full inside too.
  const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
    return label->isVisible() && label->text() == "Enter Developer's name";
  }));
  // The default is selected on opening, so typing "Bob" replaces "Ada" and is not added to it.
  EXPECT_EQ(dialog.Entry()->selectedText(), "Ada");
  QTest::keyClicks(dialog.Entry(), "Bob");
  EXPECT_EQ(dialog.Entry()->text(), "Bob");
  dialog.HelpButton()->click();
  EXPECT_EQ(dialogs.Output(), "message 32: No Help provided for this topic\n");
  // Help reports its message and leaves the dialog open; Cancel is what ends it.
  EXPECT_TRUE(dialog.isVisible());
  dialog.CancelButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Answers the input window that the next prompt opens: types text over the selected entry and
// presses Enter, keeping the caption it showed.
void AnswerNextPrompt(const QString& typed, QString& caption, const InputDialogWidget*& shown) {
  // A prompt blocks its caller, so this has to be called before it: the timer fires inside the
  // prompt's own event loop, when its window is the active modal one. caption and shown are
  // captured by reference and must live until the prompt returns, while typed is copied.
  QTimer::singleShot(0, [&caption, &shown, typed] {
    auto* dialog = qobject_cast<InputDialogWidget*>(QApplication::activeModalWidget());
    if (!dialog) return;
    caption = dialog->windowTitle();
    shown = dialog;
    QTest::keyClicks(dialog->Entry(), typed);
    QTest::keyClick(dialog->Entry(), Qt::Key_Return);
  });
}

TEST(InputWindow, EveryPromptOfThePortGoesThroughOneReusedWindow) {
  QtDialogs qtDialogs;
  InstallDialogs(&qtDialogs);
  QString caption;
  const InputDialogWidget* first = nullptr;
  const InputDialogWidget* second = nullptr;
  AnswerNextPrompt("12", caption, first);
  const std::optional<NumberEntry> line = PromptNumber("Go to Line Number (1 to 20)", "3");
  EXPECT_EQ(caption, "Enter Go to Line Number (1 to 20)");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->Value, 12);
  AnswerNextPrompt("x", caption, second);
  EXPECT_EQ(qtDialogs.Prompt("Developer's name", "", "Ada"), "x");
  EXPECT_EQ(caption, "Enter Developer's name");
  // Without this check two missed windows, both null, would count as the same one. The pointers
  // are only compared, never followed.
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  // qtDialogs is local to the test, so the installed pointer must not outlive it.
  InstallDialogs(nullptr);
}

TEST(MessageBoxes, ABoxAtAPointOpensWithItsCornerThere) {
  QtDialogs qtDialogs;
  QPoint corner;
  QString text;
  // BoxAt does not return until the box is answered, so the timer is set first and reads the box
  // from within its event loop.
  QTimer::singleShot(0, [&corner, &text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // The position has to be read while the box is still open; accept then ends the loop.
    corner = box->pos();
    text = box->text();
    box->accept();
  });
  EXPECT_EQ(qtDialogs.BoxAt({120, 140}, BoxKind::Information, BoxButtons::Ok, "Parenthesis"),
            BoxAnswer::Ok);
  EXPECT_EQ(text, "Parenthesis");
  EXPECT_EQ(corner, QPoint(120, 140));
}

} // namespace
