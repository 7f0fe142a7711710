// The HTML report and the script dialog in the windowed editor: the report opens as a window of
// its own, and the dialog's buttons extract a page's script into the preview and the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "gui/shown_window.h"
#include "mainwin/file_tabs.h"
#include "mainwin/main_menu.h"
#include "mainwin/main_window_state.h"
#include "mainwin/session_start.h"
#include "platform/clipboard.h"
#include "qt/form_widget.h"
#include "qt/main_frame.h"
#include "qt/qt_clipboard.h"
#include "qt/qt_dialogs.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Runs one page through two menu commands in a real main frame: the first adds a report window,
// the second opens a modal dialog that is operated from a timer. The page is handed over as a
// command-line file, so the frame opens it by itself and the test waits for the subwindow.
// Questions normally go to the captured dialogs, which are swapped for the Qt ones only around the
// modal run.
class HtmlReportScriptWindow : public testing::Test {
protected:
  void SetUp() override {
    // The definition files have to be in the session's folder before StartSession runs. copy_file
    // throws if a source is missing, which fails the test here.
    for (const char* name :
         {"def.slf", "def.sct", "htm.slf", "htm.sct", "htm.srf", "html.sdf", "js.slf", "js.sct"})
      std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, scratch.Path / name);
    StartSession((scratch.Path / "quorvane").string());
    InstallClipboard(&clipboard);
  }
  void TearDown() override {
    // Uninstalled before the clipboard member is destroyed, so no pointer to it stays behind.
    InstallClipboard(nullptr);
    EndSession();
  }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  QtClipboard clipboard;
};

TEST_F(HtmlReportScriptWindow, ReportsAPageAndExtractsItsScript) {
  const std::string page = scratch.Write("page.html", "<html><body onload=\"start()\">\r\n"
                                                      "<script language=\"JavaScript\">\r\n"
                                                      "function start() { if (ready) go(); }\r\n"
                                                      "</script>\r\n"
                                                      "<a href=\"next.html\">next</a>\r\n"
                                                      "</body></html>\r\n");
  // Set before the frame is constructed, since the frame takes its files from here.
  MainWindow.CommandLineFiles = {page};
  auto* frame = new MainFrame;
  ASSERT_TRUE(ShowWindow(*frame));
  QMdiArea* area = frame->Area();
  ASSERT_TRUE(QTest::qWaitFor([&] { return area->subWindowList().size() == 1; }, 5000));

  // The report comes up as a second window, named after the page, and is the active one.
  RunMenuCode("HR");
  ASSERT_TRUE(QTest::qWaitFor([&] { return area->subWindowList().size() == 2; }, 5000))
      << dialogs.Output();
  ASSERT_NE(Session.ActiveEdit, nullptr);
  EXPECT_EQ(Session.ActiveEdit->File.FileName, (scratch.Path / "page.doc").string());
  EXPECT_EQ(TextOf(FirstLine(Session.ActiveEdit->File)),
            "HTML error and statistics report of page.html");
  QApplication::processEvents();
  ASSERT_NE(area->activeSubWindow(), nullptr);
  EXPECT_TRUE(area->activeSubWindow()->windowTitle().contains("page.doc"));

  // Back on the page, the script dialog runs modally; its buttons extract the code and copy it.
  SelectTab(0);
  QApplication::processEvents();
  auto* script = frame->findChild<FormWidget*>("TfrmScript");
  ASSERT_NE(script, nullptr);
  QString preview;
  bool clicked = false;
  // RunMenuCode("HJ") does not return while the dialog is open, so the clicks are queued
  // beforehand and run inside the dialog's event loop. If the dialog never shows, the model is
  // closed and clicked stays false, giving a failed assertion.
  QTimer::singleShot(0, [&] {
    if (!QTest::qWaitFor([&] { return script->isVisible(); }, 3000)) return script->Model().Close();
    QTest::mouseClick(script->Part("cmdRestruct"), Qt::LeftButton);
    QApplication::processEvents();
    // Read while the dialog is still up, before the second button copies the code and the dialog
    // goes away.
    preview = qobject_cast<QPlainTextEdit*>(script->Part("memScript"))->toPlainText();
    QTest::mouseClick(script->Part("cmdClipSave"), Qt::LeftButton);
    clicked = true;
  });
  QtDialogs qtDialogs(frame);
  InstallDialogs(&qtDialogs);
  RunMenuCode("HJ");
  // The captured dialogs return before qtDialogs goes out of scope, and they answer whatever
  // closing the frame asks.
  InstallDialogs(&dialogs.Dialogs());
  ASSERT_TRUE(clicked);
  EXPECT_FALSE(script->isVisible());
  // The preview holds reformatted code, not the page's own text: "start()" has gained a blank
  // before its parentheses, and the if statement a "//then" remark.
  EXPECT_TRUE(preview.contains("function start ()")) << preview.toStdString();
  EXPECT_TRUE(preview.contains("  //then")) << preview.toStdString();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), preview.toStdString());

  dialogs.Answer("no");
  EXPECT_TRUE(frame->close());
  delete frame;
}

} // namespace
