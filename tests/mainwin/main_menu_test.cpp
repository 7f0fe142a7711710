// The menus as data: what shows before and after the first file, check marks and file entries.
#include <gtest/gtest.h>

#include "mainwin/close_edit_window.h"
#include "mainwin/main_menu.h"
#include "mainwin/session_fixture.h"

namespace {

// Builds the menus with MainMenu() and inspects them as plain data, changing the session between
// builds. Each result is a snapshot, so the tests build again after opening a file, running a
// command or picking an entry. Find matches a caption with or without its accelerator marks,
// searches one level only, and returns a pointer into the vector it was given. Such a pointer is
// no longer valid once that vector is assigned anew.
const MenuItem* Find(const std::vector<MenuItem>& items, const std::string& caption) {
  for (const MenuItem& item : items)
    if (PlainCaption(item.Caption) == caption || item.Caption == caption) return &item;
  return nullptr;
}

class MainMenuTest : public SessionTest {};

TEST_F(MainMenuTest, OnlyFileAndHelpShowUntilAFileIsOpen) {
  MainWindow.MenuStage = HiddenMenuStage::Ready;
  std::vector<MenuItem> menus = MainMenu();
  // Stops on a missing menu, as the lines below use the results without a null check.
  ASSERT_TRUE(Find(menus, "File") && Find(menus, "Edit") && Find(menus, "Help"));
  EXPECT_FALSE(Find(menus, "Edit")->Visible);
  EXPECT_TRUE(Find(menus, "Help")->Visible);
  EXPECT_FALSE(Find(Find(menus, "File")->Items, "Save")->Visible);
  EXPECT_TRUE(Find(Find(menus, "File")->Items, "Open...")->Visible);

  EditWindow* window = Open(Write("a.txt", "a\r\n"));
  menus = MainMenu();
  EXPECT_TRUE(Find(menus, "Edit")->Visible);
  EXPECT_TRUE(Find(Find(menus, "File")->Items, "Save")->Visible);
  const MenuItem* session = Find(Find(menus, "File")->Items, "&Files this session ...");
  ASSERT_TRUE(session);
  EXPECT_EQ(session->Items.at(0).Caption, "&1 : " + Home() + "a.txt");

  // This was the only open window, so the menus go back to their state before the first file.
  CloseEditWindow(*window);
  menus = MainMenu();
  EXPECT_FALSE(Find(menus, "Edit")->Visible);
}

TEST_F(MainMenuTest, ToggleItemsCarryTheirMarks) {
  std::vector<MenuItem> menus = MainMenu();
  const MenuItem* toolbar = Find(Find(menus, "Window")->Items, "Toolbar");
  ASSERT_TRUE(toolbar);
  const MenuItem* shown = Find(toolbar->Items, "Show/Hide ToolBar");
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->Checkable);
  EXPECT_TRUE(shown->Checked);
  EXPECT_EQ(shown->Shortcut, "Alt+H");
  // The assignment below replaces the items that shown points into, so the entry is looked up
  // again from the top.
  RunMenuCode("AH");
  menus = MainMenu();
  EXPECT_FALSE(
      Find(Find(Find(menus, "Window")->Items, "Toolbar")->Items, "Show/Hide ToolBar")->Checked);
}

TEST_F(MainMenuTest, APreviousFileThatIsGoneIsDisabledWithMessage17) {
  const std::string there = Write("there.txt", "t\r\n");
  MainWindow.PreviousFiles = {{"&1 : /gone/x.txt", "/gone/x.txt", true},
                              {"&2 : " + there, there, true}};
  // Picking a file that is gone returns false and disables its entry but does not remove it, so
  // index 0 still refers to it.
  EXPECT_FALSE(PickFileEntry("/gone/x.txt"));
  EXPECT_FALSE(MainWindow.PreviousFiles[0].Enabled);
  EXPECT_EQ(dialogs.TakeOutput(), "message 17: File no longer exists : /gone/x.txt\n");
  // The disabled state is kept in PreviousFiles and reaches the menu with the next build.
  const std::vector<MenuItem> menus = MainMenu();
  EXPECT_FALSE(Find(Find(menus, "File")->Items, "&1 : /gone/x.txt")->Enabled);
  EXPECT_TRUE(PickFileEntry(there));
  EXPECT_EQ(Session.ActiveEdit->File.FileName, there);
}

} // namespace
