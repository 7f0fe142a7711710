// The options file applied at start-up and written at close.
#include <gtest/gtest.h>

#include "commands/command_families.h"
#include "mainwin/option_flags.h"
#include "mainwin/options_session.h"
#include "mainwin/session_fixture.h"
#include "mainwin/setting_commands.h"
#include "mainwin/toolbar.h"

namespace {

// Builds a file with eight heading lines, the options line at index 8, four attribute lines from
// index 10, then empty developer and browser sections, a date line without a date, and the recent
// files. Each path in recent must bring its own line break, or the closing #### would join it.
std::string OptionsText(const std::string& flags, const std::string& recent) {
  std::string text;
  for (int i = 0; i < 8; ++i)
    text += "h\r\n";
  text += flags + "##4##0##5000##\r\nh\r\n";
  for (int i = 0; i < 4; ++i)
    text += "B0B0B00BE070B0##Terminal##N9`\r\n";
  return text + "h\r\n####@ \r\n####\r\n####\r\n" + recent + "####\r\n";
}

class OptionsSession : public SessionTest {};

// The flags at positions 0, 2 and 4 are N, and the three settings checked end up off. Reading the
// flags back from the live settings must give the same string, so reading and writing have to
// agree on the position of each flag.
TEST_F(OptionsSession, FlagsNotYIssueTheirTogglesAndAreWrittenBack) {
  Write("paramsl.ssu", OptionsText("NYNYNYYYYYYYYYYY", ""));
  EXPECT_EQ(ActivateMainWindow().Status, OptionsLoad::Read);
  EXPECT_FALSE(Toolbar.ToolbarOn);
  EXPECT_FALSE(Toolbar.FlatButtons);
  EXPECT_FALSE(MainWindow.PromptBeforeAutosave);
  EXPECT_EQ(CurrentOptionFlags(), "NYNYNYYYYYYYYYYY");
  // The file has an empty folder field, for which the home folder is used.
  EXPECT_EQ(Session.DefaultFolder, Home());
  EXPECT_EQ(Session.BrowserCommand, "nil");
  // Applying the flags at start-up must not raise the question that a user's own toggle can ask.
  EXPECT_EQ(dialogs.Output(), "");
}

TEST_F(OptionsSession, TabWidthAndSaveTimeReachTheirMenuCaptions) {
  std::string text = OptionsText("YYYYYYYYYYYYYYYN", "");
  // Both strings are eight characters long, so the replacement changes the tab width and save time
  // and leaves the rest of the line alone.
  text.replace(text.find("##4##0##"), 8, "##8##5##");
  Write("paramsl.ssu", text);
  ActivateMainWindow();
  EXPECT_EQ(Session.TabWidth, 8);
  EXPECT_EQ(Session.SaveTimeMinutes, 5);
  // The number is padded on the left to three places, so 5 is preceded by two blanks.
  EXPECT_EQ(Options.SaveTimeCaption, "&Save time (=  5 minutes)                Ctrl+S");
  EXPECT_NE(Options.TabSpacingCaption.find('8'), std::string::npos);
}

TEST_F(OptionsSession, ClosingWithoutSaveOptionsKeepsTheOptionsLine) {
  const std::string kept = Write("kept.txt", "k\r\n");
  Write("paramsl.ssu", OptionsText("YYYYYYYYYYYYYYYN", ""));
  ActivateMainWindow();
  // The toolbar now differs from the file. The options line found after closing must still start
  // with Y, while the new developer and the opened file are written regardless.
  ToggleToolbarShown();
  Session.DeveloperList.push_back("Dee");
  ASSERT_TRUE(Open(kept));
  CloseMainWindow();
  const std::string text = ScratchFolder::Read(Home() + "paramsl.ssu");
  EXPECT_NE(text.find("\r\nYYYYYYYYYYYYYYYN##4##0##5000##\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("####@ \r\nDee\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n" + kept + "\r\n####\r\n"), std::string::npos) << text;
  EXPECT_EQ(dialogs.Output(), "");
}

TEST_F(OptionsSession, TheSelectedDeveloperReadIsTheOneEditAndDeleteReach) {
  std::string text = OptionsText("YYYYYYYYYYYYYYYN", "");
  // 'B' is two past '@', so Bob, the second name, is selected. The edit changes him in place and
  // keeps the selection, which is why the delete that follows removes Bea and not a neighbour.
  text.replace(text.find("####@ \r\n"), 8, "####B \r\nAnn\r\nBob\r\nCid\r\n");
  Write("paramsl.ssu", text);
  ActivateMainWindow();
  ASSERT_TRUE(Open(Write("a.txt", "a\r\n")));
  dialogs.Answer("text:Bea");
  RunCommand(*Session.ActiveEdit, "iE");
  EXPECT_EQ(Session.DeveloperList, (std::vector<std::string>{"Ann", "Bea", "Cid"}));
  RunCommand(*Session.ActiveEdit, "iD");
  EXPECT_EQ(Session.DeveloperList, (std::vector<std::string>{"Ann", "Cid"}));
  EXPECT_EQ(dialogs.Output(), "question: Enter Modify developer's name -> text:Bea\n");
}

// A path that no longer exists keeps its place and number in the menu but is disabled. The last
// folder is the home folder, not /nowhere, although the missing file is listed first.
TEST_F(OptionsSession, PreviousFilesThatAreGoneAreDisabled) {
  const std::string there = Write("there.txt", "t\r\n");
  Write("paramsl.ssu", OptionsText("YYYYYYYYYYYYYYYN", "/nowhere/gone.txt\r\n" + there + "\r\n"));
  ActivateMainWindow();
  ASSERT_EQ(MainWindow.PreviousFiles.size(), 2u);
  EXPECT_EQ(MainWindow.PreviousFiles[0].Caption, "&1 : /nowhere/gone.txt");
  EXPECT_FALSE(MainWindow.PreviousFiles[0].Enabled);
  EXPECT_TRUE(MainWindow.PreviousFiles[1].Enabled);
  EXPECT_EQ(Session.LastFolder, Home());
}

TEST_F(OptionsSession, RecentFilesPutThisSessionFirstAndDropTheMissing) {
  const std::string a = Write("a.txt", "a\r\n");
  const std::string b = Write("b.txt", "b\r\n");
  // File a is both a previous file and open in this session, so it must appear once. The newest
  // opened file comes first, giving b, then a.
  MainWindow.PreviousFiles = {{"&1 : " + a, a, true}, {"&2 : /gone.txt", "/gone.txt", false}};
  ASSERT_TRUE(Open(a));
  ASSERT_TRUE(Open(b));
  EXPECT_EQ(RecentFilesAtClose(), (std::vector<std::string>{b, a}));
}

TEST_F(OptionsSession, ACorruptFileWarnsAndTheNextCloseRepairsIt) {
  Write("paramsl.ssu", "h\r\nh\r\nh\r\nh\r\nh\r\nh\r\nh\r\nh\r\nYY##zz\r\n");
  EXPECT_EQ(ActivateMainWindow().Status, OptionsLoad::Read);
  EXPECT_NE(dialogs.TakeOutput().find("could not be read in full"), std::string::npos);
  CloseMainWindow();
  // Starting again on the same folder acts as the next run of the program: the file written at
  // close must load without a warning.
  StartSession((folder / "quorvane").string());
  ActivateMainWindow();
  EXPECT_EQ(dialogs.Output(), "");
}

// A missing file is a normal first start: it has its own status and brings no warning, unlike a
// corrupt one.
TEST_F(OptionsSession, AMissingFileLeavesTheDefaults) {
  const OptionsLoadResult result = ActivateMainWindow();
  EXPECT_EQ(result.Status, OptionsLoad::Missing);
  EXPECT_EQ(Session.DefaultFolder, Home());
  EXPECT_EQ(CurrentOptionFlags(), "YYYYYYYYYYYYYYYN");
  EXPECT_EQ(dialogs.Output(), "");
}

} // namespace
