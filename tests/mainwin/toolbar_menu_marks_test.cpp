// The menus' enabled states and check marks follow the block, the arrangement and the window.
#include "mainwin/main_menu.h"
#include "mainwin/menu_marks.h"
#include "mainwin/toolbar_fixture.h"

namespace {

// Menu state is checked by building the menus afresh, applying the marks and looking an entry up
// by its code. Entry searches depth first through nested items and returns the first match, or
// null when no item has the code. The tests change the session with Run and call Drawn after each
// change, so they see what the menus would show at that moment.
const MenuItem* Entry(const std::vector<MenuItem>& items, std::string_view code) {
  for (const MenuItem& item : items) {
    if (item.Code == code) return &item;
    if (const MenuItem* found = Entry(item.Items, code)) return found;
  }
  return nullptr;
}

class MenuMarksTest : public MainCommandTest {
protected:
  // The entry of code as the menus draw it now.
  MenuItem Drawn(std::string_view code) {
    std::vector<MenuItem> menus = MainMenu();
    ApplyMenuMarks(menus);
    const MenuItem* item = Entry(menus, code);
    // The found pointer leads into the local menus, so the entry is returned as a copy.
    return item ? *item : MenuItem{};
  }
};

TEST_F(MenuMarksTest, BlockEntriesAreEnabledOnlyWithABlock) {
  ASSERT_TRUE(Open("a.txt", "one\r\ntwo\r\n"));
  for (const char* code : {"CX", "CC", "cX", "cC", "cV", "cH"})
    EXPECT_FALSE(Drawn(code).Enabled) << code;
  Run("CA");
  for (const char* code : {"CX", "CC", "cX", "cC", "cV", "cH"})
    EXPECT_TRUE(Drawn(code).Enabled) << code;
  EXPECT_FALSE(Drawn("cH").Checked);
  // Hiding keeps the block, so its own entry stays enabled and can bring the block back.
  Run("cH");
  EXPECT_TRUE(Drawn("cH").Checked);
  EXPECT_TRUE(Drawn("cH").Enabled);
  EXPECT_FALSE(Drawn("CC").Enabled); // a hidden block is not copied
}

TEST_F(MenuMarksTest, OnlyTheChosenArrangementIsChecked) {
  ASSERT_TRUE(Open("a.txt", "one\r\n"));
  struct Case {
    const char* Code;
    bool Cascade, Tile, Zoom;
  };
  // Each code picks a different arrangement from the one before, so the old mark must also go out.
  for (const Case& c : {Case{"cI", false, true, false}, Case{"cA", true, false, false},
                        Case{"cM", false, false, true}}) {
    Run(c.Code);
    EXPECT_EQ(Drawn("cA").Checked, c.Cascade) << c.Code;
    EXPECT_EQ(Drawn("cI").Checked, c.Tile) << c.Code;
    EXPECT_EQ(Drawn("cM").Checked, c.Zoom) << c.Code;
  }
}

TEST_F(MenuMarksTest, ModeEntriesFollowTheActiveWindowAndTheToolbar) {
  EditWindow* first = Open("a.txt", "one\r\n");
  ASSERT_TRUE(first);
  Run("CH");
  Run("cT");
  EXPECT_TRUE(Drawn("CH").Checked);
  EXPECT_TRUE(Drawn("cT").Checked);
  // The new window becomes the active one, and the two modes set in the first window do not carry
  // over to it.
  ASSERT_TRUE(Open("b.htm", "<p>\r\n"));
  EXPECT_FALSE(Drawn("CH").Checked);
  EXPECT_FALSE(Drawn("cT").Checked);
  Run("PH");
  EXPECT_TRUE(Drawn("PH").Checked);
  EXPECT_FALSE(Drawn("PC").Checked);
  EXPECT_TRUE(Drawn("TZ").Checked);
  // This mark belongs to the toolbar and not to a window.
  Run("TZ");
  EXPECT_FALSE(Drawn("TZ").Checked);
  Run("JA");
  EXPECT_FALSE(Drawn("JA").Checked);
}

} // namespace
