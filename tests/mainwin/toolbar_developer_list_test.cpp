// The developer names of the code panel: add, edit and delete through the one-line prompt.
#include "toolbar_fixture.h"

#include "mainwin/developer_list.h"

namespace {

// The tests drive the developer-name list through its two-letter codes: each one sets the list,
// queues an answer for the prompt, runs a code and compares the list, the selected name and often
// the captured dialog text. Names replaces the list and clears both the selection and the box, so
// nothing carries over from an earlier step, and Selected turns the selected index back into a
// name, with -1 giving an empty string. SetUp opens a file because Run works on the active window.
// Answers must be queued before Run, since the prompt takes them while the command runs.
class DeveloperListTest : public MainCommandTest {
protected:
  void SetUp() override {
    MainCommandTest::SetUp();
    ASSERT_TRUE(Open("a.txt", "one\r\n"));
  }
  void Names(std::vector<std::string> names) {
    Session.DeveloperList = std::move(names);
    Session.DeveloperSelected = -1;
    DeveloperBox = DeveloperListBox{};
  }
  std::string Selected() const {
    const int i = Session.DeveloperSelected;
    return i < 0 ? "" : Session.DeveloperList[static_cast<size_t>(i)];
  }
};

TEST_F(DeveloperListTest, AddKeepsTheListSortedIgnoringCase) {
  Names({"alice", "Carol"});
  dialogs.Answer("text:bob");
  Run("iA");
  // A plain byte order would put "Carol" first, because capitals sort below small letters.
  EXPECT_EQ(Session.DeveloperList, (std::vector<std::string>{"alice", "bob", "Carol"}));
  EXPECT_EQ(Selected(), "bob");
  EXPECT_EQ(DeveloperBox.Shown, 1);
  EXPECT_EQ(dialogs.Output(), "question: Enter Developer's name -> text:bob\n");
}

TEST_F(DeveloperListTest, AddingANameThatDiffersOnlyInCaseSelectsTheListedOne) {
  Names({"Alice", "Bob"});
  dialogs.Answer("text:BOB");
  Run("iA");
  EXPECT_EQ(Session.DeveloperList, (std::vector<std::string>{"Alice", "Bob"}));
  EXPECT_EQ(Selected(), "Bob");
}

TEST_F(DeveloperListTest, AddPrefillsTheFirstOrTheHighlightedName) {
  struct Case {
    std::vector<std::string> List;
    int Highlight;
    const char* Prefill; // "ok" takes it as the answer; an empty one adds nothing
  };
  // With no highlight, a single name is not offered but the first of two is; a highlight of 1
  // offers "Ben".
  for (const Case& c : {Case{{}, -1, ""}, Case{{"Ann"}, -1, ""}, Case{{"Ann", "Ben"}, -1, "Ann"},
                        Case{{"Ann", "Ben"}, 1, "Ben"}}) {
    Names(c.List);
    if (c.Highlight >= 0) PickDeveloper(c.Highlight);
    // Picking also selects, so the selection is cleared to show that the command itself made it.
    Session.DeveloperSelected = -1;
    dialogs.Answer("ok");
    Run("iA");
    EXPECT_EQ(Selected(), c.Prefill) << c.List.size() << " " << c.Highlight;
    EXPECT_EQ(Session.DeveloperList, c.List);
  }
}

TEST_F(DeveloperListTest, AnEmptyAnswerAddsNothing) {
  Names({"Ann"});
  dialogs.Answer("text:");
  Run("iA");
  EXPECT_EQ(Session.DeveloperList, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(Session.DeveloperSelected, -1);
}

TEST_F(DeveloperListTest, EditReplacesTheShownName) {
  Names({"Ann", "Ben", "Cid"});
  PickDeveloper(0);
  dialogs.Answer("text:Zed");
  Run("iE");
  EXPECT_EQ(Session.DeveloperList, (std::vector<std::string>{"Ben", "Cid", "Zed"}));
  EXPECT_EQ(Selected(), "Zed");
  EXPECT_EQ(dialogs.Output(), "question: Enter Modify developer's name -> text:Zed\n");
}

TEST_F(DeveloperListTest, EditIntoAListedNameMergesThem) {
  Names({"Ann", "Ben"});
  PickDeveloper(0);
  dialogs.Answer("text:ben");
  Run("iE");
  // "ben" matches "Ben" without regard to case, so "Ann" goes and the listed spelling stays.
  EXPECT_EQ(Session.DeveloperList, (std::vector<std::string>{"Ben"}));
  EXPECT_EQ(Selected(), "Ben");
}

TEST_F(DeveloperListTest, EditAndDeleteOfAnEmptyListDoNothing) {
  Names({});
  Run("iE");
  Run("iD");
  EXPECT_TRUE(Session.DeveloperList.empty());
  EXPECT_EQ(dialogs.Output(), "");
}

TEST_F(DeveloperListTest, DeleteKeepsTheSelectionOnItsName) {
  Names({"Ann", "Ben", "Cid"});
  PickDeveloper(2);
  // Shown and the selection now differ: the delete takes index 0, "Ann", and the selected index
  // must drop from 2 to 1 to stay on "Cid".
  DeveloperBox.Shown = 0;
  Run("iD");
  EXPECT_EQ(Session.DeveloperList, (std::vector<std::string>{"Ben", "Cid"}));
  EXPECT_EQ(Selected(), "Cid");
  DeveloperBox.Shown = 1;
  Run("iD");
  EXPECT_EQ(Session.DeveloperSelected, -1);
}

TEST_F(DeveloperListTest, TheUpperCaseCodesEditAndDeleteAsWell) {
  Names({"Ann", "Ben", "Cid"});
  PickDeveloper(0);
  dialogs.Answer("text:Zed");
  Run("IE");
  EXPECT_EQ(Session.DeveloperList, (std::vector<std::string>{"Ben", "Cid", "Zed"}));
  // The edit left "Zed" as the shown name, so the delete removes it and not the first entry.
  Run("ID");
  EXPECT_EQ(Session.DeveloperList, (std::vector<std::string>{"Ben", "Cid"}));
}

TEST_F(DeveloperListTest, InsertingTheUserNameWithNoneSelectedAsksForOne) {
  Names({});
  dialogs.Answer("text:Dee");
  Run("aU");
  EXPECT_EQ(Selected(), "Dee");
}

} // namespace
