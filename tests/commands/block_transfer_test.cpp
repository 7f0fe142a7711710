// Copy, cut, paste, direct copy and move, deletion and block-replace, with their undo records.
#include "block_fixture.h"

#include "core/overwrite_store.h"
#include "editor/edit_window.h"
#include "editor/undo_command.h"

namespace {

using Lines = std::vector<std::string>;

// One block and the text expected on the clipboard. The end column is exclusive, and copied lines
// are joined by a single LF.
struct CopyCase {
  const char* Name;
  bool Rect;
  int BeginLine, BeginCol, EndLine, EndCol;
  const char* Clip;
};

class CopyTest : public BlockTest, public ::testing::WithParamInterface<CopyCase> {};

// The middle line has only 2 characters, so the cases show where short lines are padded. Copying
// must leave the file itself as it was.
TEST_P(CopyTest, CopiesTheBlockText) {
  const CopyCase& c = GetParam();
  Load({"abcdefgh", "ab", "abcdefghij"});
  Session.BlockRect = c.Rect;
  Shown(c.BeginLine, c.BeginCol, c.EndLine, c.EndCol);
  Run("CC");
  EXPECT_EQ(Clip(), c.Clip);
  EXPECT_EQ(Texts(), (Lines{"abcdefgh", "ab", "abcdefghij"}));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, CopyTest,
    ::testing::Values(CopyCase{"RectPadsShortLines", true, 1, 2, 3, 5, "bcd\nb  \nbcd"},
                      CopyCase{"WholeLineRect", true, 1, 2, 3, 2, "bcdefgh\nb\nbcdefghij"},
                      CopyCase{"WrapStream", false, 1, 7, 3, 3, "gh\nab\nab"},
                      CopyCase{"OneLinePadded", false, 2, 1, 2, 5, "ab  "}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BlockTest, CopyRefusesABlockOfAnotherWindowAndTooMuchText) {
  Load({"abc"});
  Run("CC");
  EXPECT_EQ(Messages(), std::vector<int>{19});
  // 200 lines of 200 characters make 40000 characters before line breaks, too much for one copy.
  // The refusal comes before the clipboard is written, so "kept" survives.
  Load(Lines(200, std::string(200, 'x')));
  TheClipboard().SetText("kept");
  Session.BlockRect = false;
  Shown(1, 1, 200, 201);
  Run("CC");
  EXPECT_EQ(Messages(), std::vector<int>{18});
  EXPECT_EQ(Clip(), "kept");
}

TEST_F(BlockTest, CutCopiesThenDeletesAndIsRefusedInTreeTrim) {
  Load({"abcdef", "ghijkl"});
  Session.BlockRect = true;
  Shown(1, 2, 2, 4);
  // Cutting in tree-trim mode would remove lines that are folded away, so it is refused with
  // message 37. The block stays set, and the same command works once the level is back at 0.
  Window.File.TrimLevel = 1;
  Run("CX");
  EXPECT_EQ(Messages(), std::vector<int>{37});
  Window.File.TrimLevel = 0;
  Run("CX");
  EXPECT_EQ(Clip(), "bc\nhi");
  EXPECT_EQ(Texts(), (Lines{"adef", "gjkl"}));
  EXPECT_EQ(BlockAt(), "empty");
  EXPECT_EQ(Window.Caption[0], kCaptionNoBlock);
}

// The starting point and the outcome of one paste. Block is the range the pasted text covers
// afterwards, because a paste marks what it put in.
struct PasteCase {
  const char* Name;
  bool Rect;
  bool Insert;
  const char* Clip;
  int Line, Col;
  Lines After;
  const char* Block;
};

class PasteTest : public BlockTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, PastesAtTheCursor) {
  const PasteCase& c = GetParam();
  Load({"0123456789", "abcdefghij", "ABCDEFGHIJ"}, c.Line, c.Col);
  Session.BlockRect = c.Rect;
  Window.InsertMode = c.Insert;
  TheClipboard().SetText(c.Clip);
  EXPECT_EQ(Run("CV"), 54);
  EXPECT_EQ(Texts(), c.After);
  EXPECT_EQ(BlockAt(), c.Block);
  // The line count is kept apart from the linked lines, so it is compared on its own; a paste that
  // links lines without counting them would pass the text check.
  EXPECT_EQ(Window.File.LineCount, c.After.size());
  EXPECT_TRUE(Window.File.Modified);
}

// In the first case "z" is padded to the width of "xy" and starts at column 3 of a new line,
// followed by the rest of the old one. Rectangular overwriting that reaches the last line adds an
// empty line after it. Stream overwriting replaces the second line with "z" and the rest of the
// first. At column 13 of a 10-character line, two blanks fill the gap.
INSTANTIATE_TEST_SUITE_P(
    Modes, PasteTest,
    ::testing::Values(PasteCase{"RectInsertStartsNewLinesAtTheCursorColumn",
                                true,
                                true,
                                "xy\nz",
                                1,
                                3,
                                {"01xy", "  z 23456789", "abcdefghij", "ABCDEFGHIJ"},
                                "1:3-2:5"},
                      PasteCase{"RectOverwriteLaysRowsOver",
                                true,
                                false,
                                "xy\nz",
                                2,
                                3,
                                {"0123456789", "abxyefghij", "ABz EFGHIJ", ""},
                                "2:3-3:5"},
                      PasteCase{"RectOverwritePastTheEndAppends",
                                true,
                                false,
                                "xy\nz",
                                3,
                                9,
                                {"0123456789", "abcdefghij", "ABCDEFGHxy", "        z", ""},
                                "3:9-4:11"},
                      PasteCase{"WrapInsertLinksTheLinesIn",
                                false,
                                true,
                                "xy\nz",
                                2,
                                3,
                                {"0123456789", "abxy", "zcdefghij", "ABCDEFGHIJ"},
                                "2:3-3:2"},
                      PasteCase{"WrapOverwriteReplacesTheNextLines",
                                false,
                                false,
                                "xy\nz",
                                1,
                                3,
                                {"01xy", "z23456789", "ABCDEFGHIJ"},
                                "1:3-2:2"},
                      PasteCase{"OneLineInsert",
                                false,
                                true,
                                "xy",
                                1,
                                13,
                                {"0123456789  xy", "abcdefghij", "ABCDEFGHIJ"},
                                "1:13-1:15"}),
    [](const auto& info) { return std::string(info.param.Name); });

// With an empty clipboard the answer is message 21; with text present, tree-trim mode gives 37.
// Neither may change the file.
TEST_F(BlockTest, PasteWithoutTextOrInTreeTrimIsRefused) {
  Load({"abc"});
  Run("CV");
  EXPECT_EQ(Messages(), std::vector<int>{21});
  TheClipboard().SetText("x");
  Window.File.TrimLevel = 2;
  Run("CV");
  EXPECT_EQ(Messages(), std::vector<int>{37});
  EXPECT_EQ(Texts(), Lines{"abc"});
}

// 200 and 60 characters would make 260, over the limit of 255. The length has to be checked before
// the first change, which is why Modified must still be false.
TEST_F(BlockTest, PasteThatWouldPassTheLineLimitChangesNothing) {
  Load({std::string(200, 'a')}, 1, 10);
  TheClipboard().SetText(std::string(60, 'b'));
  Run("CV");
  EXPECT_EQ(Messages(), std::vector<int>{6});
  EXPECT_EQ(Text(1), std::string(200, 'a'));
  EXPECT_FALSE(Window.File.Modified);
}

// The 300 characters are split into 255 and 45, and the old text "end" follows the second piece.
// The length given for the first part keeps the NUL byte in the string.
TEST_F(BlockTest, PastedLongLinesAndNulBytesLoseNothing) {
  Load({"end"}, 1, 1);
  Session.BlockRect = false;
  std::string text = std::string("a\0b", 3) + "\n" + std::string(300, 'x');
  TheClipboard().SetText(text);
  Run("CV");
  EXPECT_EQ(Texts(),
            (Lines{std::string("a\0b", 3), std::string(255, 'x'), std::string(45, 'x') + "end"}));
  // Copying the new block returns the pasted text without "end", but with the break at 255 as a
  // real line break.
  Run("CC");
  EXPECT_EQ(Clip(),
            std::string("a\0b", 3) + "\n" + std::string(255, 'x') + "\n" + std::string(45, 'x'));
}

// The cursor at 2:2 lies inside the block from 1:3 to 3:2, so the block would be put into itself.
// A copy reports 7 and then 20, a move only 7, and neither touches the text.
TEST_F(BlockTest, DirectCopyInsideALineWrapBlockShowsSevenThenTwenty) {
  Load({"abcdef", "ghijkl", "mnopqr"}, 2, 2);
  Session.BlockRect = false;
  Shown(1, 3, 3, 2);
  Run("cC");
  EXPECT_EQ(Messages(), (std::vector<int>{7, 20}));
  Run("cV");
  EXPECT_EQ(Messages(), std::vector<int>{7});
  EXPECT_EQ(Texts(), (Lines{"abcdef", "ghijkl", "mnopqr"}));
}

// The block is 19 columns wide, and short lines count at full width. Placed at column 240, its
// first row would end at column 258, past the limit of 255.
TEST_F(BlockTest, RectangularCopyPastTheLineLimitShowsSixAndChangesNothing) {
  Load({"abcdef", "ghijkl", std::string(250, 'z')}, 3, 240);
  Session.BlockRect = true;
  Shown(1, 1, 2, 20);
  Run("cC");
  EXPECT_EQ(Messages(), (std::vector<int>{6, 20}));
  EXPECT_EQ(Text(3), std::string(250, 'z'));
}

TEST_F(BlockTest, DirectCopyInOverwriteModeAsksAndCapturesTheOverwrittenText) {
  Load({"abcdef", "ghijkl", "mnopqr", "stuvwx"}, 3, 2);
  Session.BlockRect = true;
  // Recovery is switched on before the copy, so that the overwritten text is captured.
  Session.RecoveryOn = true;
  Window.InsertMode = false;
  Shown(1, 1, 2, 3);
  // Answers are given before the command that asks for them. The first refuses and leaves the text
  // alone; the second lets the same copy go through.
  Dialogs.Answer("no");
  Run("cC");
  EXPECT_EQ(Texts(), (Lines{"abcdef", "ghijkl", "mnopqr", "stuvwx"}));
  Dialogs.Answer("yes");
  Run("cC");
  // The rows reached the last line: an empty line follows them.
  EXPECT_EQ(Texts(), (Lines{"abcdef", "ghijkl", "mabpqr", "sghvwx", ""}));
  EXPECT_EQ(BlockAt(), "3:2-4:4");
  EXPECT_EQ(Cur(), Line(4));
  EXPECT_EQ(Col(), 4);
  // Columns 2 and 3 of the last two lines were overwritten, so "no" from "mnopqr" and "tu" from
  // "stuvwx" must be in the store. This "no" is file text, not the answer given above.
  const std::deque<std::string>& captured = TheOverwriteStore().Text();
  EXPECT_NE(std::find(captured.begin(), captured.end(), "no"), captured.end());
  EXPECT_NE(std::find(captured.begin(), captured.end(), "tu"), captured.end());
  EXPECT_NE(
      std::find(captured.begin(), captured.end(), "\xAF\xAF 2 rectangular-block overwritten lines"),
      captured.end());
  // The overwrite store is shared and the fixture does not empty it, so the test removes its own
  // entries.
  TheOverwriteStore().Clear();
}

// The target is column 7 of the block's first line. Taking out columns 2 and 3 moves it to 5,
// where the block starts afterwards.
TEST_F(BlockTest, DirectMoveOfARectangleWithinTheLine) {
  Load({"abcdefgh", "ijklmnop"}, 1, 7);
  Session.BlockRect = true;
  Shown(1, 2, 2, 4);
  Run("cV");
  // The columns are taken out first and the target column moves left with the rest of its line;
  // in insert mode the rows go in as a stream, the second on a new line at the target column.
  EXPECT_EQ(Texts(), (Lines{"adefbc", "    jkgh", "ilmnop"}));
  EXPECT_EQ(BlockAt(), "1:5-2:7");
}

TEST_F(BlockTest, DirectMoveOfALineWrapBlockToAnotherWindow) {
  Load({"abcdef", "ghijkl", "mnopqr"}, 1, 1);
  Session.BlockRect = false;
  EditWindow target;
  LineRec* line = NewLine(4);
  // Text is addressed by column from 1, so the first character goes to Text + 1.
  std::memcpy(line->Text + 1, "WXYZ", 4);
  target.File.TopLine = line;
  SetCursorLine(target.File, line, 1);
  target.File.LineCount = 1;
  // The cursor column is changed after the cursor line is set, so that the move goes between "WX"
  // and "YZ".
  target.File.CursorCol = 3;
  Shown(1, 4, 2, 3);
  // The command runs in the target window, while the block is taken from the window that holds it.
  // Both files change, and the block then belongs to the target.
  RunCommand(target, "cV");
  EXPECT_EQ(Texts(), (Lines{"abcijkl", "mnopqr"}));
  EXPECT_EQ(std::string(TextOf(target.File.TopLine)), "WXdef");
  EXPECT_EQ(std::string(TextOf(target.File.TopLine->Next)), "ghYZ");
  EXPECT_EQ(Session.BlockWindow, target.Handle);
  EXPECT_TRUE(Window.File.Modified);
}

// One deletion, with the cursor before it and the column expected after it. The lines that remain
// are listed in full, and their number must match the line count.
struct DeleteCase {
  const char* Name;
  bool Rect;
  int BeginLine, BeginCol, EndLine, EndCol;
  int CursorLine, CursorCol;
  Lines After;
  int AfterCol;
};

class DeleteTest : public BlockTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, DeletesTheBlockAndKeepsTheCursorOnItsText) {
  const DeleteCase& c = GetParam();
  Load({"abcdefgh", "ijklmnop", "qrstuvwx"}, c.CursorLine, c.CursorCol);
  Session.BlockRect = c.Rect;
  Shown(c.BeginLine, c.BeginCol, c.EndLine, c.EndCol);
  Run("cX");
  EXPECT_EQ(Texts(), c.After);
  EXPECT_EQ(Col(), c.AfterCol);
  EXPECT_EQ(BlockAt(), "empty");
  EXPECT_EQ(Window.File.LineCount, c.After.size());
}

INSTANTIATE_TEST_SUITE_P(
    Styles, DeleteTest,
    ::testing::Values(
        DeleteCase{"OneLineMovesTheCursorToTheBegin",
                   true,
                   2,
                   3,
                   2,
                   6,
                   2,
                   7,
                   {"abcdefgh", "ijnop", "qrstuvwx"},
                   3},
        DeleteCase{
            "RectShiftsTheCursorLeft", true, 1, 2, 3, 4, 2, 6, {"adefgh", "ilmnop", "qtuvwx"}, 4},
        DeleteCase{"WholeLineRectAtColumnOne", true, 1, 1, 2, 1, 3, 2, {"qrstuvwx"}, 2},
        DeleteCase{"WholeLineRectElsewhere", true, 1, 3, 2, 3, 3, 2, {"ab", "ij", "qrstuvwx"}, 2},
        DeleteCase{"WrapJoinsTheEnds", false, 1, 3, 3, 2, 3, 5, {"abrstuvwx"}, 6}),
    [](const auto& info) { return std::string(info.param.Name); });

// Deleting columns 3 to 5 moves the marker at 7 to 4. The marker at 4 stood in the removed text,
// so its line pointer is cleared.
TEST_F(BlockTest, DeleteMovesMarkersRightOfTheRangeAndClearsThoseInside) {
  Load({"abcdefgh"}, 1, 1);
  SetMarker(0, 1, 7);
  SetMarker(1, 1, 4);
  Shown(1, 3, 1, 6);
  Run("dC");
  EXPECT_EQ(Session.MarkerTable[0].Col, 4);
  EXPECT_EQ(Session.MarkerTable[1].Line, nullptr);
  // A reference file refuses the deletion with message 39, even with a valid block.
  Window.File.FileKind = kFileKindReference;
  Shown(1, 1, 1, 3);
  Run("dC");
  EXPECT_EQ(Messages(), std::vector<int>{39});
}

// Block-replace acts only when the cursor stands at one of the block's ends. At the end, column 6,
// the typed X takes the place of "cde".
TEST_F(BlockTest, BlockReplaceOnTypingAndPaste) {
  Load({"abcdefgh"}, 1, 6);
  Session.BlockReplace = true;
  Session.BlockRect = false;
  Shown(1, 3, 1, 6);
  ProcessKey(Window, "X");
  EXPECT_EQ(Text(1), "abXfgh");
  Shown(1, 1, 1, 3);
  Place(1, 2); // neither end: nothing is replaced
  ProcessKey(Window, "Y");
  EXPECT_EQ(Text(1), "aYbXfgh");
  Shown(1, 4, 1, 6);
  // Here the cursor is at the begin, and pasting replaces "Xf" just as typing would.
  Place(1, 4);
  TheClipboard().SetText("12");
  Run("CV");
  EXPECT_EQ(Text(1), "aYb12gh");
}

// The block from 1:3 to 3:2 joins "ab" and "nopqr" around the typed X, and two of the four lines
// disappear. The row cache must be rebuilt, or its entries would still point at removed lines.
TEST_F(BlockTest, TypingOverABlockOfSeveralLinesRebuildsTheRows) {
  Load({"abcdef", "ghijkl", "mnopqr", "stuvwx"}, 1, 3);
  Session.BlockReplace = true;
  Session.BlockRect = false;
  Shown(1, 3, 3, 2);
  ProcessKey(Window, "X");
  EXPECT_EQ(Texts(), (Lines{"abXnopqr", "stuvwx"}));
  ASSERT_EQ(Window.File.RowCache.size(), 2u);
  EXPECT_EQ(Window.File.RowCache[1].Line, Line(2));
}

// The command runs in one window and deletes text in another. The other window's rows need
// rebuilding too, although it did not get the command.
TEST_F(BlockTest, DeletingTheBlockOfAnotherWindowLeavesItsRowsOnLiveLines) {
  Load({"here"});
  EditWindow other;
  LineRec* prev = nullptr;
  for (const char* text : {"one", "two", "three"}) {
    LineRec* line = NewLine(static_cast<int>(std::strlen(text)));
    std::memcpy(line->Text + 1, text, std::strlen(text));
    // The first line has no predecessor, so prev is null in the first round; that line also
    // becomes the top and cursor line. After the loop prev is the last line, which the block end
    // below uses.
    InsertAfter(prev, line);
    if (!prev) {
      other.File.TopLine = line;
      SetCursorLine(other.File, line, 1);
    }
    prev = line;
  }
  other.File.LineCount = 3;
  BuildRows(other);
  Session.BlockRect = false;
  Session.BlockWindow = Session.BlockBeginWin = Session.BlockEndWin = other.Handle;
  Session.BlockBeginLine = other.File.TopLine;
  Session.BlockBeginCol = 2;
  Session.BlockEndLine = prev;
  Session.BlockEndCol = 3;
  Session.BlockHidden = false;
  Run("cX");
  // "o" from the first line and "ree" from the third are joined, which leaves a single line and so
  // a single row.
  EXPECT_EQ(std::string(TextOf(other.File.TopLine)), "oree");
  ASSERT_EQ(other.File.RowCache.size(), 1u);
  EXPECT_EQ(other.File.RowCache[0].Line, other.File.TopLine);
  EXPECT_TRUE(other.File.Modified);
}

TEST_F(BlockTest, ALineWrapDeletionOrMoveThatWouldJoinPastTheLimitChangesNothing) {
  const Lines before{std::string(100, 'a'), "xy" + std::string(250, 'b')};
  Load(before, 1, 10);
  Session.BlockRect = false;
  Shown(1, 50, 2, 3);
  Run("cX");
  EXPECT_EQ(Messages(), std::vector<int>{6});
  Run("cV");
  EXPECT_EQ(Messages(), std::vector<int>{6});
  EXPECT_EQ(Texts(), before);
  EXPECT_EQ(BlockAt(), "1:50-2:3");
}

// A paste must end the run of typed characters before it and keep the next one from joining it.
// Otherwise the first undo would remove more than the "y".
TEST_F(BlockTest, TypingAfterAPasteUndoesApartFromIt) {
  Load({"abc"}, 1, 4);
  Window.FileSerial = 7;
  Session.RecoveryOn = true;
  ProcessKey(Window, "x");
  TheClipboard().SetText("12");
  Run("CV");
  ProcessKey(Window, "y");
  ASSERT_EQ(Text(1), "abcx12y");
  Undo(true);
  EXPECT_EQ(Text(1), "abcx12");
  Undo(true);
  EXPECT_EQ(Text(1), "abcx");
}

// An empty clipboard, text and an image each have a message of their own: 43, 42 and 41.
TEST_F(BlockTest, ClipboardReport) {
  Load({"abc"});
  Run("fL");
  TheClipboard().SetText("hello");
  Run("fL");
  TheClipboard().SetImage(ClipImage{1, 1, {0}});
  Run("fL");
  // Messages takes the output collected so far, so the text check below sees only the last report.
  EXPECT_EQ(Messages(), (std::vector<int>{43, 42, 41}));
  TheClipboard().SetText("hello");
  Run("fL");
  EXPECT_NE(Dialogs.TakeOutput().find("5 characters"), std::string::npos);
}

// A command with the style and insert mode it runs in; each case must be undone by a single step.
struct UndoCase {
  const char* Name;
  const char* Code;
  bool Rect;
  bool Insert;
};

class TransferUndoTest : public BlockTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(TransferUndoTest, OneUndoGivesTheTextBack) {
  const UndoCase& c = GetParam();
  const Lines before{"abcdefgh", "ijklmnop", "qrstuvwx", "yz"};
  Load(before, 4, 2);
  Window.FileSerial = 7;
  Session.RecoveryOn = true;
  Session.BlockRect = c.Rect;
  Window.InsertMode = c.Insert;
  TheClipboard().SetText("12\n345");
  Shown(1, 2, 2, 5);
  // Overwriting asks for confirmation, so a yes is ready for the case that needs it.
  Dialogs.Answer("yes");
  Run(c.Code);
  // Without this check, a command that did nothing would pass, since the text would equal its old
  // state anyway.
  ASSERT_NE(Texts(), before);
  Undo(true);
  EXPECT_EQ(Texts(), before);
}

// The move cases matter most here: a move both removes and inserts text, yet one undo has to
// reverse both parts.
INSTANTIATE_TEST_SUITE_P(Transfers, TransferUndoTest,
                         ::testing::Values(UndoCase{"PasteRectInsert", "CV", true, true},
                                           UndoCase{"PasteWrapOverwrite", "CV", false, false},
                                           UndoCase{"CopyRectOverwrite", "cC", true, false},
                                           UndoCase{"CopyWrapInsert", "cC", false, true},
                                           UndoCase{"MoveRect", "cV", true, true},
                                           UndoCase{"MoveWrap", "cV", false, true},
                                           UndoCase{"DeleteRect", "cX", true, true},
                                           UndoCase{"DeleteWrap", "cX", false, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
