// Deleting characters, line ends and lines, and putting them back.
#include "editor/edit_fixture.h"
#include "editor/line_edit_delete.h"
#include "editor/line_edit_lines.h"
#include "editor/line_edit_tab.h"

namespace {

// Loads a few lines, runs one delete, insert or restore function, and checks the text together
// with everything that points into it: cursor, block ends, markers and top line. Deleted
// characters gather in a run that RestoreDeletedChars puts back, and deleted lines go to a
// separate store read by UndeleteLine. Columns count from 1, and a block's end column is one past
// its last character.
TEST_F(EditTest, DeleteCharRemovesTheCharacterAndKeepsMarkersOnTheirCharacters) {
  Load({"abcdef"}, 1, 3);
  SetMarker(0, 1, 5); // on "e"
  SetMarker(1, 1, 2); // on "b", left of the cursor
  SetBlock(1, 2, 1, 6);
  DeleteChar(Window);
  EXPECT_EQ(Text(1), "abdef");
  EXPECT_EQ(Session.MarkerTable[0].Col, 4);
  EXPECT_EQ(Session.MarkerTable[1].Col, 2);
  EXPECT_EQ(Session.BlockBeginCol, 2);
  EXPECT_EQ(Session.BlockEndCol, 5);
}

TEST_F(EditTest, DeletingTheLastCharacterOfABlockRemovesIt) {
  Load({"abc"}, 1, 2);
  // Columns 2 to 3 cover only "b", so the deletion leaves an empty block, and both line pointers
  // must become null.
  SetBlock(1, 2, 1, 3);
  DeleteChar(Window);
  EXPECT_EQ(Session.BlockBeginLine, nullptr);
  EXPECT_EQ(Session.BlockEndLine, nullptr);
}

TEST_F(EditTest, DeleteBeyondTheTextNeverJoinsLines) {
  Load({"ab", "cd"}, 1, 5);
  DeleteChar(Window);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"ab", "cd"}));
}

TEST_F(EditTest, ThreeDeletesAtOnePlaceComeBackAsOneText) {
  Load({"abcdef"}, 1, 2);
  // The cursor stays at column 2 while "b", "c" and "d" go in turn, so the three deletions form
  // one run.
  for (int i = 0; i < 3; ++i)
    DeleteChar(Window);
  ASSERT_EQ(Text(1), "aef");
  RestoreDeletedChars(Window);
  EXPECT_EQ(Text(1).substr(0, 6), "abcdef");
  EXPECT_EQ(Col(), 5);
  // The restored text is the shown block.
  EXPECT_EQ(Session.BlockBeginCol, 2);
  EXPECT_EQ(Session.BlockEndCol, 5);
  EXPECT_FALSE(Session.BlockHidden);
}

TEST_F(EditTest, BackspacesGatherInFrontOfTheRun) {
  // The first Backspace takes "d" and the second "c". Each goes in front of the run, which keeps
  // it in text order.
  Load({"abcdef"}, 1, 5);
  BackspaceKey(Window);
  BackspaceKey(Window);
  ASSERT_EQ(Text(1), "abef");
  EXPECT_EQ(Session.DeletedChars, "cd");
}

TEST_F(EditTest, RestoringARunTakesTheNewestFromTheHistory) {
  Load({"abcdef"}, 1, 1);
  DeleteChar(Window); // run "a"
  // The text is now "bcdef", so column 3 is "d". Deleting at another place starts a new run.
  Window.File.CursorCol = 3;
  DeleteChar(Window); // a new run "d"; "a" goes to the history
  // With the current run emptied, the restore has to fall back on the history, and "a" lands at
  // column 3 between "bc" and "ef".
  Session.DeletedChars.clear();
  RestoreDeletedChars(Window);
  EXPECT_EQ(Text(1).substr(0, 5), "bcaef");
}

TEST_F(EditTest, RestoredCharactersAreInsertedLiterally) {
  // InsertTextAtCursor gives "#" a special meaning, so restored text must not be expanded the same
  // way.
  Load({"#define x"}, 1, 1);
  DeleteChar(Window);
  DeleteChar(Window);
  ASSERT_EQ(Text(1), "efine x");
  RestoreDeletedChars(Window);
  EXPECT_EQ(Text(1).substr(0, 9), "#define x");
}

TEST_F(EditTest, DeleteToLineEndCutsTheLineAndPullsBackBlockEndAndMarkers) {
  Load({"abcdef", "next"}, 1, 3);
  // The cut is at column 3. The block end at 6 and the marker at 5 lie beyond it and are pulled
  // back to 3, while the block beginning at 2 stays.
  SetBlock(1, 2, 1, 6);
  SetMarker(0, 1, 5);
  DeleteToLineEnd(Window);
  EXPECT_EQ(Text(1), "ab");
  EXPECT_EQ(Session.BlockEndCol, 3);
  EXPECT_EQ(Session.MarkerTable[0].Col, 3);
  EXPECT_EQ(Session.DeletedChars, "cdef");
}

TEST_F(EditTest, DeleteToLineEndMovesABlockBeginningAfterTheCursorToTheNextLine) {
  Load({"abcdef", "next", "last"}, 1, 3);
  SetBlock(1, 5, 2, 3);
  // SetBlock fills only the session's fields, so the line's flag is set by hand; otherwise its
  // clearing would prove nothing.
  SetFlag(Line(1), kFlagInBlock, true);
  DeleteToLineEnd(Window);
  EXPECT_EQ(Session.BlockBeginLine, Line(2));
  EXPECT_EQ(Session.BlockBeginCol, 1);
  EXPECT_FALSE(Line(1)->Flags & kFlagInBlock);
}

TEST_F(EditTest, DeleteToLineEndBeyondTheTextDoesNothing) {
  Load({"abc"}, 1, 6);
  DeleteToLineEnd(Window);
  EXPECT_EQ(Text(1), "abc");
  EXPECT_EQ(Window.File.Modified, 0);
}

struct InsertCase {
  const char* Name;
  std::string Text;
  std::string Inserted;
};

class InsertTextTest : public EditTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertTextTest, ExpandsTheText) {
  Load({"[]"}, 1, 2);
  Window.File.FileName = "/home/u/Site/Index.HTM";
  InsertTextAtCursor(Window, GetParam().Text);
  const std::string& want = GetParam().Inserted;
  EXPECT_EQ(Text(1).substr(0, want.size() + 2), "[" + want + "]");
  // The cursor ends just behind the insertion: nine characters of "Index.HTM" take it from column
  // 2 to 11.
  EXPECT_EQ(Col(), 2 + static_cast<int>(want.size()));
}

// The number in "Version : 5" is the value of the byte after "=", and 65 is the character code of
// "A". A leading "!" is dropped and switches the expansion off for the rest.
INSTANTIATE_TEST_SUITE_P(Cases, InsertTextTest,
                         ::testing::Values(InsertCase{"EmptyIsTheFileName", "", "Index.HTM"},
                                           InsertCase{"Version", "=\x05", "Version : 5"},
                                           InsertCase{"Frame", "#A", "Frame_65"},
                                           InsertCase{"Literal", "!#A", "#A"},
                                           InsertCase{"Plain", "abc", "abc"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditTest, InsertedTextIsCutAtTheLineLimit) {
  Load({std::string(250, 'a')}, 1, 251);
  InsertTextAtCursor(Window, "0123456789");
  EXPECT_LE(Length(Line(1)), 255);
  // Only three of the ten digits fit, filling columns 251 to 253, and the rest are dropped.
  EXPECT_EQ(Text(1).substr(0, 253), std::string(250, 'a') + "012");
  EXPECT_EQ(Col(), 254);
}

TEST_F(EditTest, DeletingTheLastLineLeavesALineOfOneSpace) {
  Load({"abc"}, 1, 2);
  DeleteCurrentLine(Window, true);
  // A file never runs out of lines here: the only line is replaced by a single space, and the top
  // line and cursor line must both point to it.
  EXPECT_EQ(Texts(), (std::vector<std::string>{" "}));
  EXPECT_EQ(Window.File.TopLine, Cur());
  EXPECT_EQ(Col(), 1);
}

TEST_F(EditTest, DeletingALineMovesTheCursorAndTheBlockToTheNextLine) {
  Load({"one", "two", "three"}, 2, 2);
  SetBlock(2, 2, 3, 2);
  SetMarker(0, 2, 1);
  DeleteCurrentLine(Window, true);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(Cur(), Line(2));
  // Line() counts from the first line on every call, so Line(2) is now the record of "three".
  EXPECT_EQ(Session.BlockBeginLine, Line(2));
  EXPECT_EQ(Session.BlockBeginCol, 1);
  // Unlike the block, a marker on the deleted line is dropped and not moved.
  EXPECT_EQ(Session.MarkerTable[0].Line, nullptr);
  EXPECT_EQ(Window.File.LineCount, 2);
}

TEST_F(EditTest, DeletingTheLineHoldingTheWholeBlockClearsIt) {
  Load({"one", "two"}, 1, 1);
  SetBlock(1, 1, 1, 3);
  DeleteCurrentLine(Window, true);
  EXPECT_EQ(Session.BlockBeginLine, nullptr);
}

TEST_F(EditTest, DeletingTheFirstLineMovesTheTopLine) {
  Load({"one", "two"}, 1, 1);
  DeleteCurrentLine(Window, true);
  EXPECT_EQ(Window.File.TopLine, Line(1));
  EXPECT_EQ(Text(1), "two");
  EXPECT_EQ(Line(1)->Prev, nullptr);
}

TEST_F(EditTest, UndeleteBringsTheLineBackAboveTheCursor) {
  Load({"one", "two", "three"}, 2, 1);
  DeleteCurrentLine(Window, true);
  ASSERT_TRUE(UndeleteLine(Window));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Cur(), Line(2));
  // The first undelete took the only stored line out, so a second one finds nothing.
  EXPECT_FALSE(UndeleteLine(Window));
}

TEST_F(EditTest, UndeleteIntoAFileOfOneBlankLineReplacesItsText) {
  Load({"keep me", "x"}, 1, 1);
  DeleteCurrentLine(Window, true);
  // The stored line outlives the loading of new text, so it can come back into a different file
  // content.
  Load({""}, 1, 1);
  ASSERT_TRUE(UndeleteLine(Window));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"keep me"}));
}

TEST_F(EditTest, BlankLastLineIsNotKept) {
  Load({"one", "  "}, 2, 1);
  DeleteCurrentLine(Window, true);
  EXPECT_FALSE(UndeleteLine(Window));
}

TEST_F(EditTest, NoUndeleteWhenTheStoreIsOff) {
  Load({"one", "two"}, 1, 1);
  DeleteCurrentLine(Window, true);
  // The limit drops to zero only after the deletion, so UndeleteLine must refuse whatever was
  // stored before.
  Session.DeletedLinesMax = 0;
  EXPECT_FALSE(UndeleteLine(Window));
}

} // namespace
