// The deleted-lines store: bounded, newest first, markers cleared on entry.
#include "core/deleted_lines.h"

#include "core_test_util.h"

namespace {

using DeletedLines = CoreTest;

// NewLine already sets the length and fills the text with spaces, so just the characters are
// copied. Columns count from 1, hence Text + 1. The line belongs to no file; storing it hands it
// over.
LineRec* LineOf(const std::string& text) {
  LineRec* line = NewLine(static_cast<int>(text.size()));
  std::memcpy(line->Text + 1, text.data(), text.size());
  return line;
}

// The limit is 30, so storing the 31st line drops "1" and leaves "2" as the oldest.
TEST_F(DeletedLines, KeepsTheNewestThirty) {
  for (int i = 1; i <= 31; ++i)
    StoreDeletedLine(LineOf(std::to_string(i)));
  EXPECT_EQ(Session.DeletedCount, 30);
  EXPECT_EQ(TextOf(Session.DeletedOldest), "2");
  for (int i = 31; i >= 2; --i) {
    LineRec* line = TakeDeletedLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(TextOf(line), std::to_string(i));
    // A taken line is unlinked and belongs to the caller, who has to free it.
    EXPECT_EQ(line->Next, nullptr);
    EXPECT_EQ(line->Prev, nullptr);
    FreeLine(line);
  }
  EXPECT_EQ(TakeDeletedLine(), nullptr);
  EXPECT_EQ(Session.DeletedCount, 0);
  EXPECT_EQ(Session.DeletedOldest, nullptr);
  EXPECT_EQ(Session.DeletedNewest, nullptr);
}

TEST_F(DeletedLines, MaxZeroReleasesAtOnce) {
  Session.DeletedLinesMax = 0;
  StoreDeletedLine(LineOf("gone"));
  EXPECT_EQ(Session.DeletedCount, 0);
  EXPECT_EQ(TakeDeletedLine(), nullptr);
}

// A limit of zero blocks the taking but releases nothing: once the limit is 30 again, the line
// comes out.
TEST_F(DeletedLines, MaxZeroAfterStoringGivesNothingBack) {
  StoreDeletedLine(LineOf("kept"));
  Session.DeletedLinesMax = 0;
  EXPECT_EQ(TakeDeletedLine(), nullptr);
  Session.DeletedLinesMax = 30;
  LineRec* line = TakeDeletedLine();
  ASSERT_NE(line, nullptr);
  FreeLine(line);
}

TEST_F(DeletedLines, StoringClearsMarkers) {
  LineRec* line = LineOf("marked");
  Session.MarkerTable[3] = {1, line, 2};
  // Bit 3 stands for MarkerTable[3], so the mask is 8.
  Session.MarkersSet = 8;
  line->Flags |= kFlagMarker;
  StoreDeletedLine(line);
  EXPECT_EQ(Session.MarkerTable[3].Line, nullptr);
  EXPECT_EQ(Session.MarkersSet, 0);
  EXPECT_FALSE(line->Flags & kFlagMarker);
}

TEST_F(DeletedLines, RemoveLineFeedsTheStore) {
  FillFile(File, {"a", "b", "c"});
  LineRec* b = LineAt(File, 2);
  RemoveLine(File, b);
  // The store gets the removed record itself, not a copy.
  EXPECT_EQ(Session.DeletedNewest, b);
  EXPECT_EQ(TakeDeletedLine(), b);
  FreeLine(b);
}

} // namespace
