// File tab labels: new, toggled between short and long, and renumbered after a close.
#include <gtest/gtest.h>

#include "mainwin/close_edit_window.h"
#include "mainwin/file_tabs.h"
#include "mainwin/session_fixture.h"
#include "mainwin/toolbar.h"

namespace {

// Opens small scratch files as edit windows and checks the row of tabs that stands for them. The
// fixture keeps the window pointers in opening order, while ToggleTabLabel and SelectTab take a
// zero-based tab index. A close does not shorten the vector, so after one its indexes no longer
// match the tabs. Label forms differ by a single blank, which several expectations depend on.
class FileTabs : public SessionTest {
protected:
  void OpenThree() {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
      windows.push_back(Open(Write(name, "x\r\n")));
  }
  std::vector<EditWindow*> windows;
};

TEST_F(FileTabs, NewTabsCarryTheirNumberAndName) {
  OpenThree();
  EXPECT_EQ(TabLabels(), (std::vector<std::string>{"1: a.txt", "2: b.txt", "3: c.txt"}));
  EXPECT_EQ(ActiveTabIndex(), 2);
}

TEST_F(FileTabs, ClosingRenumbersKeepingEachForm) {
  OpenThree();
  windows.push_back(Open(Write("d.txt", "x\r\n")));
  ToggleTabLabel(3);
  // Closing b.txt moves c.txt from 3 to 2 and rewrites its label without the blank, "2:c.txt". The
  // fourth tab was toggled short, so it becomes a bare "3". The tab before the gap keeps its
  // original "1: a.txt".
  CloseEditWindow(*windows[1]);
  EXPECT_EQ(TabLabels(), (std::vector<std::string>{"1: a.txt", "2:c.txt", "3"}));
}

TEST_F(FileTabs, ToggleSwapsShortAndLongWithoutChangingTheActiveWindow) {
  OpenThree();
  ToggleTabLabel(0);
  EXPECT_EQ(TabLabels()[0], "1");
  ToggleTabLabel(0);
  // The long form after a toggle has no blank, unlike the label of a new tab.
  EXPECT_EQ(TabLabels()[0], "1:a.txt");
  EXPECT_EQ(ActiveTabIndex(), 2);
}

TEST_F(FileTabs, TabsKeepTheirLabelsOutsideZoomed) {
  OpenThree();
  MainWindow.Arrangement = WindowArrangement::Tiled;
  ToggleTabLabel(0);
  // The blank shows that the toggle did nothing: a toggled label would read "1" or "1:a.txt".
  EXPECT_EQ(TabLabels()[0], "1: a.txt");
}

TEST_F(FileTabs, SelectingATabActivatesItsWindow) {
  OpenThree();
  SelectTab(0);
  EXPECT_EQ(Session.ActiveEdit, windows[0]);
  // Index 7 is past the three tabs, so the active window has to stay as it was.
  SelectTab(7);
  EXPECT_EQ(Session.ActiveEdit, windows[0]);
}

TEST_F(FileTabs, TheLastCloseReturnsTheHiddenMenusToReady) {
  OpenThree();
  EXPECT_EQ(MainWindow.MenuStage, HiddenMenuStage::Active);
  for (EditWindow* window : windows)
    CloseEditWindow(*window);
  EXPECT_EQ(MainWindow.MenuStage, HiddenMenuStage::Ready);
  EXPECT_TRUE(TabLabels().empty());
}

} // namespace

namespace {

TEST_F(FileTabs, TheCentrePanelFollowsTheSelectedWindowsKind) {
  windows.push_back(Open(Write("page.htm", "<p>\r\n")));
  windows.push_back(Open(Write("notes.txt", "x\r\n")));
  // The kind changes while this window is in the background, so the panel can only follow once the
  // tab is selected.
  windows[0]->WindowKind = kCentreModeHtml;
  SelectTab(1);
  EXPECT_FALSE(Toolbar.HtmlPanel);
  SelectTab(0);
  EXPECT_TRUE(Toolbar.HtmlPanel);
}

} // namespace
