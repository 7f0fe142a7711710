// The option toggles and the prompted settings: tab size with re-align, auto-indent, save time,
// date.
#include "toolbar_fixture.h"

#include <filesystem>

#include "core/line_store.h"
#include "mainwin/setting_commands.h"
#include "structure/tree_engine.h"

namespace {

// Settings are changed through their prompts and then checked in the session fields, in the
// rebuilt menu captions and, after a re-align, in the text of the windows. The tab-size command
// asks for a number first and then, window by window, whether to re-align, so the tests queue
// their answers in that order. SetUp copies the two data files before it starts the session, so
// that they are already in the folder by then. Lines walks the linked records of a window from the
// first to the null at the end, giving its text as plain strings.
class SettingsTest : public MainCommandTest {
protected:
  void SetUp() override {
    for (const char* name : {"def.slf", "def.sct"})
      std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, scratch.Path / name);
    MainCommandTest::SetUp();
  }
  static std::vector<std::string> Lines(const EditWindow& window) {
    std::vector<std::string> out;
    for (const LineRec* l = FirstLine(window.File); l; l = l->Next)
      out.emplace_back(TextOf(l));
    return out;
  }
};

TEST(TabLineTest, StopsAreMarkedAndNumberedWhereThereIsRoom) {
  // Columns count from 1, so stops eight apart fall on 1, 9, 17 and 25, and column n is at offset
  // n - 1.
  const std::string eight = BuildTabLine(8);
  ASSERT_EQ(eight.size(), 255u);
  EXPECT_EQ(eight.substr(0, 30), "+1------+9------+17-----+25---");
  EXPECT_EQ(eight.back(), '|');
  // Stops four apart: a number only after eight columns have passed since the last one.
  EXPECT_EQ(BuildTabLine(4).substr(0, 20), "+1--+---+9--+---+17-");
  // The last stop before column 255 is marked but its number would not fit.
  const std::string hundred = BuildTabLine(100);
  // Stops at 1, 101 and 201; the last is at offset 200.
  EXPECT_EQ(hundred.substr(200, 5), "+201-");
  // The stop at 253 is 1 + 28 * 9. With its three digits it would run to column 256, past the
  // closing bar at 255.
  EXPECT_EQ(BuildTabLine(9).substr(252, 3), "+-|");
}

TEST_F(SettingsTest, TabSizeFromFourOnRebuildsTheCaptionAndTheRuler) {
  ASSERT_TRUE(Open("a.txt", "x\r\n"));
  dialogs.Answer("text:8");
  // The second answer declines the re-align, leaving only the setting itself to check.
  dialogs.Answer("no");
  Run("aB");
  EXPECT_EQ(Session.TabWidth, 8);
  EXPECT_EQ(Options.TabSpacingCaption, "Reset ta&b spacing (now 8 chars)      Shift+Alt+B");
  EXPECT_EQ(Session.TabLine, BuildTabLine(8));
  EXPECT_EQ(dialogs.Output(), "question: Enter new tab size (1 to 100) -> text:8\n"
                              "question: Re-align edit file " +
                                  Path("a.txt") + " ? -> no\n");
}

TEST_F(SettingsTest, TabSizeBelowFourKeepsTheCaptionAndRuler) {
  ASSERT_TRUE(Open("a.txt", "x\r\n"));
  // Both are saved first, since below four the width changes but these two must not.
  const std::string caption = Options.TabSpacingCaption;
  const std::string ruler = Session.TabLine;
  dialogs.Answer("text:2");
  dialogs.Answer("no");
  Run("aB");
  EXPECT_EQ(Session.TabWidth, 2);
  EXPECT_EQ(Options.TabSpacingCaption, caption);
  EXPECT_EQ(Session.TabLine, ruler);
}

TEST_F(SettingsTest, TabSizeOutOfRangeOrNotANumberChangesNothing) {
  ASSERT_TRUE(Open("a.txt", "x\r\n"));
  // 0 and 101 lie just outside the accepted range of 1 to 100.
  for (const char* entry : {"text:0", "text:101", "text:-4", "text:four"}) {
    dialogs.Answer(entry);
    Run("aB");
    EXPECT_EQ(Session.TabWidth, 4) << entry;
  }
  // No answer was queued for a re-align question, so this also shows that a refused size does not
  // lead on to one.
  EXPECT_FALSE(dialogs.HadUnanswered());
}

TEST_F(SettingsTest, RealignIndentsEachLevelByTheNewTabSize) {
  EditWindow* window = Open("n.txt", "top\r\n  inner\r\n    deeper\r\n\r\nnext\r\n");
  ASSERT_TRUE(window);
  dialogs.Answer("text:3");
  dialogs.Answer("yes");
  Run("aB");
  // Indentation follows the level and not the old blanks: "inner" at level 1 gets 3, "deeper" at
  // level 2 gets 6, and the empty line gets none.
  EXPECT_EQ(Lines(*window),
            (std::vector<std::string>{"top", "   inner", "      deeper", "", "next"}));
  EXPECT_EQ(window->File.Modified, 1);
  // The window is back at its full text once the re-align is done.
  EXPECT_EQ(window->File.TrimLevel, 0);
}

TEST_F(SettingsTest, CancelStopsAskingAndTrimModeIsSkipped) {
  EditWindow* first = Open("a.txt", "a\r\n  b\r\n");
  EditWindow* second = Open("b.txt", "a\r\n  b\r\n");
  EditWindow* third = Open("c.txt", "a\r\n  b\r\n");
  ASSERT_TRUE(first && second && third);
  second->File.TrimLevel = 1;
  dialogs.Answer("text:6");
  // The questions start with the window opened first, so this cancel ends them before the third is
  // asked about.
  dialogs.Answer("cancel");
  Run("aB");
  EXPECT_EQ(dialogs.Output(), "question: Enter new tab size (1 to 100) -> text:6\n"
                              "question: Re-align edit file " +
                                  Path("a.txt") + " ? -> cancel\n");
  EXPECT_EQ(Lines(*third), (std::vector<std::string>{"a", "  b"}));
  // The window active before comes back.
  EXPECT_EQ(Session.ActiveEdit, third);
}

TEST_F(SettingsTest, TilingBecomesZoomedBeforeRealigning) {
  ASSERT_TRUE(Open("a.txt", "x\r\n"));
  Run("cI");
  ASSERT_EQ(MainWindow.Arrangement, WindowArrangement::Tiled);
  dialogs.Answer("text:5");
  dialogs.Answer("no");
  Run("aB");
  // The change happens even though the re-align itself was declined.
  EXPECT_EQ(MainWindow.Arrangement, WindowArrangement::Zoomed);
}

TEST_F(SettingsTest, PromptedCaptionsAreRebuilt) {
  ASSERT_TRUE(Open("a.txt", "x\r\n"));
  dialogs.Answer("text:12");
  Run("aI");
  EXPECT_EQ(Session.AutoIndentDepth, 12);
  EXPECT_EQ(Options.AutoIndentCaption, "&Auto-Indent search (to 12 lines)      Shift+Alt+I");
  dialogs.Answer("text:7");
  Run("CS");
  EXPECT_EQ(Session.SaveTimeMinutes, 7);
  // The number is padded to two places, so 7 and 15 give captions of equal length and the shortcut
  // stays in its column.
  EXPECT_EQ(Options.SaveTimeCaption, "&Save time (=  7 minutes)                Ctrl+S");
  dialogs.Answer("text:15");
  Run("CS");
  EXPECT_EQ(Options.SaveTimeCaption, "&Save time (= 15 minutes)                Ctrl+S");
  Session.SessionDate = "1/2/2026";
  ResetOptionMenu();
  dialogs.Answer("text:Tuesday 22 December 2026 and more");
  Run("CD");
  // The entry is cut to 20 characters, the last of them the blank after "December".
  EXPECT_EQ(Session.SessionDate, "Tuesday 22 December ");
  EXPECT_EQ(Options.SetDateCaption, "Set &Date (is Tuesday 22 December )");
  EXPECT_NE(dialogs.Output().find("Enter date (currently 1/2/2026)"), std::string::npos);
}

TEST_F(SettingsTest, ANegativeSaveTimeMeansNoSaves) {
  ASSERT_TRUE(Open("a.txt", "x\r\n"));
  dialogs.Answer("text:-3");
  Run("CS");
  // Values below zero are stored as 0 and not as typed.
  EXPECT_EQ(Session.SaveTimeMinutes, 0);
}

TEST_F(SettingsTest, PlainTogglesFlipTheirMarks) {
  ASSERT_TRUE(Open("a.txt", "x\r\n"));
  struct Case {
    const char* Code;
    bool MainWindowState::*Mark;
  };
  for (const Case& c : {Case{"aK", &MainWindowState::BackupFiles},
                        Case{"cS", &MainWindowState::PromptBeforeAutosave},
                        Case{"cJ", &MainWindowState::SaveOptionsOnClose},
                        Case{"AV", &MainWindowState::VerticalTile}}) {
    // Comparing with the value found makes the test independent of the default, and the second run
    // puts it back.
    const bool before = MainWindow.*c.Mark;
    Run(c.Code);
    EXPECT_NE(MainWindow.*c.Mark, before) << c.Code;
    Run(c.Code);
    EXPECT_EQ(MainWindow.*c.Mark, before) << c.Code;
  }
}

} // namespace
