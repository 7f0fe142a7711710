// The status bar panels: captions, colours and which panels tree-trim mode shows.
#include "editor/status_bar.h"
#include "render_window.h"

namespace {

using StatusTest = ViewTest;

// Changes the window's state, calls UpdateStatusBar and reads the panels it filled in. The panels
// are plain data in Window.Screen.Status, so captions, colours and visibility can be compared
// without a screen. Several tests refresh more than once, because some captions are kept from one
// refresh to the next.
TEST_F(StatusTest, InsertAndOverwritePanel) {
  Load({"x"});
  UpdateStatusBar(Window);
  // The reference is kept across the second refresh, so the checks below rely on the panel being
  // updated in place.
  const StatusPanel& panel = Window.Screen.Status.InsOvr;
  EXPECT_EQ(panel.Caption, "Insert");
  EXPECT_EQ(panel.Fg, 0);
  EXPECT_EQ(panel.Bg, 7);
  Window.InsertMode = false;
  UpdateStatusBar(Window);
  EXPECT_EQ(panel.Caption, "Overwrite");
  EXPECT_EQ(panel.Fg, 11);
  EXPECT_EQ(panel.Bg, 9);
}

TEST_F(StatusTest, TreeTrimModeSwapsThePanels) {
  Load({"x"});
  Window.File.Treed = 3;
  Window.File.TrimLevel = 2;
  Window.Screen.Status.Tree.Caption = "Treed 3";
  UpdateStatusBar(Window);
  const StatusBar& bar = Window.Screen.Status;
  EXPECT_EQ(bar.Tree.Caption, "Treed 3") << "the treeing commands own the caption";
  EXPECT_EQ(bar.Tree.Bg, 2);
  EXPECT_FALSE(bar.LineSpace.Visible);
  EXPECT_FALSE(bar.InsOvr.Visible);
  EXPECT_TRUE(bar.TreeTrim.Visible);
  Window.File.Treed = 0;
  Window.File.TrimLevel = 0;
  UpdateStatusBar(Window);
  EXPECT_TRUE(bar.InsOvr.Visible);
  EXPECT_FALSE(bar.TreeTrim.Visible);
}

TEST_F(StatusTest, AFileUntreedOnSavingNoLongerReadsTreed) {
  Load({"x"});
  Window.File.Treed = 5;
  Window.Screen.Status.Tree.Caption = "Treed 5";
  UpdateStatusBar(Window);
  EXPECT_EQ(Window.Screen.Status.Tree.Caption, "Treed 5");
  // While Treed is not zero a refresh leaves the caption as it was set. Once it is zero the
  // refresh writes "UnTreed" over the old number.
  Window.File.Treed = 0;
  UpdateStatusBar(Window);
  EXPECT_EQ(Window.Screen.Status.Tree.Caption, "UnTreed");
}

TEST_F(StatusTest, TimeoutPanelFollowsUnsavedChanges) {
  Load({"x"});
  const StatusPanel& panel = Window.Screen.Status.Timeout;
  UpdateStatusBar(Window);
  EXPECT_EQ(panel.Caption, "Saved");
  Window.File.Modified = 1;
  UpdateStatusBar(Window);
  EXPECT_EQ(panel.Caption, "Unsaved");
  // The minutes replace "Unsaved" and last for as long as the file stays modified; the refresh
  // after Modified returns to 0 brings back "Saved".
  ShowUnsavedMinutes(Window, 12);
  UpdateStatusBar(Window); // a later refresh keeps the minutes
  EXPECT_EQ(panel.Caption, "12 min");
  Window.File.Modified = 0;
  UpdateStatusBar(Window);
  EXPECT_EQ(panel.Caption, "Saved");
}

TEST_F(StatusTest, EncodingPanelNamesHowTheFileIsSaved) {
  Load({"x"});
  UpdateStatusBar(Window);
  EXPECT_EQ(Window.Screen.Status.Encoding.Caption, "UTF-8");
  // The panel follows the file's encoding at the next refresh, with no reload of the text.
  Window.File.Encoding = TextEncoding::Cp437;
  UpdateStatusBar(Window);
  EXPECT_EQ(Window.Screen.Status.Encoding.Caption, "437");
}

} // namespace
