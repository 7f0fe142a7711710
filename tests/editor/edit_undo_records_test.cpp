// The undo records the line edits leave: kind, description and the line they point at.
#include <filesystem>
#include <functional>

#include "core/undo_store.h"
#include "editor/edit_fixture.h"
#include "editor/line_edit.h"
#include "editor/line_edit_delete.h"
#include "editor/line_edit_lines.h"
#include "editor/line_edit_new_line.h"
#include "editor/line_edit_tab.h"

namespace {

// Runs line edits with recovery switched on and reads back the undo headers they leave. The
// fixture empties the store around each test and turns its text into parsed headers, so a test can
// load lines, edit and look at the newest header first. The table covers the kind, description and
// line number of different edits; the single tests cover when a second record is made and where
// overwritten characters go.
class UndoRecordTest : public EditTest {
protected:
  // The base set-up runs first, so the recovery settings made here come after whatever it puts
  // into Session and Window. The undo store is reached through a global function and is not a
  // member of the fixture, so records of an earlier test are cleared before the first edit.
  void SetUp() override {
    EditTest::SetUp();
    Session.RecoveryOn = true;
    Session.ProgramFolder = ::testing::TempDir();
    // The table cases look for this serial in the header, which shows that a record carries the
    // serial of the window it was made in.
    Window.FileSerial = 41;
    ClearUndoStore();
  }
  // The store is emptied again while the fixture's settings still stand, and only then does the
  // base tear down.
  void TearDown() override {
    ClearUndoStore();
    EditTest::TearDown();
  }

  // The headers in the store, newest first.
  std::vector<UndoHeader> Headers() {
    std::vector<UndoHeader> out;
    for (const std::string& line : TheUndoStore().Text()) {
      UndoHeader header;
      // The store's text also holds lines that are not headers, so a line is parsed only once it
      // is known to be one, and a header that fails to parse is left out. The order is the store's
      // own: index 0 is the newest because the store lists it first.
      if (IsUndoHeader(line) && ParseUndoHeader(line, header)) out.push_back(header);
    }
    return out;
  }
};

// One edit and the header it must leave. The edit is a function, so that commands with different
// arguments, such as TypeChar and TabTo, can share one test body.
struct RecordCase {
  const char* Name;
  std::vector<std::string> Lines;
  int Line, Col;
  bool Insert;
  std::function<void(EditWindow&)> Edit;
  char Kind;
  const char* Description;
  int N1; // line before which undo puts the saved lines back (for D: the line to delete)
};

class RecordTest : public UndoRecordTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordTest, RecordsTheEdit) {
  const RecordCase& c = GetParam();
  Load(c.Lines, c.Line, c.Col);
  // The mode is set after loading and before the edit, so the case's own value is the one in force
  // when the command runs.
  Window.InsertMode = c.Insert;
  c.Edit(Window);
  const std::vector<UndoHeader> headers = Headers();
  // This has to stop the test, because the checks below read headers[0].
  ASSERT_FALSE(headers.empty());
  EXPECT_EQ(headers[0].Kind, c.Kind);
  EXPECT_EQ(headers[0].Description, c.Description);
  EXPECT_EQ(headers[0].Serial, 41);
  EXPECT_EQ(headers[0].N1, c.N1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordTest,
                         ::testing::Values(RecordCase{"Typing",
                                                      {"a", "bc"},
                                                      2,
                                                      2,
                                                      true,
                                                      [](EditWindow& w) { TypeChar(w, 'x'); },
                                                      'X',
                                                      "Inline edits",
                                                      1},
                                           RecordCase{"Split",
                                                      {"a", "bc"},
                                                      2,
                                                      2,
                                                      true,
                                                      [](EditWindow& w) { NewLineKey(w); },
                                                      'X',
                                                      "Line split",
                                                      1},
                                           RecordCase{"NewLine",
                                                      {"a", "bc"},
                                                      2,
                                                      3,
                                                      true,
                                                      [](EditWindow& w) { NewLineKey(w); },
                                                      'D',
                                                      "New line",
                                                      3},
                                           RecordCase{"TabInsert",
                                                      {"a", "bc"},
                                                      2,
                                                      1,
                                                      true,
                                                      [](EditWindow& w) { TabTo(w, 5); },
                                                      'R',
                                                      "Tab Insert",
                                                      1},
                                           RecordCase{"TabLeft",
                                                      {"a", "      x"},
                                                      2,
                                                      7,
                                                      true,
                                                      [](EditWindow& w) { BackspaceKey(w); },
                                                      'R',
                                                      "Tab Left",
                                                      1},
                                           RecordCase{"LineJoin",
                                                      {"a", "bc", "d"},
                                                      2,
                                                      1,
                                                      true,
                                                      [](EditWindow& w) { BackspaceKey(w); },
                                                      'R',
                                                      "Line Join",
                                                      0},
                                           RecordCase{"DeletedCharacters",
                                                      {"a", "bc"},
                                                      2,
                                                      1,
                                                      true,
                                                      [](EditWindow& w) { DeleteChar(w); },
                                                      'X',
                                                      "Inline edits",
                                                      1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UndoRecordTest, TypingAlongOneLineMakesOneRecord) {
  Load({"abc"}, 1, 1);
  for (char ch : std::string("hello"))
    TypeChar(Window, ch);
  // Five characters go into the same line, and just the first of them makes a record; the other
  // four find the line already recorded.
  EXPECT_EQ(Headers().size(), 1u);
}

TEST_F(UndoRecordTest, TypingOnAnUndeletedLineIsRecordedAgain) {
  Load({"abc", "def"}, 1, 1);
  TypeChar(Window, 'x');
  DeleteCurrentLine(Window, true);
  ASSERT_TRUE(UndeleteLine(Window));
  // The count is taken after the undelete, so records left by the first typing, the delete and the
  // undelete do not blur the check for exactly one more.
  const size_t before = Headers().size();
  TypeChar(Window, 'y');
  ASSERT_EQ(Headers().size(), before + 1);
  EXPECT_EQ(Headers()[0].Description, "Inline edits");
}

TEST_F(UndoRecordTest, OverwrittenCharactersGoToTheOverwriteStore) {
  Load({"abc"}, 1, 1);
  Window.InsertMode = false;
  TypeChar(Window, 'x');
  TypeChar(Window, 'y');
  EXPECT_EQ(Text(1), "xyc");
  // Two characters, "a" and "b", were overwritten. The test asks that something was stored and
  // does not fix how many bytes that takes.
  EXPECT_GT(Session.OverwriteSize, 0);
}

} // namespace
