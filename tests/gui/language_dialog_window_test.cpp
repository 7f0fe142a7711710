// The language and template dialog as the user meets it: opened with Shift+Ctrl+G over a C file,
// a template edited and saved, played with Alt+1, and a new one recorded from keystrokes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/session_options.h"
#include "editor/edit_window.h"
#include "gui/framed_file.h"
#include "mainwin/language_dialog.h"
#include "mainwin/session_start.h"
#include "platform/headless_dialogs.h"
#include "qt/edit_view.h"
#include "qt/form_widget.h"
#include "qt/main_frame.h"
#include "qt/qt_clipboard.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kPollMs = 10;
constexpr int kPollsMax = 1000; // ten seconds

// Boxes and questions go to a stream, answered from a queue as in batch mode, so that none can
// wait for a click; a form shown modally runs in the windows' event loop as the windowed editor
// runs it.
class WindowedFormDialogs : public HeadlessDialogs {
public:
  using HeadlessDialogs::HeadlessDialogs;
  void RunModal(Form& form) override {
    if (!form.View) {
      form.Close();
      return;
    }
    while (form.Visible && form.Modal)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
};

// Runs step once, inside the modal loop that shows the language dialog (the test's own code waits
// in that loop meanwhile). A dialog that never shows fails the test; one that stays after the
// step is closed, so that the test never waits for ever.
void WhenDialogShown(std::function<void(FormWidget*)> step) {
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, step] {
    auto* shown = qobject_cast<FormWidget*>(QApplication::activeModalWidget());
    const bool ours = shown && shown->Model().Name == "TfrmLangDef";
    if (!ours && ++*tries < kPollsMax) return;
    poll->stop();
    poll->deleteLater();
    if (ours)
      step(shown);
    else
      ADD_FAILURE() << "the language dialog did not show";
    LanguageDialogWindow().Hide();
  });
  poll->start(kPollMs);
}

class LanguageDialogInTheFrame : public testing::Test {
protected:
  void SetUp() override {
    // The C definition and templates, and the tables every installation has.
    for (const char* name : {"c.sct", "c.slf", "Colours.shc", "htmchars.ssc"})
      std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, scratch.Path / name);
    // The real dialogs would stop at a warning about a missing lookup table.
    scratch.CopyLookupTables();
    StartSession((scratch.Path / "quorvane").string());
    Session.BrowserCommand = "/bin/sh **";
    InstallDialogs(&dialogs);
    InstallClipboard(&clipboard);
    frame = std::make_unique<MainFrame>();
    view = OpenFramed(*frame, scratch.Write("a.c", "\r\n"));
    ASSERT_TRUE(view);
  }
  void TearDown() override {
    frame.reset();
    InstallClipboard(nullptr);
    InstallDialogs(nullptr);
    EndSession();
  }

  // Shift+Ctrl+G opens the dialog; step acts in it while it is shown.
  void InDialog(std::function<void(FormWidget*)> step) {
    WhenDialogShown(std::move(step));
    QTest::keyClick(view, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
  }
  static void Click(FormWidget* dialog, const char* name) {
    QTest::mouseClick(dialog->Part(name), Qt::LeftButton);
    QApplication::processEvents();
  }
  static void PickRow(FormWidget* dialog, const char* list, int row) {
    auto* widget = qobject_cast<QListWidget*>(dialog->Part(list));
    ASSERT_TRUE(widget);
    const QRect place = widget->visualItemRect(widget->item(row));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, place.center());
    QApplication::processEvents();
  }
  static QPlainTextEdit* Memo(FormWidget* dialog) {
    return qobject_cast<QPlainTextEdit*>(dialog->Part("memMacro"));
  }
  // Clicks the main menu's item of this caption in the menu bar; false when it is not shown.
  bool ClickMenuBar(const QString& caption) const {
    QMenuBar* bar = frame->menuBar();
    for (QAction* item : bar->actions()) {
      if (item->text() != caption || !item->isVisible()) continue;
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
      QApplication::processEvents();
      return true;
    }
    return false;
  }
  // The file's lines; the blank that ends a line typed after Enter is no concern here.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = TextsOf(Session.ActiveEdit->File);
    for (std::string& line : lines)
      line.erase(line.find_last_not_of(' ') + 1);
    return lines;
  }

  ScratchFolder scratch;
  std::ostringstream shown;
  WindowedFormDialogs dialogs{shown};
  QtClipboard clipboard;
  std::unique_ptr<MainFrame> frame;
  EditView* view = nullptr;
};

TEST_F(LanguageDialogInTheFrame, ATemplateEditedAndSavedPlaysWithAlt1) {
  QString caption;
  InDialog([&caption](FormWidget* dialog) {
    caption = dialog->windowTitle();
    QPlainTextEdit* memo = Memo(dialog);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(memo, "Hi##ENthere");
    Click(dialog, "cmdSaveTemp");
    Click(dialog, "OKBtn");
  });
  EXPECT_EQ(caption, "    Language and coding template definitions for files *.c");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "OK closed the dialog";
  const std::string saved = ScratchFolder::Read((scratch.Path / "c.sct").string());
  EXPECT_NE(saved.find("####Hi##ENthere####"), std::string::npos);

  view->setFocus();
  QTest::keyClick(view, Qt::Key_1, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Hi", "there"}));
}

TEST_F(LanguageDialogInTheFrame, ATemplateRecordedFromKeystrokesIsPastedSavedAndPlayed) {
  InDialog([](FormWidget* dialog) {
    PickRow(dialog, "lstTemplate1", 2);
    Click(dialog, "cmdRecord");
  });
  view->setFocus();
  QTest::keyClicks(view, "ab");
  QTest::keyClick(view, Qt::Key_Return);
  QTest::keyClicks(view, "c");
  QApplication::processEvents();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ab", "c"}));

  // Ending the recording opens the dialog again on the slot, with the keys on the clipboard.
  WhenDialogShown([](FormWidget* dialog) {
    QPlainTextEdit* memo = Memo(dialog);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    Click(dialog, "cmdSaveTemp");
    Click(dialog, "OKBtn");
  });
  ASSERT_TRUE(ClickMenuBar("&StopMacroRecording"));
  EXPECT_EQ(shown.str(), "message: Recorded macro on clipboard ready for pasting\n");
  const std::string saved = ScratchFolder::Read((scratch.Path / "c.sct").string());
  EXPECT_NE(saved.find("####ab##ENc####"), std::string::npos);

  view->setFocus();
  QTest::keyClick(view, Qt::Key_Return);
  QTest::keyClick(view, Qt::Key_3, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ab", "c", "ab", "c"}));
}

} // namespace
