// The toolbar and assist line: fixed and floating, shown and hidden, bars and centre panel.
#include "toolbar_fixture.h"

#include "mainwin/toolbar.h"

namespace {

// Toolbar commands are run by code and checked in the shared Toolbar state: which panels show,
// where the sections sit, and what the captions and marks say. SetUp opens a file and then shows
// the toolbar, because it stays hidden while no file is open. Since most codes are toggles, the
// result of a step depends on the steps before it, and the order within a test matters. The
// centre-panel tests call the follow functions themselves to stand for a change of window.
class ToolbarTest : public MainCommandTest {
protected:
  void SetUp() override {
    MainCommandTest::SetUp();
    ASSERT_TRUE(Open("a.txt", "one\r\n"));
    ShowToolbarForFiles(true);
  }
};

TEST(ToolbarControlsTest, CodesComeFromTheNames) {
  // A name has a three-letter prefix, then two letters for the left button and two for the right.
  // "cmdFBfB" gives "FB" and "fB"; "cmdAB" has nothing left for the right button and gives an
  // empty code.
  struct Case {
    const char* Name;
    bool Right;
    const char* Code;
  };
  for (const Case& c : {Case{"spdHIRestruct", false, "HI"}, Case{"cmdFBfB", false, "FB"},
                        Case{"cmdFBfB", true, "fB"}, Case{"cmdiAiDAddDev", true, "iD"},
                        Case{"spd", false, ""}, Case{"cmdAB", true, ""}})
    EXPECT_EQ(ControlCode(c.Name, c.Right), c.Code) << c.Name;
  // Every toolbar control's listed code is the one its name carries.
  for (auto section : {LeftSectionControls(), HtmlPanelControls(), CodePanelControls(),
                       RightSectionControls(), FunctionBarControls()})
    for (const ToolbarControl& control : section) {
      // Controls listed without a code are passed over, as their names need not carry one.
      if (!control.Code.empty()) {
        EXPECT_EQ(ControlCode(control.Name, false), control.Code);
      }
    }
  EXPECT_EQ(FlatSpeedButtons().size(), 27u);
}

TEST(ToolbarStartTest, HiddenUntilAFileIsOpen) {
  // The state is global and this test has no fixture, so it is reset by hand.
  Toolbar = ToolbarState{};
  ShowToolbarForFiles(false);
  EXPECT_FALSE(Toolbar.ToolbarPanelShown);
  EXPECT_FALSE(Toolbar.AssistShown);
  ShowToolbarForFiles(true);
  EXPECT_TRUE(Toolbar.ToolbarPanelShown);
  EXPECT_FALSE(Toolbar.FloatPanelShown);
  ShowToolbarForFiles(false);
  EXPECT_FALSE(Toolbar.ToolbarPanelShown);
}

TEST_F(ToolbarTest, FloatingMovesTheSectionsAndFixingBringsThemBack) {
  Run("AF");
  EXPECT_TRUE(Toolbar.Floating);
  EXPECT_TRUE(Toolbar.FloatPanelShown);
  EXPECT_FALSE(Toolbar.ToolbarPanelShown);
  EXPECT_EQ(Toolbar.FloatButtonCaption, "Fix Toolbar");
  EXPECT_EQ(Toolbar.Left, (PanelPlace{1, 1}));
  EXPECT_EQ(Toolbar.Centre, (PanelPlace{158, 1}));
  // Floating puts the right section on a second row, at 28; fixed, all three share the row at 0.
  EXPECT_EQ(Toolbar.Right, (PanelPlace{46, 28}));
  Run("AF");
  EXPECT_FALSE(Toolbar.FloatPanelShown);
  EXPECT_TRUE(Toolbar.ToolbarPanelShown);
  EXPECT_EQ(Toolbar.FloatButtonCaption, "Float Toolbar");
  EXPECT_EQ(Toolbar.Left, (PanelPlace{0, 0}));
  EXPECT_EQ(Toolbar.Centre, (PanelPlace{156, 0}));
  EXPECT_EQ(Toolbar.Right, (PanelPlace{361, 0}));
}

TEST_F(ToolbarTest, FloatingAHiddenToolbarShowsItFloating) {
  Run("AH");
  EXPECT_FALSE(Toolbar.ToolbarPanelShown);
  EXPECT_EQ(Toolbar.ToolbarButtonCaption, "Show Toolbar");
  // Floating a hidden toolbar also switches it on, so one code is enough to see it again.
  Run("AF");
  EXPECT_TRUE(Toolbar.ToolbarOn);
  EXPECT_TRUE(Toolbar.FloatPanelShown);
  EXPECT_EQ(Toolbar.ToolbarButtonCaption, "Hide Toolbar");
}

TEST_F(ToolbarTest, HidingHidesBothPanels) {
  for (const char* code : {"AH", "fJ"}) {
    // Each pass floats, hides, shows and fixes again, so the second code starts from the same
    // state as the first.
    Run("AF");
    Run(code);
    EXPECT_FALSE(Toolbar.FloatPanelShown) << code;
    EXPECT_FALSE(Toolbar.ToolbarPanelShown) << code;
    Run(code);
    // Showing brings back the floating panel, so hiding must have kept the floating state.
    EXPECT_TRUE(Toolbar.FloatPanelShown) << code;
    Run("AF");
    EXPECT_TRUE(Toolbar.ToolbarPanelShown) << code;
  }
}

TEST_F(ToolbarTest, AssistLineSitsUnderTheFixedToolbarElseAtTheTop) {
  Run("aH");
  EXPECT_TRUE(Toolbar.AssistShown);
  EXPECT_EQ(Toolbar.AssistTop, kToolbarHeight);
  EXPECT_EQ(Toolbar.AssistButtonCaption, "Hide Assist");
  // With the toolbar floating, nothing is docked above the assist line, so it moves up.
  Run("AF");
  EXPECT_EQ(Toolbar.AssistTop, 1);
  Run("AF");
  // Fixed but hidden, the toolbar takes no room either, and the line stays at 1.
  Run("AH");
  EXPECT_EQ(Toolbar.AssistTop, 1);
  Run("aH");
  EXPECT_FALSE(Toolbar.AssistShown);
  EXPECT_EQ(Toolbar.AssistButtonCaption, "Show Assist");
}

TEST_F(ToolbarTest, AssistBarsSwapWithTheirMenuEntries) {
  // The Alt bar is the starting one. The entry of the bar in use is checked and disabled, leaving
  // the other as the one to choose.
  EXPECT_FALSE(Toolbar.FunctionBar);
  EXPECT_TRUE(AltLineChecked());
  EXPECT_FALSE(AltLineEnabled());
  EXPECT_TRUE(FunctionLineEnabled());
  for (const char* code : {"AS", "FJ"}) {
    Run(code);
    EXPECT_EQ(Toolbar.FunctionBar, std::string(code) == "AS") << code;
  }
  Run("AS");
  EXPECT_TRUE(FunctionLineChecked());
  EXPECT_FALSE(FunctionLineEnabled());
  EXPECT_TRUE(AltLineEnabled());
  EXPECT_FALSE(AltLineChecked());
}

TEST_F(ToolbarTest, CentreModeFollowsTheWindow) {
  EditWindow& plain = *Session.ActiveEdit;
  EditWindow& page = *Open("p.htm", "<p>\r\n");
  // The kind has to be set before the first follow call, because that call settles the window's
  // mode.
  page.WindowKind = kWindowKindHtml;
  // AutoSelect: a window's first activation takes its kind.
  FollowCentreMode(page);
  EXPECT_TRUE(Toolbar.HtmlPanel);
  EXPECT_TRUE(Toolbar.HtmlModeChecked);
  FollowCentreMode(plain);
  EXPECT_FALSE(Toolbar.HtmlPanel);
  EXPECT_FALSE(Toolbar.HtmlPressed);
  EXPECT_TRUE(Toolbar.CodeModeChecked);
  // A chosen mode stays with the window.
  ActivateEditWindow(page);
  // The choice is kept for the active window, which is why the page is activated first.
  Run("PC");
  EXPECT_FALSE(Toolbar.HtmlPanel);
  FollowCentreMode(plain);
  FollowCentreMode(page);
  // The page is still of the HTML kind, but the mode chosen for it now outranks its kind.
  EXPECT_FALSE(Toolbar.HtmlPanel);
  Run("PH");
  EXPECT_TRUE(Toolbar.HtmlPanel);
  EXPECT_TRUE(Toolbar.HtmlPressed);
  // "aO" swaps the panel only.
  Run("aO");
  EXPECT_FALSE(Toolbar.HtmlPanel);
  // The mode mark and the visible panel are separate state, so they may differ after a swap.
  EXPECT_TRUE(Toolbar.HtmlModeChecked);
}

TEST_F(ToolbarTest, OnlyAChangeOfWindowMovesTheCentrePanel) {
  EditWindow& page = *Open("p.htm", "<p>\r\n");
  page.WindowKind = kWindowKindHtml;
  FollowActiveWindow(page);
  EXPECT_TRUE(Toolbar.HtmlPanel);
  Run("aO");
  // Following the same window again must leave the swapped panel alone, or a manual swap would be
  // undone at once.
  FollowActiveWindow(page);
  EXPECT_FALSE(Toolbar.HtmlPanel);
}

TEST_F(ToolbarTest, WithoutAutoSelectANewWindowShowsTheCodePanel) {
  Run("JA");
  EXPECT_FALSE(Toolbar.AutoSelect);
  EditWindow& page = *Open("p.htm", "<p>\r\n");
  // Even an HTML window gets the code panel here, since its kind is not consulted while AutoSelect
  // is off.
  page.WindowKind = kWindowKindHtml;
  FollowCentreMode(page);
  EXPECT_FALSE(Toolbar.HtmlPanel);
}

TEST_F(ToolbarTest, FlatButtonsAndHintsToggle) {
  // Flat buttons are on at the start, so the first run turns them off.
  Run("TZ");
  EXPECT_FALSE(Toolbar.FlatButtons);
  Run("TZ");
  EXPECT_TRUE(Toolbar.FlatButtons);
  Run("cN");
  EXPECT_FALSE(Toolbar.Hints);
}

} // namespace
