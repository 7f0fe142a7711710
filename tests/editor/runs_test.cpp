// Colour runs of a row: notes, treeing, right mapping, block, markers and the run limit.
#include <string>
#include <vector>

#include "editor/row_runs.h"
#include "render_window.h"

namespace {

// The runs as "ATTR:END" items, e.g. "E0:4 9E:255".
std::string RunsText(const RowRuns& runs) {
  std::string out;
  char item[16];
  for (int i = 0; i < runs.Count; ++i) {
    std::snprintf(item, sizeof item, "%s%02X:%d", i ? " " : "", runs.Attr[i], runs.EndCol[i]);
    out += item;
  }
  return out;
}

class RunsTest : public ViewTest {
protected:
  std::string Runs(int lineNo) {
    RowRec row;
    BuildRowRuns(Window.File, Line(lineNo), row);
    return RunsText(row.Runs);
  }
};

TEST_F(RunsTest, PlainLineIsOneRunOfTheTextAttribute) {
  Load({"hello"});
  EXPECT_EQ(Runs(1), "E0:255");
}

TEST_F(RunsTest, LineColourReplacesTheTextAttribute) {
  Load({"hello"});
  Line(1)->Colour = 0x9F;
  EXPECT_EQ(Runs(1), "9F:255");
}

TEST_F(RunsTest, NoLineIsTheBlankAttribute) {
  Load({"x"});
  Window.File.BlankAttr = 0x07;
  RowRec row;
  BuildRowRuns(Window.File, nullptr, row);
  EXPECT_EQ(RunsText(row.Runs), "07:255");
}

TEST_F(RunsTest, ColourNotesApplyInListOrder) {
  Load({"<p class=x>text</p>"});
  // PushNote puts the newest note first: the span is applied after the colour-to-end.
  AddNote(Line(1), kNoteColourSpan, 0x2E, 3, 4);  // 3 columns from column 4
  AddNote(Line(1), kNoteColourToEnd, 5, 0x9E, 0); // columns 5..255
  EXPECT_EQ(Runs(1), "E0:3 2E:6 9E:255");
}

TEST_F(RunsTest, SpanPastTheLastColumnStopsThere) {
  Load({"x"});
  AddNote(Line(1), kNoteColourSpan, 0x2E, 20, 250);
  EXPECT_EQ(Runs(1), "E0:249 2E:255");
}

struct TreeCase {
  const char* Name;
  std::string Text;
  std::string Prefix;
  std::string Expected;
};

class TreeRunsTest : public RunsTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(TreeRunsTest, TreeingColourFromTheFirstTreeCharacter) {
  Load({GetParam().Text});
  Session.TreeCommentPrefix = GetParam().Prefix;
  EXPECT_EQ(Runs(1), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeRunsTest,
    ::testing::Values(
        // Leading spaces stay text-coloured; spaces after the first tree character are treeing.
        TreeCase{"LeadingSpaces", "  \xB3 \xC0\xC4x", ";", "E0:2 B0:6 E0:255"},
        TreeCase{"CommentPrefixSkipped", ";\xC3\xC4 end", ";", "E0:1 B0:4 E0:255"},
        TreeCase{"NoTreeCharacters", "    plain", ";", "E0:255"},
        TreeCase{"WalkStopsAtText", "\xB3x\xB3", "", "B0:1 E0:255"}),
    [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.Name); });

TEST_F(RunsTest, RightMappingColoursTheTextAfterTheContentEnd) {
  Load({"ab cd     // note"});
  Window.File.RightMapColumn = 8; // a space: the content ends at "d"
  EXPECT_EQ(Runs(1), "E0:5 70:17 E0:255");
}

TEST_F(RunsTest, RightMappingStepsLeftOverTreeCharactersAndSingleSpaces) {
  Load({"code  x \xB3 y   tail"});
  Window.File.RightMapColumn = 10; // a space, then 179 and single spaces back to "x"
  EXPECT_EQ(Runs(1), "E0:7 70:18 E0:255");
}

TEST_F(RunsTest, RightMappingNeedsTheLineToReachTheColumn) {
  Load({"short"});
  Window.File.RightMapColumn = 40;
  EXPECT_EQ(Runs(1), "E0:255");
}

struct BlockCase {
  const char* Name;
  bool Rect;
  int BeginLine, BeginCol, EndLine, EndCol;
  std::vector<std::string> Expected; // runs of lines 1..3
};

class BlockRunsTest : public RunsTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockRunsTest, BlockColumnsTakeTheBlockAttribute) {
  const BlockCase& c = GetParam();
  Load({"first line", "second line", "third line"});
  Session.BlockRect = c.Rect;
  Session.BlockBeginLine = Line(c.BeginLine);
  Session.BlockBeginCol = c.BeginCol;
  Session.BlockEndLine = Line(c.EndLine);
  Session.BlockEndCol = c.EndCol;
  for (int n = c.BeginLine; n <= c.EndLine; ++n)
    Line(n)->Flags |= kFlagInBlock;
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(Runs(n), c.Expected[n - 1]) << "line " << n;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockRunsTest,
    ::testing::Values(
        BlockCase{
            "Rectangle", true, 1, 3, 2, 6, {"E0:2 0E:5 E0:255", "E0:2 0E:5 E0:255", "E0:255"}},
        BlockCase{"WholeLineRectangle", true, 2, 4, 3, 4, {"E0:255", "E0:3 0E:255", "E0:3 0E:255"}},
        BlockCase{
            "RectangleEndLeftOfBegin", true, 1, 6, 1, 3, {"E0:2 0E:5 E0:255", "E0:255", "E0:255"}},
        BlockCase{"StreamOneLine", false, 2, 2, 2, 5, {"E0:255", "E0:1 0E:4 E0:255", "E0:255"}},
        BlockCase{"StreamThreeLines", false, 1, 4, 3, 3, {"E0:3 0E:255", "0E:255", "0E:2 E0:255"}}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.Name); });

TEST_F(RunsTest, RectangleEndLeftOfBeginIsPutInOrder) {
  Load({"first line"});
  Session.BlockBeginLine = Session.BlockEndLine = Line(1);
  Session.BlockBeginCol = 6;
  Session.BlockEndCol = 3;
  Line(1)->Flags |= kFlagInBlock;
  Runs(1);
  EXPECT_EQ(Session.BlockBeginCol, 3);
  EXPECT_EQ(Session.BlockEndCol, 6);
}

TEST_F(RunsTest, BlockReplaceModeShowsTheTreeingColoursExchanged) {
  Load({"abcdef"});
  Session.BlockReplace = true;
  Session.BlockBeginLine = Session.BlockEndLine = Line(1);
  Session.BlockBeginCol = 2;
  Session.BlockEndCol = 4;
  Line(1)->Flags |= kFlagInBlock;
  EXPECT_EQ(Runs(1), "E0:1 0B:3 E0:255");
}

TEST_F(RunsTest, SixtyColourChangesKeepFortyNineRunsAndTheLastToTheEnd) {
  Load({std::string(70, 'x')});
  for (int col = 60; col >= 1; --col) // pushed newest first: list order is columns 1..60
    AddNote(Line(1), kNoteColourSpan, col % 2 ? 0x1E : 0x2E, 1, static_cast<uint8_t>(col));
  RowRec row;
  BuildRowRuns(Window.File, Line(1), row);
  ASSERT_EQ(row.Runs.Count, kMaxRuns);
  for (int i = 0; i < kMaxRuns - 1; ++i) {
    EXPECT_EQ(row.Runs.EndCol[i], i + 1);
    EXPECT_EQ(row.Runs.Attr[i], (i + 1) % 2 ? 0x1E : 0x2E);
  }
  EXPECT_EQ(row.Runs.Attr[kMaxRuns - 1], 0xE0);
  EXPECT_EQ(row.Runs.EndCol[kMaxRuns - 1], 255);
}

TEST_F(RunsTest, MarkerIsTheNumberOfTheFirstMarkerOnTheLine) {
  Load({"a", "b"});
  Session.MarkerTable[0].Line = Line(1);
  Session.MarkerTable[4].Line = Line(2);
  Session.MarkerTable[6].Line = Line(2);
  Line(1)->Flags |= kFlagMarker;
  Line(2)->Flags |= kFlagMarker;
  RowRec row;
  BuildRowRuns(Window.File, Line(1), row);
  EXPECT_EQ(row.Marker, 1); // marker 1 is not taken for "none"
  BuildRowRuns(Window.File, Line(2), row);
  EXPECT_EQ(row.Marker, 5);
}

} // namespace
