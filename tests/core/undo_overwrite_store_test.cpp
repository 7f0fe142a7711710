// The overwritten-text store: groups per file, continuing groups, headings and the size limit.
#include "core/overwrite_store.h"

#include "core_test_util.h"

namespace {

// Checks how OverwriteStore collects text that was typed over, as one list of lines. Record takes
// a file, a line, a column and a count; a recording that touches the last one joins its group, one
// elsewhere starts a new group, and a change of file puts a new heading on top.
// Session.OverwriteFile and Session.OverwriteSize follow the store, so the tests compare them with
// what the store holds.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return std::string_view(text).substr(0, prefix.size()) == prefix;
}

// Counts the text anew, two characters per line end, to check the running total in
// Session.OverwriteSize.
int SizeOf(const OverwriteStore& store) {
  int size = 0;
  for (const std::string& line : store.Text())
    size += static_cast<int>(line.size()) + 2;
  return size;
}

class OverwriteStoreTest : public CoreTest {
protected:
  void SetUp() override {
    CoreTest::SetUp();
    File.FileName = "/home/u/page.htm";
    FillFile(File, {"abcdefgh", "12345678"});
    Other.FileName = "/home/u/other.txt";
    FillFile(Other, {"zyxwvuts"});
  }
  void TearDown() override {
    // Clear also resets the store's two fields in Session, which outlives this fixture.
    Store.Clear();
    FreeAllLines(Other);
    CoreTest::TearDown();
  }
  // The store's lines below the heading.
  std::vector<std::string> Body() const { return {Store.Text().begin() + 1, Store.Text().end()}; }
  FileRec Other;
  OverwriteStore Store;
};

TEST_F(OverwriteStoreTest, FirstRecordingWritesTheFileHeading) {
  Store.Record(&File, LineAt(File, 1), 2, 1);
  ASSERT_EQ(Store.Text().size(), 3u);
  const std::string& heading = Store.Text()[0];
  const std::string_view prefix = "\xAF\xAF /home/u/page.htm >> ";
  EXPECT_TRUE(StartsWith(heading, prefix)) << heading;
  EXPECT_EQ(heading.size(), prefix.size() + 19) << "dd/mm/yyyy hh:mm:ss";
  EXPECT_EQ(heading[prefix.size() + 2], '/');
  EXPECT_EQ(Body(), (std::vector<std::string>{"b", ""}));
  EXPECT_EQ(Session.OverwriteFile, &File);
  EXPECT_EQ(Session.OverwriteSize, SizeOf(Store));
}

TEST_F(OverwriteStoreTest, GroupsOfTypingOverText) {
  struct Case {
    const char* Name;
    std::vector<std::array<int, 3>> Steps; // line, col, count
    std::vector<std::string> Body;
    int Groups;
  };
  // Typing backwards puts each character in front: d, cd, bcd. A run goes on where the last one
  // ended, so abc from column 1 is joined by de at column 4. From column 7 of 8 a count of 5
  // yields just gh, and past the end there is not even a group. A count of 0 takes the whole line
  // whatever the column.
  const Case cases[] = {
      {"typing forwards", {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}}, {"bcd", ""}, 1},
      {"typing backwards", {{1, 4, 1}, {1, 3, 1}, {1, 2, 1}}, {"bcd", ""}, 1},
      {"a gap starts a group", {{1, 2, 1}, {1, 5, 1}}, {"b", "e", ""}, 2},
      {"another line starts a group", {{1, 2, 1}, {2, 3, 1}}, {"b", "3", ""}, 2},
      {"runs", {{1, 1, 3}, {1, 4, 2}, {2, 1, 2}}, {"abcde", "12", ""}, 2},
      {"cut at the line end", {{1, 7, 5}}, {"gh", ""}, 1},
      {"past the line end nothing", {{1, 9, 1}, {1, 2, 1}}, {"b", ""}, 1},
      {"whole line", {{2, 5, 0}, {1, 1, 1}}, {"12345678", "a", ""}, 2},
      {"a break ends the group", {{1, 2, 1}, {0, 0, 1}, {1, 3, 1}}, {"b", "", "c", ""}, 3},
  };
  for (const Case& c : cases) {
    Store.Clear();
    for (const auto& [line, col, count] : c.Steps)
      Store.Record(&File, line ? LineAt(File, line) : nullptr, col, count);
    EXPECT_EQ(Body(), c.Body) << c.Name;
    EXPECT_EQ(Store.Groups(), c.Groups) << c.Name;
    EXPECT_EQ(Session.OverwriteSize, SizeOf(Store)) << c.Name;
  }
}

TEST_F(OverwriteStoreTest, AnotherFileGetsItsOwnHeadingOnTop) {
  Store.Record(&File, LineAt(File, 1), 1, 2);
  Store.Record(&Other, LineAt(Other, 1), 3, 1);
  Store.Record(&Other, LineAt(Other, 1), 4, 1);
  ASSERT_EQ(Store.Text().size(), 6u);
  EXPECT_TRUE(StartsWith(Store.Text()[0], "\xAF\xAF /home/u/other.txt >> "));
  EXPECT_EQ(Store.Text()[1], "xw");
  EXPECT_EQ(Store.Text()[2], "");
  EXPECT_TRUE(StartsWith(Store.Text()[3], "\xAF\xAF /home/u/page.htm >> "));
  EXPECT_EQ(Store.Text()[4], "ab");
  // Groups counts afresh under the new heading: x and w join, and ab below is not included.
  EXPECT_EQ(Store.Groups(), 1);
  Store.Record(&File, LineAt(File, 1), 3, 1);
  EXPECT_EQ(Store.Text().size(), 9u) << "coming back to a file starts a new heading";
}

TEST_F(OverwriteStoreTest, AFileRecordTakenOverByAnotherFileGetsANewHeading) {
  Store.Record(&File, LineAt(File, 1), 1, 1);
  // The address passed to Record stays the same, so the store has to tell the files apart by name.
  File.FileName = "/home/u/next.txt"; // the window closed and its record now holds another file
  Store.Record(&File, LineAt(File, 1), 2, 1);
  ASSERT_EQ(Store.Text().size(), 6u);
  EXPECT_TRUE(StartsWith(Store.Text()[0], "\xAF\xAF /home/u/next.txt >> "));
  EXPECT_EQ(Store.Text()[1], "b");
}

TEST_F(OverwriteStoreTest, AFullStoreDropsTheOldestTextFirst) {
  FillFile(Other, {std::string(200, 'o')});
  // Older text from another file, which must be gone once the store has filled up.
  for (int i = 0; i < 20; ++i)
    Store.Record(&Other, LineAt(Other, 1), 0, 0);
  FillFile(File, {std::string(250, 'n')});
  for (int i = 0; i < 400; ++i) {
    Store.Record(&File, LineAt(File, 1), 0, 0);
    ASSERT_LE(Session.OverwriteSize, OverwriteStore::kCapacity);
    ASSERT_EQ(Session.OverwriteSize, SizeOf(Store));
  }
  EXPECT_TRUE(StartsWith(Store.Text()[0], "\xAF\xAF /home/u/page.htm >> "));
  for (size_t i = 1; i < Store.Text().size(); ++i)
    EXPECT_EQ(Store.Text()[i], std::string(250, 'n')) << "the other file's text went first";
  // Each recording adds 250 + 2 characters, so a store that gives up no more than needed stays
  // within 260 of its limit.
  EXPECT_GT(Session.OverwriteSize, OverwriteStore::kCapacity - 260);
  Store.Record(&File, LineAt(File, 1), 1, 1);
  EXPECT_EQ(Store.Text().back(), "n") << "the newest group is kept";
}

TEST_F(OverwriteStoreTest, ClearForgetsFileAndPosition) {
  Store.Record(&File, LineAt(File, 1), 2, 1);
  Store.Clear();
  EXPECT_TRUE(Store.Text().empty());
  EXPECT_EQ(Session.OverwriteSize, 0);
  EXPECT_EQ(Session.OverwriteFile, nullptr);
  // Column 3 follows column 2, so without the Clear this would join the b instead of standing
  // alone.
  Store.Record(&File, LineAt(File, 1), 3, 1);
  EXPECT_EQ(Body(), (std::vector<std::string>{"c", ""})) << "a fresh heading and group";
}

TEST_F(OverwriteStoreTest, RecordOverwriteFollowsTheToggle) {
  Session.RecoveryOn = false;
  RecordOverwrite(File, LineAt(File, 1), 1, 1);
  EXPECT_TRUE(TheOverwriteStore().Text().empty());
  Session.RecoveryOn = true;
  RecordOverwrite(File, LineAt(File, 1), 1, 1);
  EXPECT_EQ(TheOverwriteStore().Text().size(), 3u);
  ClearOverwriteStore();
  EXPECT_TRUE(TheOverwriteStore().Text().empty());
}

} // namespace
