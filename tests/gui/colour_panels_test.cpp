// The palette and RGB panels as real windows over the main frame: a pick on the grid and Apply
// recolour the edit window, and the RGB panel's spin arrows and Save put a code on the clipboard.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "core/session_options.h"
#include "editor/edit_window.h"
#include "gui/shown_window.h"
#include "mainwin/main_menu.h"
#include "mainwin/session_start.h"
#include "platform/clipboard.h"
#include "qt/main_frame.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Runs a session with a main frame and one open text file, then opens the colour panels by menu
// code. Panel finds a panel by its object name, Part finds a control inside it, and Click presses
// the control and syncs the frame so that the result can be read at once. The frame is destroyed
// before the session ends.
class ColourPanelsOnScreen : public testing::Test {
protected:
  void SetUp() override {
    scratch.CopyLookupTables();
    StartSession((scratch.Path / "quorvane").string());
    Session.BrowserCommand = "/bin/sh **";
    frame = std::make_unique<MainFrame>();
    ASSERT_TRUE(ShowWindow(*frame));
    // The palette test recolours Session.ActiveEdit, so a file has to be open.
    ASSERT_TRUE(frame->OpenFile(scratch.Write("a.txt", "alpha\r\n")));
  }
  void TearDown() override {
    frame.reset();
    EndSession();
  }
  // The panel's window, once shown.
  QWidget* Panel(const char* name) const {
    QWidget* panel = frame->findChild<QWidget*>(QString::fromLatin1(name));
    // A hidden panel counts as absent, so the same call checks both that a panel opened and that
    // it closed.
    return panel && panel->isVisible() ? panel : nullptr;
  }
  template <class T> T* Part(QWidget* panel, const char* name) const {
    return panel->findChild<T*>(QString::fromLatin1(name));
  }
  void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    ASSERT_TRUE(widget);
    QTest::mouseClick(widget, button);
    // The click changes state that the frame shows only after Sync.
    frame->Sync();
    QApplication::processEvents();
  }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  std::unique_ptr<MainFrame> frame;
};

TEST_F(ColourPanelsOnScreen, AGridPickAndApplyRecolourTheEditWindow) {
  RunMenuCode("cW");
  frame->Sync();
  QWidget* panel = Panel("pnlColour");
  ASSERT_TRUE(panel) << "the palette panel is a window of its own";
  auto* grid = Part<QListWidget>(panel, "ColorGrid1");
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->count(), 16);
  // A click on the blue row picks the foreground.
  grid->scrollToItem(grid->item(12));
  // The click goes to a position in the viewport, so row 12 had to be scrolled into view before
  // its rectangle was taken.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualItemRect(grid->item(12)).center());
  frame->Sync();
  // The answer is queued beforehand because Apply asks its question while the click is still being
  // handled. "no" declines the saving, yet the colour is applied all the same.
  dialogs.Answer("no");
  Click(Part<QAbstractButton>(panel, "cmdOAApply"));
  // The foreground is in the high four bits of the attribute, so the shift gives the picked row
  // number, 12.
  EXPECT_EQ(Session.ActiveEdit->File.TextAttr >> 4, 12) << dialogs.Output();
  EXPECT_NE(dialogs.Output().find("question: Select YES to save this setting"), std::string::npos);
  Click(Part<QAbstractButton>(panel, "cmdOCClose"));
  EXPECT_FALSE(Panel("pnlColour"));
}

TEST_F(ColourPanelsOnScreen, RgbSpinArrowsAndSaveGiveTheCode) {
  RunMenuCode("HH");
  frame->Sync();
  QWidget* panel = Panel("pnlColSel");
  ASSERT_TRUE(panel);
  auto* red = Part<QLineEdit>(panel, "txtFGRed");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->text(), "FF");
  auto* spin = Part<QSpinBox>(panel, "spnFGRed");
  ASSERT_TRUE(spin);
  // stepUp changes the value without a mouse event, and Sync then carries it to the text field.
  spin->stepUp();
  frame->Sync();
  QApplication::processEvents();
  EXPECT_EQ(red->text(), "00") << "up from 255 wraps to 0";
  Click(Part<QAbstractButton>(panel, "cmdSaveRGB"));
  // The code is red, green, blue in hex: red has just wrapped from FF to 00, which leaves green FF
  // and blue 00.
  EXPECT_EQ(TheClipboard().Text().value_or(""), "#00FF00");
  // The name follows the colour: "lime" is the web name of #00FF00.
  EXPECT_EQ(Part<QLineEdit>(panel, "txtFGName")->text(), "lime");
  auto* toolbarButton = frame->findChild<QAbstractButton*>(QStringLiteral("cmdHHRGB"));
  ASSERT_TRUE(toolbarButton);
  EXPECT_TRUE(toolbarButton->isChecked()) << "the toolbar button stays down while the panel shows";
  Click(Part<QAbstractButton>(panel, "cmdCloseRGB"));
  EXPECT_FALSE(Panel("pnlColSel"));
  EXPECT_FALSE(toolbarButton->isChecked()) << "closing the panel releases it";
}

} // namespace
