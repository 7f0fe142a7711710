// The headless dialogs: what they print and how they answer from the queue.
#include <gtest/gtest.h>

#include "support/captured_dialogs.h"

namespace {

// Checks dialogs that need no user: a box or prompt is printed as one line of text, and a question
// takes its answer from a queue filled beforehand. A CapturedDialogs object is what TheDialogs
// returns while it lives, so it has to be created before the call under test. A question that
// finds no fitting answer falls back to a harmless result and sets the flag read by HadUnanswered.
// Two tables drive the boxes and the prompts; single tests cover queue order, answer words and
// uninstalling.
TEST(HeadlessDialogs, MessageBoxesPrintTheirEntryAndNeedNoAnswer) {
  CapturedDialogs dialogs;
  EXPECT_EQ(TheDialogs().Box(BoxKind::Warning, BoxButtons::Ok, "File has been closed x", 14),
            BoxAnswer::Ok);
  EXPECT_EQ(TheDialogs().Box(BoxKind::Warning, BoxButtons::Ok, "Error accessing a"), BoxAnswer::Ok);
  EXPECT_EQ(dialogs.Output(), "message 14: File has been closed x\nmessage: Error accessing a\n");
  EXPECT_FALSE(dialogs.HadUnanswered());
}

struct BoxCase {
  BoxButtons Buttons;
  const char* Answer; // nullptr: nothing queued
  BoxAnswer Expected;
  // Only the part after the arrow; the test puts the question text in front.
  const char* Printed;
  bool Unanswered;
};

class HeadlessQuestion : public testing::TestWithParam<BoxCase> {};

TEST_P(HeadlessQuestion, TakesTheQueuedAnswerWhenItIsAChoice) {
  const BoxCase& c = GetParam();
  CapturedDialogs dialogs;
  if (c.Answer) dialogs.Answer(c.Answer);
  EXPECT_EQ(TheDialogs().Box(BoxKind::Confirmation, c.Buttons, "Save?"), c.Expected);
  EXPECT_EQ(dialogs.Output(), std::string("question: Save? -> ") + c.Printed + "\n");
  EXPECT_EQ(dialogs.HadUnanswered(), c.Unanswered);
  // An answer that does not fit is used up as well: "yes" given to an OkCancel box is gone
  // afterwards and cannot answer a later question by accident.
  EXPECT_EQ(dialogs.Dialogs().PendingAnswers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HeadlessQuestion,
    testing::Values(
        BoxCase{BoxButtons::YesNoCancel, "yes", BoxAnswer::Yes, "yes", false},
        BoxCase{BoxButtons::YesNoCancel, "no", BoxAnswer::No, "no", false},
        BoxCase{BoxButtons::YesNoCancel, "cancel", BoxAnswer::Cancel, "cancel", false},
        BoxCase{BoxButtons::OkCancel, "ok", BoxAnswer::Ok, "ok", false},
        BoxCase{BoxButtons::YesNo, "no", BoxAnswer::No, "no", false},
        // Nothing queued: an error, and the harmless choice.
        BoxCase{BoxButtons::YesNoCancel, nullptr, BoxAnswer::Cancel, "(no answer)", true},
        BoxCase{BoxButtons::YesNo, nullptr, BoxAnswer::No, "(no answer)", true},
        // An answer that is not a button of the box is no answer at all.
        BoxCase{BoxButtons::OkCancel, "yes", BoxAnswer::Cancel, "(no answer)", true},
        BoxCase{BoxButtons::YesNo, "cancel", BoxAnswer::No, "(no answer)", true},
        BoxCase{BoxButtons::YesNoCancel, "text:a", BoxAnswer::Cancel, "(no answer)", true}));

TEST(HeadlessDialogs, AnswersAreUsedInOrder) {
  CapturedDialogs dialogs;
  dialogs.Answer("no");
  dialogs.Answer("yes");
  EXPECT_EQ(TheDialogs().Box(BoxKind::Warning, BoxButtons::YesNo, "A"), BoxAnswer::No);
  EXPECT_EQ(TheDialogs().Box(BoxKind::Warning, BoxButtons::YesNo, "B"), BoxAnswer::Yes);
  EXPECT_EQ(dialogs.Output(), "question: A -> no\nquestion: B -> yes\n");
}

struct PromptCase {
  const char* Answer;
  // An empty optional means the prompt was not accepted, which differs from the empty string that
  // "text:" enters.
  std::optional<std::string> Expected;
  const char* Printed;
};

class HeadlessPrompt : public testing::TestWithParam<PromptCase> {};

TEST_P(HeadlessPrompt, AnswersFromTheQueue) {
  const PromptCase& c = GetParam();
  CapturedDialogs dialogs;
  if (c.Answer) dialogs.Answer(c.Answer);
  EXPECT_EQ(TheDialogs().Prompt("Find", "Search string", "old"), c.Expected);
  EXPECT_EQ(dialogs.Output(),
            std::string("question: Enter Find / Search string -> ") + c.Printed + "\n");
  // The null test has to come first, since building a std::string from a null pointer is
  // undefined. "cancel" also returns no value, but it is a proper answer and does not set the
  // flag.
  EXPECT_EQ(dialogs.HadUnanswered(), c.Answer == nullptr || std::string(c.Answer) == "yes");
}

// The prompt is opened with "old" as its starting text. "ok" accepts that text unchanged, while
// "text:" replaces it with whatever follows the colon, even nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, HeadlessPrompt,
    testing::Values(PromptCase{"text:new value", "new value", "text:new value"},
                    PromptCase{"text:", "", "text:"}, PromptCase{"ok", "old", "ok"},
                    PromptCase{"cancel", std::nullopt, "cancel"},
                    PromptCase{"yes", std::nullopt, "(no answer)"},
                    PromptCase{nullptr, std::nullopt, "(no answer)"}));

// The separating slash goes together with the empty line, so the output has no dangling " / ".
TEST(HeadlessDialogs, APromptWithoutALineShowsOnlyTheInputCaption) {
  CapturedDialogs dialogs;
  dialogs.Answer("text:Ada");
  EXPECT_EQ(TheDialogs().Prompt("Developer's name", "", ""), "Ada");
  EXPECT_EQ(dialogs.Output(), "question: Enter Developer's name -> text:Ada\n");
}

// Words have to match whole and in lower case. "text" is an answer only with its colon, though
// nothing need follow it.
TEST(HeadlessDialogs, RecognisesTheAnswerWords) {
  for (const char* good : {"yes", "no", "cancel", "ok", "text:", "text:x y"})
    EXPECT_TRUE(HeadlessDialogs::IsAnswer(good)) << good;
  for (const char* bad : {"", "Yes", "y", "text", "okay"})
    EXPECT_FALSE(HeadlessDialogs::IsAnswer(bad)) << bad;
}

TEST(HeadlessDialogs, UninstallingRestoresTheDefault) {
  Dialogs* captured = nullptr;
  {
    CapturedDialogs dialogs;
    captured = &TheDialogs();
    EXPECT_EQ(captured, &dialogs.Dialogs());
  }
  // The pointer outlives the object it came from, so it may only be compared here, not followed.
  EXPECT_NE(&TheDialogs(), captured);
}

} // namespace
