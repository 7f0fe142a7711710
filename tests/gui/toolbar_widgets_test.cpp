// The toolbar and assist line widgets: codes from clicks, help from right presses, floating and
// dragging; the browser started on an awkward file name through the real launcher.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "commands/command_families.h"
#include "editor/edit_window.h"
#include "gui/shown_window.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/session_start.h"
#include "mainwin/toolbar.h"
#include "platform/launcher.h"
#include "qt/assist_line_widget.h"
#include "qt/qt_launcher.h"
#include "qt/toolbar_widget.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Drives the toolbar and the assist line as separate widgets on a plain frame, without the main
// window. Clicks arrive as signals that the tests collect in codes and helps, while Run sends
// commands straight to the active edit window. The widgets mirror shared toolbar and session
// state, so a test changes that state first and then calls Refresh before looking. SetUp has to
// open an edit window, because Run dereferences the active one. The last test starts a real script
// as the browser and reads back the arguments it received.
class ToolbarWidgetTest : public testing::Test {
protected:
  void SetUp() override {
    StartSession((scratch.Path / "quorvane").string());
    MainWindow.FileNameBuffer = scratch.Write("a.txt", "one\r\n");
    ASSERT_TRUE(OpenEditWindow(true));
    ShowToolbarForFiles(true);
    frame.resize(1000, 300);
    ASSERT_TRUE(ShowWindow(frame));
  }
  void TearDown() override { EndSession(); }
  void Run(const std::string& code) { RunCommand(*Session.ActiveEdit, code); }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  QWidget frame;
  std::vector<std::string> codes;
  std::vector<int> helps;
};

TEST_F(ToolbarWidgetTest, ClicksSendCodesAndARightPressOpensHelp) {
  ToolbarWidget toolbar(&frame);
  QObject::connect(&toolbar, &ToolbarWidget::CodeClicked,
                   [this](const std::string& code) { codes.push_back(code); });
  QObject::connect(&toolbar, &ToolbarWidget::HelpRequested,
                   [this](int number) { helps.push_back(number); });
  QTest::mouseClick(toolbar.Control("spdfCNew"), Qt::LeftButton);
  QTest::mouseClick(toolbar.Control("chkTZTBarZoomToggle"), Qt::LeftButton);
  QTest::mousePress(toolbar.Control("spdfCNew"), Qt::RightButton);
  // The right press on spdfCNew adds a help number but no code, so two codes remain from the two
  // left clicks.
  EXPECT_EQ(codes, (std::vector<std::string>{"fC", "TZ"}));
  EXPECT_EQ(helps, std::vector<int>{105});
  // The developer button's hint promises a delete on the right button.
  Toolbar.HtmlPanel = false;
  // HtmlPanel was changed directly in the shared state, so the widget has to be told to read it
  // again.
  toolbar.Refresh();
  QTest::mousePress(toolbar.Control("cmdiAiDAddDev"), Qt::RightButton);
  // On this button a right press sends a code of its own.
  EXPECT_EQ(codes.back(), "iD");
}

TEST_F(ToolbarWidgetTest, TheModelPlacesTheSectionsAndTheBoxes) {
  ToolbarWidget toolbar(&frame);
  // A child created under a parent already on screen stays hidden until it is shown, so the
  // toolbar must have shown itself.
  EXPECT_TRUE(toolbar.isVisible());
  EXPECT_TRUE(toolbar.Control("spdHIRestruct")->isVisible());
  EXPECT_FALSE(toolbar.Control("spdCQParSpan")->isVisible());
  auto* flat = qobject_cast<QToolButton*>(toolbar.Control("spdFDTree"));
  ASSERT_TRUE(flat);
  EXPECT_TRUE(flat->autoRaise());
  auto* trim = qobject_cast<QToolButton*>(toolbar.Control("spdATTreeTrim"));
  EXPECT_FALSE(trim->isChecked());
  // Set directly, without a command: the button's check mark can then come only from reading the
  // state in Refresh.
  Session.ActiveEdit->File.TrimLevel = 1;
  Run("TZ");
  Run("aO");
  Run("AF");
  // One Refresh after three codes must bring over the zoom box, the centre panel and the floating
  // together.
  toolbar.Refresh();
  EXPECT_TRUE(trim->isChecked());
  EXPECT_FALSE(flat->autoRaise());
  EXPECT_FALSE(qobject_cast<QCheckBox*>(toolbar.Control("chkTZTBarZoomToggle"))->isChecked());
  EXPECT_TRUE(toolbar.Control("spdCQParSpan")->isVisible());
  EXPECT_FALSE(toolbar.isVisible());
  EXPECT_TRUE(toolbar.FloatPanel()->isVisible());
  EXPECT_TRUE(toolbar.FloatPanel()->isAncestorOf(toolbar.Control("spdfCNew")));
  EXPECT_EQ(qobject_cast<QPushButton*>(toolbar.Control("cmdAFAFFloatTool"))->text(), "Fix Toolbar");
  // The same code docks the toolbar again, and the controls move back from the floating panel to
  // the toolbar.
  Run("AF");
  toolbar.Refresh();
  EXPECT_TRUE(toolbar.isAncestorOf(toolbar.Control("spdfCNew")));
}

TEST_F(ToolbarWidgetTest, TheFloatingPanelFollowsTheMouse) {
  ToolbarWidget toolbar(&frame);
  Run("AF");
  toolbar.Refresh();
  QFrame* panel = toolbar.FloatPanel();
  const QPoint start = panel->pos();
  QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
  // A move event has no button of its own, so NoButton comes first and the held left button
  // follows. The pointer goes from (5, 5) to (25, 15), which must shift the panel by (20, 10).
  QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), panel->mapToGlobal(QPointF(25, 15)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(panel, &move);
  EXPECT_EQ(panel->pos(), start + QPoint(20, 10));
  // The new place is also kept in the shared state, not just in the widget.
  EXPECT_EQ(Toolbar.FloatPlace, (PanelPlace{start.x() + 20, start.y() + 10}));
}

TEST_F(ToolbarWidgetTest, AssistButtonsSendTheKeyOrItsShiftVariant) {
  Run("aH");
  // Built after the code has run, so the constructor itself must pick up the current state.
  AssistLineWidget assist(&frame);
  QObject::connect(&assist, &AssistLineWidget::CodeClicked,
                   [this](const std::string& code) { codes.push_back(code); });
  EXPECT_TRUE(assist.isVisible());
  EXPECT_TRUE(assist.Button("cmdAlt3")->isVisible());
  QTest::mouseClick(assist.Button("cmdAlt3"), Qt::LeftButton);
  QTest::mouseClick(assist.Button("cmdAlt3"), Qt::RightButton);
  Run("AS");
  assist.Refresh(-1);
  EXPECT_TRUE(assist.Button("cmdFBfB")->isVisible());
  QTest::mouseClick(assist.Button("cmdFBfB"), Qt::LeftButton);
  QTest::mouseClick(assist.Button("cmdFBfB"), Qt::RightButton);
  QTest::mouseClick(assist.Button("spdASaHFkeys"), Qt::RightButton);
  QTest::mouseClick(assist.Button("spdASaHFkeys"), Qt::LeftButton);
  // Six clicks give five codes: one of the two clicks on spdASaHFkeys sends none.
  EXPECT_EQ(codes, (std::vector<std::string>{"BD", "bD", "FB", "fB", "AS"}));
}

TEST_F(ToolbarWidgetTest, TheBrowserGetsTheFileNameAsOneArgumentAndNoShell) {
  const std::string log = (scratch.Path / "args.log").string();
  // The script writes one argument per line to a temporary name and then renames it, so the log is
  // complete as soon as it exists.
  const std::string browser =
      scratch.Write("browser", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                   log + ".tmp'\nmv '" + log + ".tmp' '" + log + "'\n");
  std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
  Session.BrowserCommand = browser + " -a **";
  // A shell reading this name would run the touch command and leave a file called pwned behind.
  MainWindow.FileNameBuffer = scratch.Write("my page 'q' \"x\"; $(touch pwned).htm", "<p>\r\n");
  ASSERT_TRUE(OpenEditWindow(true));
  Session.ActiveEdit->WindowKind = kWindowKindHtml;
  QtLauncher launcher;
  InstallLauncher(&launcher);
  Run("hB");
  // The launcher is a local object, so it is uninstalled before it goes out of scope.
  InstallLauncher(nullptr);
  // Waits at most 200 times 50 ms, that is 10 seconds, for the script to finish.
  for (int i = 0; i < 200 && !std::filesystem::exists(log); ++i)
    QTest::qWait(50);
  std::ifstream in(log);
  std::vector<std::string> args;
  for (std::string line; std::getline(in, line);)
    args.push_back(line);
  EXPECT_EQ(args, (std::vector<std::string>{"-a", Session.ActiveEdit->File.FileName}));
  EXPECT_FALSE(std::filesystem::exists(scratch.Path / "pwned"));
  // A shell could have run in the current folder as well as in the scratch folder, so both are
  // searched.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

} // namespace
