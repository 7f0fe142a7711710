// The row cache: building it, text columns, tree-trim folding and shifting by one line.
#include "editor/build_rows.h"
#include "render_window.h"

namespace {

// Builds the row cache and checks which lines it holds, what each row records about its text and
// its hidden neighbours, and how scrolling shifts it. The helpers put tree-trim notes on loaded
// lines and read back the cached line numbers. Lines must be loaded before notes are added, and a
// change of TopLine or trim level reaches the cache through BuildRows.
class RowsTest : public ViewTest {
protected:
  // Tree-trim level notes on every line: levels[i] for line i + 1, negative for a spacer.
  void TrimLevels(const std::vector<int>& levels, int trimLevel) {
    for (size_t i = 0; i < levels.size(); ++i) {
      const bool spacer = levels[i] < 0;
      // The sign picks just the kind of note; the level itself is stored positive, so -1 becomes a
      // spacer at level 1. There must be no more levels than loaded lines, as Line returns null
      // past the last one.
      AddNote(Line(static_cast<int>(i + 1)), spacer ? kNoteTreeSpacer : kNoteTreeLevel, 0, 0,
              static_cast<uint8_t>(spacer ? -levels[i] : levels[i]));
    }
    Window.File.TrimLevel = static_cast<uint8_t>(trimLevel);
  }
  std::vector<int> LineNumbers() {
    std::vector<int> numbers;
    for (const RowRec& row : Window.File.RowCache)
      numbers.push_back(row.LineNo);
    return numbers;
  }
};

TEST_F(RowsTest, RowsFollowTheTopLineUpToTheRowsShown) {
  Load({"one", "two", "three", "four", "five", "six"}, 4);
  Window.File.TopLine = Line(2);
  BuildRows(Window);
  EXPECT_EQ(LineNumbers(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(Window.File.RowCache[0].Line, Line(2));
}

TEST_F(RowsTest, TextColumnsSkipSpacesAndLineDrawing) {
  Load({"  \xB3 \xC4 x y  ", "   ", "\xC0\xC4"});
  BuildRows(Window);
  // Column 3 holds a vertical bar and column 5 a horizontal one, so the text runs from "x" at 7 to
  // "y" at 9. Lines with nothing but spaces or line drawing give 0.
  EXPECT_EQ(Window.File.RowCache[0].FirstCol, 7);
  EXPECT_EQ(Window.File.RowCache[0].LastCol, 9);
  EXPECT_EQ(Window.File.RowCache[1].FirstCol, 0);
  EXPECT_EQ(Window.File.RowCache[2].LastCol, 0);
}

TEST_F(RowsTest, CursorBelowTheEndOfTheFileMovesToTheLastRow) {
  Load({"one", "two", "three"}, 6);
  // Row 5 has no line in a file of three, so building must bring both the cursor row and the
  // current line back to the last one.
  Window.File.CursorRow = 5;
  BuildRows(Window);
  EXPECT_EQ(Window.File.CursorRow, 3);
  EXPECT_EQ(Window.File.CurLine, Line(3));
}

TEST_F(RowsTest, SuspendedPaintingKeepsTheCache) {
  Load({"one", "two"});
  BuildRows(Window);
  // Painting is suspended after a first build, so there is a cache to keep although the top line
  // then changes.
  Session.PaintSuspended = true;
  Window.File.TopLine = Line(2);
  BuildRows(Window);
  EXPECT_EQ(LineNumbers(), (std::vector<int>{1, 2}));
}

TEST_F(RowsTest, TreeTrimSkipsDeeperLinesAndMarksWhatIsHidden) {
  Load({"a", "  b", "    c", "d", "; note", "e"}, 6);
  TrimLevels({1, 2, 3, 1, -1, 1}, 1);
  Window.TrimSpacersShown = false;
  BuildRows(Window);
  EXPECT_EQ(LineNumbers(), (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(Window.File.RowCache[0].TrimBelow, 3);
  EXPECT_EQ(Window.File.RowCache[1].TrimBelow, 0); // only a spacer at level 1 follows
  EXPECT_EQ(Window.File.RowCache[2].TrimHidden, 1);
  EXPECT_EQ(Window.File.RowCache[0].TrimHidden, 0);
}

TEST_F(RowsTest, ScrollingShiftsTheCacheByOneShownLine) {
  Load({"a", "  b", "c", "d", "e"}, 2);
  TrimLevels({1, 2, 1, 1, 1}, 1);
  BuildRows(Window);
  ScrollRowsUp(Window);
  EXPECT_EQ(LineNumbers(), (std::vector<int>{3, 4}));
  EXPECT_EQ(Window.File.TopLine, Line(3));
  ScrollRowsDown(Window);
  EXPECT_EQ(LineNumbers(), (std::vector<int>{1, 3}));
  EXPECT_EQ(Window.File.TopLine, Line(1));
  ScrollRowsDown(Window); // at the first line nothing moves
  EXPECT_EQ(LineNumbers(), (std::vector<int>{1, 3}));
}

TEST_F(RowsTest, ScrollingUpAtTheEndReleasesTheLastRow) {
  Load({"a", "b", "c"}, 3);
  BuildRows(Window);
  ScrollRowsUp(Window);
  // No line follows "c" to fill the freed row, so the cache shrinks to two rows.
  EXPECT_EQ(LineNumbers(), (std::vector<int>{2, 3}));
}

TEST_F(RowsTest, RowLookupsByLineAndNumber) {
  Load({"a", "b", "c", "d"}, 2);
  Window.File.TopLine = Line(2);
  BuildRows(Window);
  EXPECT_EQ(RowOf(Window.File, Line(3)), &Window.File.RowCache[1]);
  EXPECT_EQ(RowOf(Window.File, Line(1)), nullptr);
  EXPECT_EQ(LineOfRow(Window.File, ScreenRow(2)), Line(3));
  EXPECT_EQ(LineOfRow(Window.File, ScreenRow(3)), nullptr);
  EXPECT_EQ(RowNumberOf(Window.File, Line(3)), ScreenRow(2));
  // For a line that is not shown RowNumberOf gives row 1, where RowOf gives null, so its result
  // alone does not prove that the line is on screen.
  EXPECT_EQ(RowNumberOf(Window.File, Line(4)), ScreenRow(1));
}

} // namespace
