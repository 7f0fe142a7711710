// Line store: allocation rules, linking, structural edits and their marker and block follow-up.
#include "core/line_alloc.h"
#include "core_test_util.h"

namespace {

using LineStore = CoreTest;

// The result is in bytes and includes one for Text[0], which holds no character. Normally the
// length plus one is rounded up to a multiple of eight: 7 needs 8 bytes, 8 needs 9 and gets 16.
// With exact allocation it is just the length plus one, 11 for 10, but at least 2.
TEST_F(LineStore, RoundCapacityNormalAndExact) {
  EXPECT_EQ(RoundCapacity(0), 8);
  EXPECT_EQ(RoundCapacity(-3), 8);
  EXPECT_EQ(RoundCapacity(7), 8);
  EXPECT_EQ(RoundCapacity(8), 16);
  EXPECT_EQ(RoundCapacity(255), 256);
  Session.ExactAlloc = true;
  EXPECT_EQ(RoundCapacity(0), 2);
  EXPECT_EQ(RoundCapacity(10), 11);
  EXPECT_EQ(RoundCapacity(255), 256);
}

TEST_F(LineStore, NewLineSizes) {
  LineRec* a = NewLine(0);
  // Capacity is the size in bytes less one: a length of 0 gets 8 bytes and so room for 7
  // characters.
  EXPECT_EQ(a->Capacity, 7);
  EXPECT_EQ(Length(a), 0);
  // A length above 255 is cut to 255 and not refused.
  LineRec* b = NewLine(300);
  EXPECT_EQ(b->Capacity, 255);
  EXPECT_EQ(Length(b), 255);
  EXPECT_EQ(TextOf(b), std::string(255, ' '));
  EXPECT_EQ(b->Next, nullptr);
  EXPECT_EQ(b->Notes, nullptr);
  EXPECT_EQ(b->Flags, 0);
  ExpectWellFormed(a);
  ExpectWellFormed(b);
  FreeLine(a);
  FreeLine(b);
}

TEST_F(LineStore, EnsureCapacityLimits) {
  LineRec* line = NewLine(3);
  std::memcpy(line->Text + 1, "abc", 3);
  EXPECT_TRUE(EnsureCapacity(line, 255, true));
  EXPECT_EQ(line->Capacity, 255);
  EXPECT_EQ(TextOf(line), "abc");
  ExpectWellFormed(line);
  // 255 is the most a line can hold. A refusal must leave the text and the buffer as they were,
  // because the caller goes on using the line.
  EXPECT_FALSE(EnsureCapacity(line, 256, true));
  EXPECT_EQ(TextOf(line), "abc");
  EXPECT_EQ(line->Capacity, 255);
  // Without keep and with room: characters become spaces.
  EXPECT_TRUE(EnsureCapacity(line, 10, false));
  EXPECT_EQ(line->Text[1], ' ');
  FreeLine(line);

  LineRec* small = NewLine(5); // capacity 7
  std::memcpy(small->Text + 1, "hello", 5);
  EXPECT_TRUE(EnsureCapacity(small, 7, false)); // needed >= Capacity: new buffer, length 0
  EXPECT_EQ(Length(small), 0);
  EXPECT_EQ(small->Capacity, 7); // RoundCapacity(7) = 8 bytes
  ExpectWellFormed(small);
  FreeLine(small);
}

TEST_F(LineStore, WalkingAndMeasures) {
  FillFile(File, {"one", "   ", "  two", std::string("\xB3\xC0  x", 5)});
  EXPECT_EQ(LineNumberOf(LineAt(File, 3)), 3);
  EXPECT_EQ(LastLine(File), LineAt(File, 4));
  File.TopLine = LineAt(File, 3);
  EXPECT_EQ(FirstLine(File), LineAt(File, 1));
  EXPECT_EQ(ContentLength(LineAt(File, 2)), 0);
  EXPECT_EQ(ContentLength(LineAt(File, 3)), 5);
  // The result is the column of the first character that is not indentation: two spaces, then the
  // t in column 3. A blank line has none and gives 0.
  EXPECT_EQ(IndentEnd(LineAt(File, 3)), 3);
  EXPECT_EQ(IndentEnd(LineAt(File, 4)), 5); // characters 128..255 count as indentation
  EXPECT_EQ(IndentEnd(LineAt(File, 2)), 0);
  EXPECT_EQ(FirstTextColumn(std::string("\xB3\xC1\xDA x", 5)), 5);
  EXPECT_EQ(FirstTextColumn("   "), 0);
}

TEST_F(LineStore, IndentEndOnExactlyLoadedLine) {
  Session.ExactAlloc = true;
  // Five characters and Text[0] take six bytes, so the x sits in the very last one. The scan has
  // to find it there without a spare space behind the text to stop at.
  LineRec* line = NewLine(5); // capacity 5: the text fills the buffer
  // The setting matters when a buffer is allocated, so it can go back before the scan.
  Session.ExactAlloc = false;
  std::memcpy(line->Text + 1, "    x", 5);
  EXPECT_EQ(IndentEnd(line), 5);
  FreeLine(line);
}

TEST_F(LineStore, NotesAndFlags) {
  LineRec* line = NewLine(1);
  // The high bits belong to the line, 0x8000 being the marker flag; the low bits 0x0123 go with
  // its notes. Taking away the first of two notes leaves the flags alone, taking away the last one
  // clears the low bits.
  line->Flags = 0x8000 | 0x0123;
  LineNote* first = PushNote(line);
  first->Kind = kNoteTreeLevel;
  LineNote* second = PushNote(line);
  EXPECT_EQ(line->Notes, second);
  EXPECT_EQ(second->Next, first);
  // The kind was set on the first note alone, so a 0 here shows that a new note does not inherit
  // from the one it is put in front of.
  EXPECT_EQ(second->Kind, 0);
  PopNote(line);
  EXPECT_EQ(line->Notes, first);
  EXPECT_EQ(line->Flags, 0x8123);
  PopNote(line);
  EXPECT_EQ(line->Notes, nullptr);
  EXPECT_EQ(line->Flags, 0x8000);
  SetFlag(line, kFlagInBlock, true);
  EXPECT_EQ(line->Flags, 0xC000);
  SetFlag(line, kFlagMarker, false);
  EXPECT_EQ(line->Flags, 0x4000);
  PushNote(line);
  FreeLine(line); // notes go with the line
}

TEST_F(LineStore, NotesComeFromThePoolAndGoBackToIt) {
#ifdef QV_PLAIN_ALLOC
  GTEST_SKIP() << "the sanitizer build allocates every note on its own";
#endif
  LineRec* line = NewLine(1);
  // The counts are compared with this snapshot, so the line allocated above does not disturb them.
  const LineAllocStats before = GetLineAllocStats();
  LineNote* note = PushNote(line);
  note->Kind = kNoteTreeSpacer;
  note->D2 = 7;
  EXPECT_EQ(GetLineAllocStats().LiveNotes, before.LiveNotes + 1);
  PopNote(line);
  EXPECT_EQ(GetLineAllocStats().LiveNotes, before.LiveNotes);
  // A pushed note starts zeroed even when it reuses a released one.
  LineNote* again = PushNote(line);
  EXPECT_EQ(again->Kind, 0);
  EXPECT_EQ(again->D2, 0);
  EXPECT_EQ(again->Next, nullptr);
  // Notes released and pushed again take no more memory than the first round did.
  for (int i = 0; i < 5000; ++i)
    PushNote(line);
  const size_t held = GetLineAllocStats().BytesHeld;
  // This also pops the note pushed before the loop, so 5001 notes go back to the pool and the next
  // 5000 fit in without new memory.
  while (line->Notes)
    PopNote(line);
  for (int i = 0; i < 5000; ++i)
    PushNote(line);
  EXPECT_EQ(GetLineAllocStats().BytesHeld, held);
  FreeLine(line);
  EXPECT_EQ(GetLineAllocStats().LiveNotes, before.LiveNotes);
}

TEST_F(LineStore, ReleasingEveryLineAtOnceLeavesNoneBehind) {
  FillFile(File, {"a", "b", "c", "d"});
  FileRec other;
  FillFile(other, {"x", "y"});
  PushNote(LineAt(File, 1))->Kind = kNoteTreeLevel;
  PushNote(LineAt(other, 2))->Kind = kNoteTreeSpacer;
  // This line now hangs in the deleted-lines store and in neither file, so freeing the two files
  // alone would not reach it.
  RemoveLine(File, LineAt(File, 4)); // kept for undelete
  ASSERT_EQ(Session.DeletedCount, 1);
  // Markers and block are made to point at lines that are about to go, to show that the release at
  // once clears such references just as freeing one by one does.
  Session.MarkerTable[0] = {1, LineAt(File, 2), 1};
  Session.MarkersSet = 1;
  LineAt(File, 2)->Flags |= kFlagMarker;
  Session.BlockBeginLine = LineAt(File, 1);
  Session.BlockEndLine = LineAt(File, 3);

  // The files are freed between the two calls, which bracket the release. Afterwards the
  // deleted-lines store is empty as well.
  BeginLineRelease();
  FreeAllLines(File);
  FreeAllLines(other);
  EndLineRelease();

  EXPECT_EQ(File.TopLine, nullptr);
  EXPECT_EQ(other.TopLine, nullptr);
  EXPECT_EQ(Session.DeletedNewest, nullptr);
  EXPECT_EQ(Session.DeletedCount, 0);
  EXPECT_EQ(Session.MarkerTable[0].Line, nullptr);
  EXPECT_EQ(Session.MarkersSet, 0);
  EXPECT_EQ(Session.BlockBeginLine, nullptr);
  const LineAllocStats stats = GetLineAllocStats();
  // The counts must be zero, not merely back at an earlier value, so a line left behind anywhere,
  // the removed one included, would show.
  EXPECT_EQ(stats.LiveRecords, 0u);
  EXPECT_EQ(stats.LiveBuffers, 0u);
  EXPECT_EQ(stats.LiveNotes, 0u);
  // The store works on afterwards, and lines are freed one by one again.
  FillFile(File, {"again"});
  EXPECT_EQ(TextsOf(File), std::vector<std::string>{"again"});
  FreeAllLines(File);
  EXPECT_EQ(GetLineAllocStats().LiveRecords, 0u);
}

TEST_F(LineStore, InitFileRecAndReset) {
  File.Modified = 1;
  File.Treed = 255;
  ASSERT_TRUE(InitFileRec(File));
  EXPECT_EQ(File.TopLine, File.CurLine);
  // A fresh file record is never without a line: it gets one that holds a single space.
  EXPECT_EQ(TextOf(File.TopLine), " ");
  EXPECT_EQ(File.Modified, 0);
  EXPECT_EQ(File.Treed, 0);
  EXPECT_EQ(File.CursorCol, 1);
  FillFile(File, {"a", "b", "c"});
  // Top line, cursor line, row, left column and trim level are all moved off their starting
  // values, so that each has to be put back by GoToFirstLine.
  File.TopLine = LineAt(File, 2);
  SetCursorLine(File, LineAt(File, 3), 3);
  File.CursorRow = 2;
  File.LeftCol = 7;
  File.TrimLevel = 2;
  GoToFirstLine(File);
  EXPECT_EQ(File.TopLine, LineAt(File, 1));
  EXPECT_EQ(File.CurLine, File.TopLine);
  EXPECT_EQ(File.CursorRow, 1);
  EXPECT_EQ(File.LeftCol, 1);
  EXPECT_EQ(File.TrimLevel, 0);
  EXPECT_EQ(File.CurLineNo, 1);
}

// The d in column 9 begins the new line, and the old one keeps columns 1 to 8 with the space at
// their end. The marker in column 10 goes along to 10 - 9 + 1 = 2, the one in column 2 stays. Each
// line then has a marker of its own, so both carry the flag.
TEST_F(LineStore, SplitLineMovesTextAndMarkers) {
  FillFile(File, {"    abc def"});
  LineRec* line = File.TopLine;
  Session.MarkerTable[0] = {1, line, 10}; // on the e
  Session.MarkerTable[1] = {1, line, 2};
  Session.MarkersSet = 3;
  line->Flags |= kFlagMarker;
  LineRec* fresh = SplitLine(File, line, 9);
  EXPECT_EQ(TextOf(line), "    abc ");
  EXPECT_EQ(TextOf(fresh), "def");
  EXPECT_EQ(line->Next, fresh);
  EXPECT_EQ(fresh->Prev, line);
  EXPECT_EQ(Session.MarkerTable[0].Line, fresh);
  EXPECT_EQ(Session.MarkerTable[0].Col, 2);
  EXPECT_EQ(Session.MarkerTable[1].Line, line);
  EXPECT_TRUE(fresh->Flags & kFlagMarker);
  EXPECT_TRUE(line->Flags & kFlagMarker);
  ExpectWellFormed(line);
  // The gap rule of OpenGap gives the editor's tab example: four spaces, def, one space.
  ASSERT_TRUE(OpenGap(fresh, 1, 4));
  EXPECT_EQ(TextOf(fresh), "    def ");
  // The marker moves with its character, from 2 by 4 to 6.
  EXPECT_EQ(Session.MarkerTable[0].Col, 6);
}

// Column 10 lies behind the text, so nothing moves over. The old line is not padded up to the
// split, and the new one gets a single space instead of staying empty.
TEST_F(LineStore, SplitBeyondContentMakesOneSpace) {
  FillFile(File, {"abc"});
  LineRec* fresh = SplitLine(File, File.TopLine, 10);
  EXPECT_EQ(TextOf(File.TopLine), "abc");
  EXPECT_EQ(TextOf(fresh), " ");
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{"abc", " "}));
}

TEST_F(LineStore, SplitInReferenceFileDropsNotes) {
  FillFile(File, {"abcdef"});
  PushNote(File.TopLine);
  File.FileKind = kFileKindReference;
  SplitLine(File, File.TopLine, 3);
  EXPECT_EQ(File.TopLine->Notes, nullptr);
}

// The second line is put behind column 3 of the first with its leading spaces kept. So everything
// that pointed into it moves to the first line and 3 columns to the right: the marker from 3 to 6,
// the block end from 4 to 7.
TEST_F(LineStore, JoinNextAppendsAndShiftsMarkersAndBlock) {
  FillFile(File, {"abc", "  def", "ghi"});
  LineRec* second = LineAt(File, 2);
  Session.MarkerTable[4] = {1, second, 3};
  Session.MarkersSet = 1 << 4;
  second->Flags |= kFlagMarker;
  Session.BlockBeginLine = LineAt(File, 1);
  Session.BlockBeginCol = 1;
  Session.BlockEndLine = second;
  Session.BlockEndCol = 4;
  ASSERT_TRUE(JoinNext(File, File.TopLine, 3));
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{"abc  def", "ghi"}));
  EXPECT_EQ(Session.MarkerTable[4].Line, File.TopLine);
  EXPECT_EQ(Session.MarkerTable[4].Col, 6);
  EXPECT_TRUE(File.TopLine->Flags & kFlagMarker);
  EXPECT_EQ(Session.BlockEndLine, File.TopLine);
  EXPECT_EQ(Session.BlockEndCol, 7);
  ExpectWellFormed(File.TopLine);
}

// Columns 3 to 5 are filled with spaces, so that the joined text starts right after the given
// column, in 6.
TEST_F(LineStore, JoinBeyondEndFillsGap) {
  FillFile(File, {"ab", "cd"});
  ASSERT_TRUE(JoinNext(File, File.TopLine, 5));
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{"ab   cd"}));
}

TEST_F(LineStore, JoinOver255FailsUnchanged) {
  // 200 and 56 make 256, one more than a line holds. The join has to be refused before either line
  // is touched.
  FillFile(File, {std::string(200, 'a'), std::string(56, 'b')});
  EXPECT_FALSE(JoinNext(File, File.TopLine, 200));
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{std::string(200, 'a'), std::string(56, 'b')}));
  EXPECT_FALSE(JoinNext(File, LineAt(File, 2), 56)); // no next line
}

// The cursor row is counted from the top line, so it drops by one whenever a line between the two
// goes. In the second join the cursor line itself goes; the cursor moves to the line that took its
// text, and the row falls from 3 to 2.
TEST_F(LineStore, JoinKeepsCursorRow) {
  FillFile(File, {"a", "b", "c", "d"});
  File.TopLine = LineAt(File, 1);
  SetCursorLine(File, LineAt(File, 4), 4);
  File.CursorRow = 4;
  ASSERT_TRUE(JoinNext(File, LineAt(File, 1), 1)); // a shown line above the cursor goes
  EXPECT_EQ(File.CursorRow, 3);
  ASSERT_TRUE(JoinNext(File, LineAt(File, 2), 1)); // the cursor line is joined upwards
  EXPECT_EQ(File.CurLine, LineAt(File, 2));
  EXPECT_EQ(File.CursorRow, 2);
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{"ab", "cd"}));
}

// At the gap column itself the two kinds differ: a block end in column 3 stays, while a marker
// there moves with its character to 5. One space is left behind the text, so six characters and a
// gap of two give a length of nine.
TEST_F(LineStore, OpenGapMovesTextBlockAndMarkers) {
  FillFile(File, {"abcdef"});
  LineRec* line = File.TopLine;
  Session.BlockBeginLine = line;
  Session.BlockBeginCol = 3; // at col: stays
  Session.BlockEndLine = line;
  Session.BlockEndCol = 5; // after col: moves
  Session.MarkerTable[2] = {1, line, 3};
  Session.MarkersSet = 4;
  ASSERT_TRUE(OpenGap(line, 3, 2));
  EXPECT_EQ(TextOf(line), "ab  cdef ");
  EXPECT_EQ(Session.BlockBeginCol, 3);
  EXPECT_EQ(Session.BlockEndCol, 7);
  EXPECT_EQ(Session.MarkerTable[2].Col, 5);
  // Past the content: spaces only.
  FillFile(File, {"ab"});
  // The line is first taken to reach column 5; the gap of two and the closing space then make
  // eight.
  ASSERT_TRUE(OpenGap(File.TopLine, 5, 2));
  EXPECT_EQ(TextOf(File.TopLine), "ab      ");
  ExpectWellFormed(File.TopLine);
  // Too long: unchanged.
  FillFile(File, {std::string(250, 'x')});
  // 250 and 5 alone would fit in 255, but the closing space makes it 256.
  EXPECT_FALSE(OpenGap(File.TopLine, 1, 5));
  EXPECT_EQ(Length(File.TopLine), 250);
}

TEST_F(LineStore, RemoveOnlyLineLeavesOneSpace) {
  FillFile(File, {"only"});
  LineRec* onlyLine = File.TopLine;
  SetCursorLine(File, nullptr, 1); // not the cursor line
  // The returned line is the one that took the place of the removed one. A file keeps at least one
  // line, so here it is a new one holding a single space.
  LineRec* rest = RemoveLine(File, onlyLine);
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{" "}));
  EXPECT_EQ(File.TopLine, rest);
  EXPECT_EQ(File.Modified, 1);
  EXPECT_EQ(Session.DeletedCount, 1); // it had content
  EXPECT_EQ(Session.DeletedNewest, onlyLine);
}

// A blank line is not worth keeping for undelete and is released at once. Since it was the last
// line, a line with one space takes its place.
TEST_F(LineStore, RemoveBlankLastLineIsReleased) {
  FillFile(File, {"a", "   "});
  const size_t before = GetLineAllocStats().LiveRecords;
  RemoveLine(File, LineAt(File, 2));
  EXPECT_EQ(Session.DeletedCount, 0);
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{"a", " "}));
  EXPECT_EQ(GetLineAllocStats().LiveRecords, before); // one released, one replacement
}

// With both ends on the removed line there is nothing left to mark, so the ends are cleared and
// not moved to a neighbour, and the block is hidden.
TEST_F(LineStore, RemoveLineWithBothBlockEndsClearsBlock) {
  FillFile(File, {"a", "b", "c"});
  LineRec* b = LineAt(File, 2);
  Session.BlockBeginLine = Session.BlockEndLine = b;
  Session.BlockBeginCol = 1;
  Session.BlockEndCol = 2;
  Session.BlockHidden = false;
  Session.BlockBeginWin = Session.BlockEndWin = 1;
  RemoveLine(File, b);
  EXPECT_EQ(Session.BlockBeginLine, nullptr);
  EXPECT_EQ(Session.BlockEndLine, nullptr);
  EXPECT_TRUE(Session.BlockHidden);
}

TEST_F(LineStore, RemoveLineMovesBlockEnds) {
  FillFile(File, {"a", "b", "c", "dd  "});
  Session.BlockBeginLine = LineAt(File, 2);
  Session.BlockBeginCol = 1;
  Session.BlockEndLine = LineAt(File, 3);
  Session.BlockEndCol = 2;
  LineRec* c = LineAt(File, 3);
  RemoveLine(File, LineAt(File, 2));
  // The block began on the removed line, so it now begins at the start of the line that followed.
  EXPECT_EQ(Session.BlockBeginLine, c);
  EXPECT_EQ(Session.BlockBeginCol, 1);
  // A block end on the last line goes to the end of the previous line.
  Session.BlockEndLine = LineAt(File, 3);
  RemoveLine(File, LineAt(File, 3));
  EXPECT_EQ(Session.BlockEndLine, c);
  // Column 2 lies just behind the one character of c.
  EXPECT_EQ(Session.BlockEndCol, 2);
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{"a", "c", " "}));
}

// The row is the distance from the top line to the cursor line plus one, so only removals within
// that stretch change it. It goes from 3 to 2, stays there for the line above the window, and
// becomes 1 when the top line goes.
TEST_F(LineStore, RemoveLineKeepsCursorRowAndTopLine) {
  FillFile(File, {"1", "2", "3", "4", "5"});
  File.TopLine = LineAt(File, 2);
  SetCursorLine(File, LineAt(File, 4), 4);
  File.CursorRow = 3;
  RemoveLine(File, LineAt(File, 3)); // between top and cursor
  EXPECT_EQ(File.CursorRow, 2);
  RemoveLine(File, LineAt(File, 1)); // above the window: nothing moves
  EXPECT_EQ(File.CursorRow, 2);
  EXPECT_EQ(TextOf(File.TopLine), "2");
  RemoveLine(File, File.TopLine); // the top line: the cursor line becomes the top
  EXPECT_EQ(File.TopLine, File.CurLine);
  EXPECT_EQ(File.CursorRow, 1);
  RemoveLine(File, LineAt(File, 2)); // below the cursor
  EXPECT_EQ(File.CursorRow, 1);
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{"4", " "}));
}

// The next line moves up into the place of the removed one, so the cursor line changes while the
// row stays.
TEST_F(LineStore, RemoveCursorLineMovesCursorDown) {
  FillFile(File, {"1", "2", "3"});
  SetCursorLine(File, LineAt(File, 2), 2);
  File.CursorRow = 2;
  LineRec* three = LineAt(File, 3);
  EXPECT_EQ(RemoveLine(File, File.CurLine), three);
  EXPECT_EQ(File.CurLine, three);
  EXPECT_EQ(File.CursorRow, 2);
}

TEST_F(LineStore, ReleasedLinesClearMarkersAndReferences) {
  FillFile(File, {"a", "b"});
  LineRec* b = LineAt(File, 2);
  Session.MarkerTable[1] = {1, b, 1};
  Session.MarkersSet = 2;
  b->Flags |= kFlagMarker;
  // These session pointers lie outside the file, so they would keep pointing at released memory if
  // freeing the lines did not clear them.
  Session.LastUndoLine = b;
  Session.EditLine = b;
  FreeAllLines(File);
  EXPECT_EQ(Session.MarkerTable[1].Line, nullptr);
  EXPECT_EQ(Session.MarkersSet, 0);
  EXPECT_EQ(Session.LastUndoLine, nullptr);
  EXPECT_EQ(Session.EditLine, nullptr);
  EXPECT_EQ(File.TopLine, nullptr);
}

// Column 1 of the second line becomes 5 + 1 = 6. A line that is released or stored loses its
// markers, so the marker must have been moved over before the emptied line goes; MarkersSet still
// being 1 shows that it was.
TEST_F(LineStore, JoinedLineMarkerLandsOnPredecessor) {
  FillFile(File, {"hello", "world"});
  LineRec* world = LineAt(File, 2);
  Session.MarkerTable[0] = {1, world, 1};
  Session.MarkersSet = 1;
  world->Flags |= kFlagMarker;
  ASSERT_TRUE(JoinNext(File, File.TopLine, ContentLength(File.TopLine)));
  EXPECT_EQ(Session.MarkerTable[0].Line, File.TopLine);
  EXPECT_EQ(Session.MarkerTable[0].Col, 6);
  EXPECT_EQ(Session.MarkersSet, 1);
}

TEST_F(LineStore, InsertTextLineAppendsInOrder) {
  FillFile(File, {"x"});
  // Null puts the line at the top of the file. Each call then sets the variable to the line it
  // inserted, so passing it on appends in order.
  LineRec* after = nullptr;
  InsertTextLine(File, "first", 0, after);
  EXPECT_EQ(File.TopLine, after);
  EXPECT_EQ(File.CurLine, after);
  // The number is the column in which the text starts: 3 puts two spaces in front. With 0 the text
  // is taken as it is, while the other two calls leave a space at the end.
  InsertTextLine(File, "second", 3, after);
  InsertTextLine(File, "third", 1, after);
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{"first", "  second ", "third ", "x"}));
  InsertTextLine(File, std::string(300, 'z'), 0, after);
  EXPECT_EQ(Length(after), 255);
}

TEST_F(LineStore, CenterTopOnCursor) {
  std::vector<std::string> texts;
  for (int i = 1; i <= 40; ++i)
    texts.push_back(std::to_string(i));
  FillFile(File, texts);
  File.RowsVisible = 10;
  File.ColsVisible = 20;
  SetCursorLine(File, LineAt(File, 30), 30);
  File.CursorCol = 50;
  CenterTopOnCursor(File);
  EXPECT_EQ(File.CursorRow, 10);
  EXPECT_EQ(File.TopLine, LineAt(File, 21));
  EXPECT_EQ(File.LeftCol, 50 + 1 - 20);
  SetCursorLine(File, LineAt(File, 25), 25);
  File.CursorCol = 3;
  CenterTopOnCursor(File);
  EXPECT_EQ(File.CursorRow, 5);
  EXPECT_EQ(File.LeftCol, 3);
  SetCursorLine(File, LineAt(File, 2), 2); // above the top line
  CenterTopOnCursor(File);
  EXPECT_EQ(File.TopLine, File.CurLine);
  EXPECT_EQ(File.CursorRow, 1);
}

struct TokenCase {
  const char* Text;
  int Start;
  int MaxLen;
  // Columns count from 1 at the start of the text, not from Start: "ab cd" scanned from 3 finds
  // its token in 4. A 0 means that there was none.
  int Column;
  const char* Token;
};

class NextTokenTest : public CoreTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(NextTokenTest, Scans) {
  const TokenCase& c = GetParam();
  // The text starts filled, so that the case without a token proves that it is emptied.
  std::string out = "junk";
  EXPECT_EQ(NextToken(c.Text, c.Start, out, c.MaxLen), c.Column);
  EXPECT_EQ(out, c.Token);
}

// Blanks and tree characters in front are skipped. A "<" may begin a word but ends one it stands
// inside, so "a<b" gives "a". Two backslashes make one token, two brackets do not. A word longer
// than MaxLen is cut, and a start of 0 is taken as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextTokenTest,
    ::testing::Values(TokenCase{"   ", 1, 20, 0, ""}, TokenCase{"  if (a)", 1, 20, 3, "if"},
                      TokenCase{"\xB3\xC0\xC4 end;", 1, 20, 5, "end"},
                      TokenCase{"x;y", 2, 20, 2, ";"},
                      TokenCase{"#include x", 1, 20, 1, "#include"},
                      TokenCase{"<td.x_1!^", 1, 20, 1, "<td.x_1!^"},
                      TokenCase{"a<b", 1, 20, 1, "a"},
                      TokenCase{"!name.ext", 1, 20, 1, "!name.ext"},
                      TokenCase{"^up", 1, 20, 1, "^up"}, TokenCase{"\\\\n", 1, 20, 1, "\\\\"},
                      TokenCase{"\\n", 1, 20, 1, "\\"}, TokenCase{"((", 1, 20, 1, "("},
                      TokenCase{"abcdefgh", 1, 3, 1, "abc"}, TokenCase{"ab cd", 3, 20, 4, "cd"},
                      TokenCase{"ab", 0, 20, 1, "ab"}, TokenCase{"Zz[", 1, 20, 1, "Zz"}));

TEST_F(LineStore, AllocatorCountsBytes) {
  const LineAllocStats before = GetLineAllocStats();
  LineRec* line = NewLine(20);
  const LineAllocStats after = GetLineAllocStats();
  EXPECT_EQ(after.LiveRecords, before.LiveRecords + 1);
  // Twenty characters and Text[0] need 21 bytes, rounded up to 24 for the buffer; the other 40 are
  // the line record.
  EXPECT_EQ(after.BytesInUse, before.BytesInUse + 40 + 24);
  FreeLine(line);
  EXPECT_EQ(GetLineAllocStats().BytesInUse, before.BytesInUse);
}

} // namespace
