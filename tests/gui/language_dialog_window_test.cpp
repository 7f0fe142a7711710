// The language and template dialog as the user meets it: opened with Shift+Ctrl+G over a C file,
// a template edited and saved, played with Alt+1, and a new one recorded from keystrokes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/session_options.h"
#include "editor/edit_window.h"
#include "gui/framed_file.h"
#include "mainwin/session_start.h"
#include "qt/edit_view.h"
#include "qt/form_widget.h"
#include "qt/main_frame.h"
#include "qt/qt_clipboard.h"
#include "qt/qt_dialogs.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

namespace {

// Runs step once, inside the modal loop that shows a window of kind T (the test's own code waits
// in that loop meanwhile); waiting gives up after a few seconds.
template <typename T>
void WhenShown(std::function<bool(T*)> matches, std::function<void(T*)> step) {
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, matches, step] {
    T* shown = qobject_cast<T*>(QApplication::activeModalWidget());
    if ((!shown || !matches(shown)) && ++*tries < 300) return;
    poll->stop();
    poll->deleteLater();
    if (shown && matches(shown)) step(shown);
  });
  poll->start(10);
}

class LanguageDialogInTheFrame : public testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"c.sct", "c.slf"})
      std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, scratch.Path / name);
    StartSession((scratch.Path / "quorvane").string());
    Session.BrowserCommand = "/bin/sh **";
    InstallDialogs(&qtDialogs);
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
  static void WhenDialogShown(std::function<void(FormWidget*)> step) {
    WhenShown<FormWidget>([](FormWidget* w) { return w->Model().Name == "TfrmLangDef"; },
                          std::move(step));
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
  QtDialogs qtDialogs;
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
  QString told;
  WhenShown<QMessageBox>([](QMessageBox*) { return true; },
                         [&told](QMessageBox* box) {
                           told = box->text();
                           box->button(QMessageBox::Ok)->click();
                         });
  WhenDialogShown([](FormWidget* dialog) {
    QPlainTextEdit* memo = Memo(dialog);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    Click(dialog, "cmdSaveTemp");
    Click(dialog, "OKBtn");
  });
  ASSERT_TRUE(ClickMenuBar("&StopMacroRecording"));
  EXPECT_EQ(told, "Recorded macro on clipboard ready for pasting");
  const std::string saved = ScratchFolder::Read((scratch.Path / "c.sct").string());
  EXPECT_NE(saved.find("####ab##ENc####"), std::string::npos);

  view->setFocus();
  QTest::keyClick(view, Qt::Key_Return);
  QTest::keyClick(view, Qt::Key_3, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ab", "c", "ab", "c"}));
}

} // namespace
