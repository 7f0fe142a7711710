// Choosing the browser, starting it on a page without a shell, and the help pages.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/process_key.h"
#include "mainwin/browser.h"
#include "mainwin/help_pages.h"
#include "mainwin/session_fixture.h"

namespace {

// Checks how a browser is chosen, how its command line is split into a program and arguments, and
// which help page belongs to a number. The launcher from the fixture records requests, so the
// tests can inspect the exact arguments. Questions to the user are answered from replies queued
// beforehand, and the dialog output shows what was asked. In a browser command, two asterisks mark
// where the page goes.
class BrowserHelp : public SessionTest {
protected:
  std::string Browser() {
    // The name contains a blank, so a command built from it works only if the whole path is
    // recognised as the program.
    const std::string path = Write("my browser", "#!/bin/sh\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
  }
};

TEST_F(BrowserHelp, APageWithShellCharactersStaysOneArgument) {
  const std::string program = Browser();
  Session.BrowserCommand = program + " -new ** ";
  const std::string page = "/tmp/a b \"q\";$(rm -rf x).htm";
  ASSERT_TRUE(LaunchPage(page));
  ASSERT_EQ(launcher.Requests.size(), 1u);
  EXPECT_EQ(launcher.Requests[0].Program, program);
  // The page arrives whole in spite of its blank and quotes, and the blank at the end of the
  // command adds no empty argument.
  EXPECT_EQ(launcher.Requests[0].Arguments, (std::vector<std::string>{"-new", page}));
}

TEST_F(BrowserHelp, TwoMarksInsertThePageTwice) {
  // Each mark is replaced, also inside a longer argument: --b=** becomes --b=/p.htm.
  EXPECT_EQ(BrowserArgumentsFor("/no/such -a ** --b=**", "/p.htm"),
            (std::vector<std::string>{"-a", "/p.htm", "--b=/p.htm"}));
  EXPECT_EQ(BrowserProgramOf("/no/such -a **"), "/no/such");
}

TEST_F(BrowserHelp, NoBrowserChosenAsksOnceAndTakesTheParameters) {
  const std::string program = Browser();
  Session.BrowserCommand = "nil";
  // Replies are used in the order of the questions: first the program, then its parameters, whose
  // leading blanks are dropped.
  dialogs.Answer("text:" + program);
  dialogs.Answer("text:   -private **");
  EXPECT_TRUE(SelectBrowser(true));
  EXPECT_EQ(Session.BrowserCommand, program + " -private **");
  EXPECT_NE(dialogs.Output().find("message 62: Quorvane needs a web browser for its Help system "
                                  "and to preview HTML edit files. (The browser has to be "
                                  "nominated only once)"),
            std::string::npos)
      << dialogs.Output();
  // No reply is left in the queue; a usable browser is accepted without another question.
  EXPECT_TRUE(SelectBrowser(true));
}

TEST_F(BrowserHelp, CancellingTheChoiceKeepsTheCommand) {
  Session.BrowserCommand = "/gone/browser **";
  dialogs.Answer("cancel");
  EXPECT_FALSE(SelectBrowser(true));
  // Cancelling keeps even a command whose program no longer exists.
  EXPECT_EQ(Session.BrowserCommand, "/gone/browser **");
  EXPECT_NE(dialogs.Output().find("(Your previous browser /gone/browser is no longer available)"),
            std::string::npos);
  EXPECT_NE(dialogs.Output().find("This will have to be done later..."), std::string::npos);
}

TEST_F(BrowserHelp, TheDefaultOpenerIsFoundOnThePathBeforeOtherBrowsers) {
  std::filesystem::create_directories(folder / "one");
  std::filesystem::create_directories(folder / "two");
  const std::string firefox = Write("one/firefox", "#!/bin/sh\n");
  const std::string opener = Write("two/xdg-open", "#!/bin/sh\n");
  // This one stands in the first folder but is not made executable, so the search must pass over
  // it.
  const std::string unusable = Write("one/xdg-open", "not a program\n");
  for (const std::string& program : {firefox, opener})
    std::filesystem::permissions(program, std::filesystem::perms::all);
  const std::string path = Home() + "one:" + Home() + "two";
  // The preferred name wins over folder order: xdg-open in the second folder is taken before
  // firefox in the first.
  EXPECT_EQ(DefaultBrowserProgram(path), opener);
  std::filesystem::remove(opener);
  EXPECT_EQ(DefaultBrowserProgram(path), firefox);
  EXPECT_EQ(DefaultBrowserProgram(Home() + "nothing-here"), "");
}

TEST_F(BrowserHelp, TheFirstStartTakesTheDefaultOpenerWithoutAsking) {
  std::filesystem::create_directories(folder / "bin");
  const std::string opener = Write("bin/xdg-open", "#!/bin/sh\n");
  std::filesystem::permissions(opener, std::filesystem::perms::all);
  Session.BrowserCommand = "nil";
  CheckBrowserAtStart(Home() + "bin");
  EXPECT_EQ(Session.BrowserCommand, opener + " **");
  // Empty output proves that no question was asked.
  EXPECT_EQ(dialogs.Output(), "");
}

TEST_F(BrowserHelp, ARefusedChoiceIsRememberedAndNotAskedForAtTheNextStart) {
  Session.BrowserCommand = "nil";
  dialogs.Answer("cancel");
  CheckBrowserAtStart(Home() + "no-browsers");
  // Takes the output away as well, so the check after the second start sees only what that start
  // produced.
  EXPECT_NE(dialogs.TakeOutput().find("message 62"), std::string::npos);
  EXPECT_TRUE(BrowserDeclined());
  CheckBrowserAtStart(Home() + "no-browsers");
  EXPECT_EQ(dialogs.TakeOutput(), "") << "asked again";
  // After a refusal, launching a page fails.
  EXPECT_FALSE(LaunchPage("/p.htm"));
}

TEST_F(BrowserHelp, ReselectingShowsTheBrowserInUseAndTakesAnother) {
  EditWindow* window = Open(Write("a.htm", "<p>\r\n"));
  ASSERT_TRUE(window);
  Session.BrowserCommand = "/gone/browser **";
  const std::string program = Browser();
  // The first reply names the program and the second its parameters, here just the mark for the
  // page.
  dialogs.Answer("text:" + program);
  dialogs.Answer("text:**");
  ProcessKey(*window, "hD");
  EXPECT_NE(dialogs.Output().find("message 64: Current browsercould not be found : /gone/browser"),
            std::string::npos)
      << dialogs.Output();
  EXPECT_EQ(Session.BrowserCommand, program + " **");
}

TEST_F(BrowserHelp, HelpPagesAndAnchors) {
  std::filesystem::create_directory(folder / "qmhelp");
  Write("qmhelp/qv1200.htm", "<p>");
  // Pages cover a hundred numbers each: 1250 is an anchor in the page for 1200, and 1200 itself
  // needs no anchor. For 1300 there is no page file, so the general page is used.
  EXPECT_EQ(HelpPageFor(1250), Home() + "qmhelp/qv1200.htm#1250");
  EXPECT_EQ(HelpPageFor(1200), Home() + "qmhelp/qv1200.htm");
  EXPECT_EQ(HelpPageFor(1300), Home() + "qmhelp/shelp0.htm");
}

TEST_F(BrowserHelp, FormHelpLaunchesTheBrowserOrRefusesSmallContexts) {
  Session.BrowserCommand = Browser() + " **";
  FormHelp(99);
  // A number as low as 99 gets a message and starts nothing.
  EXPECT_EQ(dialogs.TakeOutput(), "message 32: No Help provided for this topic\n");
  EXPECT_TRUE(launcher.Requests.empty());
  FormHelp(810);
  ASSERT_EQ(launcher.Requests.size(), 1u);
  // No page for 800 was written here, so 810 leads to the general page.
  EXPECT_EQ(launcher.Requests[0].Arguments, std::vector<std::string>{Home() + "qmhelp/shelp0.htm"});
}

} // namespace

namespace {

TEST_F(BrowserHelp, HelpKeysOpenTheirPages) {
  Session.BrowserCommand = Browser() + " **";
  std::filesystem::create_directory(folder / "qmhelp");
  // The number in a page's file name is not padded: 200 gives qv200.
  Write("qmhelp/qv200.htm", "<p>");
  EditWindow* window = Open(Write("a.txt", "a\r\n"));
  ASSERT_TRUE(window);
  ProcessKey(*window, "FA");
  ProcessKey(*window, "fA");
  ASSERT_EQ(launcher.Requests.size(), 2u);
  EXPECT_EQ(launcher.Requests[0].Arguments, std::vector<std::string>{Home() + "qmhelp/qv200.htm"});
  EXPECT_EQ(launcher.Requests[1].Arguments, std::vector<std::string>{Home() + "qmhelp/shelp0.htm"});
  // The help keys must leave the text unmodified.
  EXPECT_EQ(window->File.Modified, 0);
}

} // namespace
