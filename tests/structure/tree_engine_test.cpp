// The treeing engine: drawing, block style, untreeing, the line classes and the finishing rules.
#include <gtest/gtest.h>

#include "core/line_rec.h"
#include "structure/tree_fixture.h"
#include "structure/tree_trim.h"

namespace {

// Runs the engine over small texts and compares the drawn result, the levels and the panel text.
// The mode letter picks the pass: 't' draws, 'u' takes the drawing away, 's' records levels as
// notes on the lines without changing the text, and 'X' drops those notes. A test sets up the
// language, style, font or block first, then runs a pass and reads the file and the outcome. Tests
// that use 's' end with 'X', so the notes are gone before the lines are freed.
class TreeEngineTest : public TreeFixture {};

// Name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct DrawCase {
  const char* Name;
  uint8_t Style;
  const char* Input;
  const char* Expected;
};

// A branch starts in the parent's column and its dashes fill the gap up to the child. With parent
// in column 1 and a in column 5, the corner takes column 1 and dashes take 2 to 4; a child in
// column 2 leaves room for the corner alone. Block style draws a branch for the last child and
// gives the earlier ones a bar.
const DrawCase kDrawCases[] = {
    {"SiblingsLineByLine", 0, "parent\n    a\n    b\n    c", "parent\n├───a\n├───b\n└───c"},
    {"SiblingsBlockStyle", 1, "parent\n    a\n    b\n    c", "parent\n│   a\n│   b\n└───c"},
    {"OneColumnDeeperShowsOneDash", 0, "a\n b", "a\n└b"},
    {"BarsOnLinesBetweenSiblings", 0, "p\n  a\n    x\n    y\n  b", "p\n├─a\n│ ├─x\n│ └─y\n└─b"},
    {"BlockStyleKeepsBarsBetween", 1, "p\n  a\n    x\n    y\n  b", "p\n│ a\n│ │ x\n│ └─y\n└─b"},
    {"BlankLineBetweenIsPadded", 0, "p\n  a\n\n  b", "p\n├─a\n│\n└─b"},
    {"DedentFindsTheParentLevel", 0, "a\n  b\n    c\nd\n  e", "a\n└─b\n  └─c\nd\n└─e"},
    {"AllInColumnOneDrawsNothing", 0, "a\nb\nc", "a\nb\nc"},
    {"IndentedFirstLineIsTopLevel", 0, "   a\n   b\n     c", "   a\n   b\n   └─c"},
};

class TreeDrawTest : public TreeFixture, public testing::WithParamInterface<DrawCase> {};

TEST_P(TreeDrawTest, DrawsTheExpectedTree) {
  BlockTreeStyle = GetParam().Style;
  EXPECT_EQ(Tree(GetParam().Input), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TreeDrawTest, testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TreeEngineTest, CommentLineBetweenSiblingsIsASpacerWithABar) {
  Lang().CommentStart = "//";
  // A bar needs a blank to stand in: "// note" fills column 1, while the indented comment leaves
  // it free.
  EXPECT_EQ(Tree("p\n  a\n// note\n  // indented\n  b"), "p\n├─a\n// note\n│ // indented\n└─b");
}

TEST_F(TreeEngineTest, ContinuationEndMakesTheNextLineNoNode) {
  Lang().ContEnd = "\\";
  // The continued line is deeper but is no child: b stays a sibling of a.
  EXPECT_EQ(Tree("p\n  a \\\n      more\n  b"), "p\n├─a \\\n│     more\n└─b");
}

TEST_F(TreeEngineTest, ContinuationStartCharacterMakesAContinuation) {
  Lang().ContStart = "&";
  EXPECT_EQ(Tree("p\n  a\n    & more\n  b"), "p\n├─a\n│   & more\n└─b");
}

TEST_F(TreeEngineTest, ContinuationColumnMakesAContinuation) {
  Lang().ContColumn = "6";
  // p stands in column 7, so its children's bar falls there, just behind the + in column 6 that
  // marks the line as a continuation.
  EXPECT_EQ(Tree("      p\n        a\n     +  more\n        b"),
            "      p\n      ├─a\n     +│ more\n      └─b");
}

TEST_F(TreeEngineTest, TrailingCommentWithoutEndStartsACommentBlock) {
  Lang().CommentStart = "/*";
  Lang().CommentEnd = "*/";
  // Everything after "x /* open" up to the line ending in "*/" is comment; d is b's sibling.
  EXPECT_EQ(Tree("p\n  b /* open\n      zzz\n   still */\n  d"),
            "p\n├─b /* open\n│     zzz\n│  still */\n└─d");
}

TEST_F(TreeEngineTest, CommentColumnMarksCommentLines) {
  Lang().CommentStart = "C";
  Lang().CommentColumn = "1";
  // a and b are both children of p: each finds p as the nearest line indented no deeper.
  EXPECT_EQ(Tree("  p\nC   comment\n      a\n    b"), "  p\nC │ comment\n  ├───a\n  └─b");
}

TEST_F(TreeEngineTest, LineStartingWith255IsOneLevelDeeperAndNoNode) {
  FillFile(file, "p\n  a\n\xff x\n  b");
  Run('s');
  EXPECT_EQ(TreeLevelOf(LineAt(file, 3)), 3);
  EXPECT_EQ(TreeLevelOf(LineAt(file, 4)), 2);
  Run('X');
}

TEST_F(TreeEngineTest, TerminatorJoinsUnfinishedStatements) {
  Lang().Terminator = ';';
  // begin counts as a whole statement without the terminator, so x and y become its children
  // instead of continuing it.
  Lang().Singles = "begin \r\n";
  // "select" has no terminator and is no single: the next lines continue it until ";".
  EXPECT_EQ(Tree("select a,\n  b\n  from t;\nbegin\n  x;\n  y;"),
            "select a,\n  b\n  from t;\nbegin\n├─x;\n└─y;");
  FillFile(file, "select a,\n  b\n  from t;\nbegin\n  x;");
  Run('s');
  EXPECT_EQ(TreeLevelOf(LineAt(file, 2)), 1);
  EXPECT_EQ(TreeLevelOf(LineAt(file, 5)), 2);
  Run('X');
}

TEST_F(TreeEngineTest, UntreeGivesBackTheText) {
  const char* text = "p\n  a\n\n    x\n  b";
  Tree(text);
  outcome = Run('u');
  // The blank line was padded to the branch column: the padding goes with the bar.
  EXPECT_EQ(FileText(file), text);
  EXPECT_EQ(file.Treed, 0);
  EXPECT_EQ(outcome.TreePanel, "  UnTreed ");
}

TEST_F(TreeEngineTest, UntreeStopsAtA255) {
  // The bar before the 255 turns into a blank; the one behind it stays.
  EXPECT_EQ(Tree("a\xb3\xff\xb3", 'u'), "a \xff│");
}

TEST_F(TreeEngineTest, RetreeIsStable) {
  const std::string once = Tree("p\n  a\n    x\n  b\nq\n  c");
  Run('t');
  EXPECT_EQ(FileText(file), once);
  // The second style is laid over a tree already drawn in the first, so the old branches must read
  // as indentation.
  BlockTreeStyle = 1;
  Run('t');
  const std::string block = FileText(file);
  Run('t');
  EXPECT_EQ(FileText(file), block);
}

TEST_F(TreeEngineTest, TreeingLeavesNoNotes) {
  Tree("p\n  a\n\n  b");
  for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
    EXPECT_EQ(line->Notes, nullptr);
}

TEST_F(TreeEngineTest, WholeFileTreeSetsLevelsAndPanel) {
  file.RightMapColumn = 40;
  Tree("p\n  a\n    x");
  // A pass over the whole file leaves the deepest level here: p is 1, a is 2, x is 3.
  EXPECT_EQ(file.Treed, 3);
  EXPECT_EQ(outcome.TreePanel, "Treed 3");
  EXPECT_EQ(file.Modified, 1);
  EXPECT_EQ(file.RightMapColumn, 0);
  EXPECT_EQ(Session.RepaintFlags, 54);
  Tree("a\nb");
  EXPECT_EQ(file.Treed, 1);
  EXPECT_EQ(outcome.TreePanel, "Treed 1");
}

TEST_F(TreeEngineTest, FontWithoutBoxCharactersIsReplaced) {
  struct Case {
    // Case does not matter, but the start of a name is not enough: terminal passes and Ter does
    // not.
    const char* Font;
    bool Replaced;
  } cases[] = {{"Courier New", true}, {"MS LineDraw", false}, {"terminal", false}, {"Ter", true}};
  for (const Case& c : cases) {
    fontName = c.Font;
    Session.LastMessageIndex = -1;
    Tree("a\n b");
    EXPECT_EQ(outcome.FontReplaced, c.Replaced) << c.Font;
    EXPECT_EQ(Session.LastMessageIndex, c.Replaced ? 60 : -1) << c.Font;
  }
}

TEST_F(TreeEngineTest, WindowWithoutLanguageChangesNothing) {
  // The list holds a single definition at index 0, so index 3 finds none and the file stays as it
  // was.
  languageIndex = 3;
  EXPECT_EQ(Tree("p\n  a"), "p\n  a");
  EXPECT_FALSE(outcome.Done);
  EXPECT_EQ(file.Modified, 0);
  EXPECT_EQ(outcome.TreePanel, "");
}

TEST_F(TreeEngineTest, BlockPassTreesOnlyTheBlockLines) {
  FillFile(file, "p\n  a\nq\n  b\n  c\nr\n  d");
  for (int n = 3; n <= 6; ++n)
    SetFlag(LineAt(file, n), kFlagInBlock, true);
  Session.BlockHidden = false;
  Session.BlockBeginLine = LineAt(file, 3);
  Session.BlockBeginCol = 1;
  Session.BlockEndLine = LineAt(file, 6);
  Session.BlockEndCol = 1;
  SetCursorLine(file, LineAt(file, 4), 4);
  for (bool rect : {false, true}) {
    Session.BlockRect = rect;
    outcome = Run('t');
    // The end line is inside the range only in rectangular style; it is a top-level line either
    // way.
    EXPECT_EQ(FileText(file), "p\n  a\nq\n├─b\n└─c\nr\n  d");
    EXPECT_EQ(file.Treed, kTreedYes);
    EXPECT_EQ(outcome.TreePanel, "  Treed");
  }
  // The block is still marked, but with the cursor outside it the pass takes the whole file.
  SetCursorLine(file, LineAt(file, 1), 1);
  Run('t');
  EXPECT_EQ(FileText(file), "p\n└─a\nq\n├─b\n└─c\nr\n└─d");
}

TEST_F(TreeEngineTest, LevelPassMarksLevelsAndSpacers) {
  Lang().CommentStart = "#";
  FillFile(file, "p\n  a\n\n# c\n    x\n  b\n\n");
  Run('s');
  EXPECT_EQ(file.Treed, 3);
  EXPECT_EQ(file.TrimLevel, 3);
  const int levels[] = {1, 2, 3, 3, 3, 2, 1, 1};
  const bool spacer[] = {false, false, true, true, false, false, true, true};
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(TreeLevelOf(LineAt(file, n)), levels[n - 1]);
    EXPECT_EQ(IsSpacerLine(LineAt(file, n)), spacer[n - 1]);
  }
  // The level pass draws nothing.
  EXPECT_EQ(FileText(file), "p\n  a\n\n# c\n    x\n  b\n\n");
  Run('X');
  for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
    EXPECT_EQ(line->Notes, nullptr);
}

TEST_F(TreeEngineTest, LevelPassKeepsTreeCharactersAfterTheIndent) {
  EXPECT_EQ(Tree("p\n│ a\n  x │ y", 's'), "p\n│ a\n  x │ y");
  Run('X');
}

TEST_F(TreeEngineTest, UntreeForSavingFindsTheFileType) {
  // UntreeFile gets no language index; it finds the definition by the extension, which matches the
  // fixture's key tst.
  file.FileName = "/w/x.tst";
  Tree("p\n  a");
  UntreeFile(file);
  EXPECT_EQ(FileText(file), "p\n  a");
  EXPECT_EQ(file.Treed, 0);
}

} // namespace
