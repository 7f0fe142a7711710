// The menus as users meet them: grouped in the expected order, every command present with its
// key, accelerator letters, rebuilt captions and the marks of the two-state entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "commands/command_table.h"
#include "core/session_options.h"
#include "mainwin/main_menu.h"
#include "mainwin/menu_marks.h"
#include "mainwin/setting_commands.h"
#include "mainwin/toolbar.h"
#include "mainwin/toolbar_fixture.h"
#include "platform/dialogs.h"

namespace {

// Checks the built menu tree against the command table, the expected order and the current
// settings. Tests change a setting or run a command, build the menus again and compare captions,
// shortcuts and marks. Menu looks at one level by plain caption, while Everything flattens the
// whole tree for checks that span it. These helpers return pointers into the caller's vector, so
// it must stay alive and unchanged while they are in use.
const MenuItem* Menu(const std::vector<MenuItem>& menus, const std::string& plain) {
  for (const MenuItem& item : menus)
    if (PlainCaption(item.Caption) == plain) return &item;
  return nullptr;
}

// Walks depth first and puts each entry ahead of its own children, so the flat list follows the
// order on screen.
void Collect(const std::vector<MenuItem>& items, std::vector<const MenuItem*>& out) {
  for (const MenuItem& item : items) {
    out.push_back(&item);
    Collect(item.Items, out);
  }
}

std::vector<const MenuItem*> Everything(const std::vector<MenuItem>& menus) {
  std::vector<const MenuItem*> all;
  Collect(menus, all);
  return all;
}

// The entries of a menu as codes, "-" for a separator and ">" for a submenu.
std::vector<std::string> Shape(const MenuItem& menu) {
  std::vector<std::string> shape;
  // An entry with children shows as ">" even if it has a code too, and a submenu without children
  // would show its code instead.
  for (const MenuItem& item : menu.Items)
    shape.push_back(item.Separator ? "-" : !item.Items.empty() ? ">" : item.Code);
  return shape;
}

class MenuLayoutTest : public MainCommandTest {};

TEST_F(MenuLayoutTest, FileMenuRunsFromNewToQuitInGroups) {
  ASSERT_TRUE(Open("a.txt", "a\r\n"));
  const std::vector<MenuItem> menus = MainMenu();
  ASSERT_EQ(PlainCaption(menus.front().Caption), "File");
  // Case matters in codes: "fC" and "FC" are different commands, as are "fB" and "FB".
  const std::vector<std::string> expected = {"fC", "FC", "FE", "-",  "FB", "fB", "HB",
                                             "EC", "-",  "CP", "AP", "aE", "aW", "-",
                                             "fE", "-",  ">",  "-",  ">",  "-",  "AQ"};
  EXPECT_EQ(Shape(menus.front()), expected);
  EXPECT_EQ(menus.front().Items.back().Caption, "&Quit");
  const std::vector<std::string> order = {"File", "Edit",    "Screen", "HTML",
                                          "Code", "Options", "Window", "Help"};
  // Only the first eight entries of the bar are compared, so others may follow them. With fewer
  // than eight, at() throws and the test fails.
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(PlainCaption(menus.at(i).Caption), order[i]);
}

TEST_F(MenuLayoutTest, EveryCommandWithAMenuEntryIsThereWithItsKey) {
  const std::vector<MenuItem> menus = MainMenu();
  const std::vector<const MenuItem*> all = Everything(menus);
  for (const CommandEntry& command : kCommandTable) {
    // Commands without menu text are reached in other ways and need no entry.
    if (command.Menu.empty()) continue;
    // Takes the first entry with this code. Where two entries share a code, as the insert and
    // overwrite pair does, it is the first whose shortcut is compared.
    const auto found = std::find_if(
        all.begin(), all.end(), [&](const MenuItem* item) { return item->Code == command.Code; });
    ASSERT_NE(found, all.end()) << command.Code << " " << command.Menu;
    EXPECT_EQ((*found)->Shortcut, command.Key) << command.Code;
  }
  const MenuItem* options = Menu(menus, "Options");
  ASSERT_TRUE(options);
  EXPECT_TRUE(Menu(options->Items, "Save Options on Close"));
  EXPECT_EQ(Menu(options->Items, "Save Options on Close")->Shortcut, "Shift+Ctrl+J");
  const MenuItem* help = Menu(menus, "Help");
  ASSERT_TRUE(help);
  ASSERT_TRUE(Menu(help->Items, "Using Help"));
  EXPECT_EQ(Menu(help->Items, "Using Help")->HelpContext, 810);
  ASSERT_TRUE(Menu(help->Items, "About Quorvane"));
  EXPECT_EQ(Menu(help->Items, "About Quorvane")->Shortcut, "Ctrl+M");
}

TEST_F(MenuLayoutTest, EachMenuOfTheBarHasItsOwnAcceleratorLetter) {
  std::set<char> letters;
  const std::vector<MenuItem> menus = MainMenu();
  for (const MenuItem& menu : menus) {
    if (menu.Items.empty()) continue; // the stop-recording entry, not a menu
    const size_t at = menu.Caption.find('&');
    ASSERT_NE(at, std::string::npos) << menu.Caption;
    // The set refuses a letter it already holds, and insert then reports false. Letters are
    // compared in upper case, so "&File" and "&format" would clash.
    EXPECT_TRUE(letters.insert(static_cast<char>(std::toupper(menu.Caption[at + 1]))).second)
        << menu.Caption;
  }
  // The search moves on by two characters, so the second half of "&&" is not taken for an
  // accelerator. In "&& templates" that second ampersand stands before a blank and would otherwise
  // fail the check.
  for (const MenuItem* item : Everything(menus)) {
    // "& " would underline a blank: a literal ampersand is written "&&".
    for (size_t at = item->Caption.find('&'); at != std::string::npos;
         at = item->Caption.find('&', at + 2))
      EXPECT_NE(item->Caption[at + 1], ' ') << item->Caption;
  }
  // A single mark disappears, and a doubled one turns into one visible ampersand.
  EXPECT_EQ(PlainCaption("Lan&Guage && templates..."), "LanGuage & templates...");
}

TEST_F(MenuLayoutTest, RebuiltCaptionsShowTheirValuesAndKeepTheKeyApart) {
  // Both values are set before the menus are built, since a menu already built would not show
  // them.
  ApplyTabWidth(8);
  ApplySaveTime(15);
  const std::vector<MenuItem> menus = MainMenu();
  const MenuItem* options = Menu(menus, "Options");
  ASSERT_TRUE(options);
  // Returns a copy, or an empty item when the code is not directly in the Options menu. An empty
  // caption passes the checks that a key is absent from it, so each of those is paired with a
  // check that must find text or a shortcut.
  const auto byCode = [options](const std::string& code) {
    for (const MenuItem& item : options->Items)
      if (item.Code == code) return item;
    return MenuItem{};
  };
  // Only the end of the caption is matched, which leaves its wording free to change.
  EXPECT_NE(byCode("aB").Caption.find("8 chars)"), std::string::npos) << byCode("aB").Caption;
  EXPECT_EQ(byCode("aB").Shortcut, "Shift+Alt+B");
  EXPECT_EQ(byCode("aB").Caption.find("Shift+Alt+B"), std::string::npos);
  EXPECT_NE(byCode("CS").Caption.find("15 minutes)"), std::string::npos) << byCode("CS").Caption;
  EXPECT_EQ(byCode("CS").Caption.find("Ctrl+S"), std::string::npos);
  EXPECT_NE(byCode("CD").Caption.find(Session.SessionDate), std::string::npos);
  EXPECT_EQ(byCode("CD").Shortcut, "Ctrl+D");
}

TEST_F(MenuLayoutTest, InsertOverwriteAndTheAssistLineChoicesShowTheirState) {
  EditWindow* window = Open("a.txt", "a\r\n");
  ASSERT_TRUE(window);
  // The two entries that show the two states of the switch behind code, as the menus draw them.
  const auto pair = [](const std::string& code) {
    std::vector<MenuItem> menus = MainMenu();
    // Marks are written into the menus in place, so this has to come before the entries are copied
    // out.
    ApplyMenuMarks(menus);
    std::vector<MenuItem> found;
    // PairSide is zero for entries outside a pair, which keeps out others with the same code. The
    // matches are copied because the menus go away when the lambda returns.
    for (const MenuItem* item : Everything(menus))
      if (item->Code == code && item->PairSide != 0) found.push_back(*item);
    return found;
  };
  std::vector<MenuItem> modes = pair("IN");
  // Stops unless both sides are there, as the lines below index them directly.
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(PlainCaption(modes[0].Caption), "Insert mode");
  EXPECT_TRUE(modes[0].Checked);
  EXPECT_FALSE(modes[0].Enabled) << "the state in force is checked and cannot be picked again";
  EXPECT_FALSE(modes[1].Checked);
  EXPECT_TRUE(modes[1].Enabled);
  Run("IN");
  // The earlier copies do not follow the command, so the pair is fetched again.
  modes = pair("IN");
  EXPECT_FALSE(modes[0].Checked);
  EXPECT_TRUE(modes[1].Checked);

  std::vector<MenuItem> lines = pair("AS");
  ASSERT_EQ(lines.size(), 2u);
  // Which bar shows first is read, not assumed. The saved value still describes the state before
  // the swap, so later checks compare against its opposite. If the function bar was on, the first
  // entry starts checked, then ends unchecked and open to be picked.
  const bool functionBar = Toolbar.FunctionBar;
  EXPECT_EQ(lines[0].Checked, functionBar);
  EXPECT_EQ(lines[1].Checked, !functionBar);
  SwapAssistBars();
  lines = pair("AS");
  EXPECT_EQ(lines[0].Checked, !functionBar);
  EXPECT_EQ(lines[0].Enabled, functionBar);
}

TEST_F(MenuLayoutTest, StopRecordingShowsOnlyWhileATemplateIsRecorded) {
  const std::vector<MenuItem> menus = MainMenu();
  const MenuItem* stop = Menu(menus, "StopMacroRecording");
  // The entry is part of the bar even when nothing is being recorded, and only its Visible flag is
  // off.
  ASSERT_TRUE(stop);
  EXPECT_FALSE(stop->Visible);
  EXPECT_EQ(stop->Code, "AM");
}

// "Enter " is put in front unless the text already starts with that word in upper or lower case.
// "Entering" begins with the same letters but is a different word, so it still gets the prefix.
TEST(InputCaption, AskingToEnterIsNotSaidTwice) {
  EXPECT_EQ(InputCaption("Developer's name"), "Enter Developer's name");
  EXPECT_EQ(InputCaption("Enter date (currently 01/02/2026)"), "Enter date (currently 01/02/2026)");
  EXPECT_EQ(InputCaption("enter a name"), "enter a name");
  EXPECT_EQ(InputCaption("Entering"), "Enter Entering");
}

} // namespace
