// The question asked when a setting the options file keeps changes while the options are not saved.
#include <gtest/gtest.h>

#include "editor/process_key.h"
#include "mainwin/main_menu.h"
#include "mainwin/session_fixture.h"
#include "mainwin/toolbar.h"

namespace {

constexpr const char* kQuestion =
    "question: Select YES to save this setting as the new default, NO "
    "to keep local to this edit session. -> ";

class SaveOptionsQuestion : public SessionTest {};

TEST_F(SaveOptionsQuestion, YesChecksSaveOptionsOnCloseAndStopsTheQuestions) {
  dialogs.Answer("yes");
  RunMenuCode("AH");
  EXPECT_FALSE(Toolbar.ToolbarOn);
  EXPECT_TRUE(MainWindow.SaveOptionsOnClose);
  RunMenuCode("AH");
  EXPECT_TRUE(Toolbar.ToolbarOn);
  EXPECT_EQ(dialogs.Output(), std::string(kQuestion) + "yes\n");
  EXPECT_FALSE(dialogs.HadUnanswered());
}

TEST_F(SaveOptionsQuestion, NoKeepsTheChangeLocalAndTheNextChangeAsksAgain) {
  dialogs.Answer("no");
  dialogs.Answer("no");
  RunMenuCode("cS");
  RunMenuCode("cS");
  EXPECT_FALSE(MainWindow.SaveOptionsOnClose);
  EXPECT_TRUE(MainWindow.PromptBeforeAutosave);
  EXPECT_EQ(dialogs.Output(), std::string(kQuestion) + "no\n" + kQuestion + "no\n");
}

// Codes reaching an edit window ask too, whether the setting is a toggle or a prompted value;
// codes that change nothing the options file keeps never ask.
struct WindowCase {
  const char* Keys;
  const char* Answer; // the text for a prompt, or nothing
  bool Asks;
};

class SaveOptionsQuestionInAWindow : public SessionTest,
                                     public testing::WithParamInterface<WindowCase> {};

TEST_P(SaveOptionsQuestionInAWindow, AsksOnlyForKeptSettings) {
  EditWindow* window = Open(Write("a.txt", "alpha\r\n"));
  ASSERT_TRUE(window);
  if (*GetParam().Answer) dialogs.Answer(GetParam().Answer);
  if (GetParam().Asks) dialogs.Answer("no");
  ProcessKey(*window, GetParam().Keys);
  const bool asked = dialogs.Output().find(kQuestion) != std::string::npos;
  EXPECT_EQ(asked, GetParam().Asks) << dialogs.Output();
  EXPECT_FALSE(dialogs.HadUnanswered());
}

INSTANTIATE_TEST_SUITE_P(Codes, SaveOptionsQuestionInAWindow,
                         testing::Values(WindowCase{"AK", "", true},        // block style
                                         WindowCase{"aR", "", true},        // red dots
                                         WindowCase{"JA", "", true},        // AutoSelect
                                         WindowCase{"CS", "text:5", true},  // save time
                                         WindowCase{"CS", "text:0", false}, // the same save time
                                         WindowCase{"CH", "", false},   // cross-hair of a window
                                         WindowCase{"cJ", "", false},   // the check mark itself
                                         WindowCase{"EL", "", false})); // an edit

TEST_F(SaveOptionsQuestion, NeverAskedWhileTheOptionsAreSavedOnClose) {
  EditWindow* window = Open(Write("a.txt", "alpha\r\n"));
  ASSERT_TRUE(window);
  ProcessKey(*window, "cJ");
  ASSERT_TRUE(MainWindow.SaveOptionsOnClose);
  ProcessKey(*window, "AH");
  RunMenuCode("aK");
  EXPECT_EQ(dialogs.Output(), "");
}

} // namespace
