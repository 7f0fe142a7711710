// Markers never outlive their lines: after each edit that releases, joins or replaces lines, a
// defined marker points into a line of an open window, and jumping to any marker is safe.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/process_key.h"
#include "editor/window_list.h"
#include "mainwin/close_edit_window.h"
#include "mainwin/marker_panel.h"
#include "platform/form.h"
#include "session_fixture.h"

namespace {

constexpr const char* kText = "zero\r\none two\r\nthree four\r\nfive\r\nsix\r\nseven\r\n";

class MarkerReleaseTest : public SessionTest {
protected:
  // Sets marker index at line lineNo, column col of window.
  static void MarkAt(EditWindow& window, int index, int lineNo, int col) {
    ActivateEditWindow(window);
    GoToLineNumber(window, lineNo);
    window.File.CursorCol = col;
    DefineMarker(index);
  }
  static void GoToLineNumber(EditWindow& window, int lineNo) {
    LineRec* line = FirstLine(window.File);
    for (int n = 1; n < lineNo && line->Next; ++n)
      line = line->Next;
    SetCursorLine(window.File, line, LineNumberOf(line));
  }
  // Every defined marker lies on a line of its own open window, and its bit says so.
  static void ExpectMarkersOnLiveLines(const char* what) {
    for (int i = 0; i < 9; ++i) {
      const MarkerEntry& marker = Session.MarkerTable[static_cast<size_t>(i)];
      const bool bit = (Session.MarkersSet >> i) & 1u;
      if (!marker.Line) {
        EXPECT_FALSE(bit) << what << ": marker " << i + 1;
        continue;
      }
      EXPECT_TRUE(bit) << what << ": marker " << i + 1;
      const EditWindow* window = FindWindow(marker.Window);
      ASSERT_TRUE(window) << what << ": marker " << i + 1 << " kept a closed window";
      bool found = false;
      for (const LineRec* line = FirstLine(window->File); line && !found; line = line->Next)
        found = line == marker.Line;
      EXPECT_TRUE(found) << what << ": marker " << i + 1 << " points at a line not in its file";
      EXPECT_TRUE(marker.Line->Flags & kFlagMarker) << what << ": marker " << i + 1;
    }
  }
};

struct ReleaseCase {
  const char* What;
  std::function<void(EditWindow& window, EditWindow& other)> Edit;
  uint16_t MarkersLeft; // bit i for marker i + 1
};

TEST_F(MarkerReleaseTest, NoEditLeavesAMarkerOnAReleasedLine) {
  const ReleaseCase cases[] = {
      {"line deleted",
       [](EditWindow& w, EditWindow&) {
         GoToLineNumber(w, 2);
         Keys(w, "##CY##CY");
       },
       0x31},
      {"deleted lines pushed out of the undelete store",
       [](EditWindow& w, EditWindow&) {
         Session.DeletedLinesMax = 1;
         GoToLineNumber(w, 2);
         Keys(w, "##CY##CY##CY##CY");
       },
       0x21},
      {"block deleted",
       [](EditWindow& w, EditWindow&) {
         Session.BlockRect = false;
         GoToLineNumber(w, 2);
         Keys(w, "##HM##FG##DA##DA##FH##cX");
       },
       0x31},
      {"lines joined",
       [](EditWindow& w, EditWindow&) {
         GoToLineNumber(w, 2);
         Keys(w, "##EN##DC##DC");
       },
       0x3F},
      {"split undone",
       [](EditWindow& w, EditWindow&) {
         GoToLineNumber(w, 3);
         Keys(w, "##RA##RA##EN##CZ##CZ");
       },
       0x37},
      {"line typed over and undone",
       [](EditWindow& w, EditWindow&) {
         GoToLineNumber(w, 2);
         Keys(w, "##INxyz##IN##DAab##CZ##CZ");
       },
       0x39},
      {"window closed", [](EditWindow& w, EditWindow&) { CloseEditWindow(w); }, 0x01},
      {"other window closed", [](EditWindow&, EditWindow& other) { CloseEditWindow(other); }, 0x3E},
      {"file reloaded",
       [this](EditWindow& w, EditWindow&) {
         Keys(w, "##DAx");
         dialogs.Answer("ok");
         Keys(w, "##FE");
       },
       0x01},
  };
  for (const ReleaseCase& c : cases) {
    StartSession((folder / "quorvane").string()); // a fresh session closes the last one's windows
    EditWindow* other = Open(Write("other.txt", "a\r\nb\r\n"));
    EditWindow* window = Open(Write("m.txt", kText));
    ASSERT_TRUE(window && other);
    MarkAt(*other, 0, 2, 1);
    MarkAt(*window, 1, 2, 1);
    MarkAt(*window, 2, 2, 5);
    MarkAt(*window, 3, 3, 7);
    MarkAt(*window, 4, 4, 1);
    MarkAt(*window, 5, 6, 3);
    ASSERT_EQ(Session.MarkersSet, 0x3F);
    c.Edit(*window, *other);
    EXPECT_EQ(Session.MarkersSet, c.MarkersLeft) << c.What;
    ExpectMarkersOnLiveLines(c.What);
    // A jump finds each marker's line or says why it cannot; none reads a released line.
    for (int i = 0; i < 9; ++i)
      JumpToMarkerRow(i);
    ExpectMarkersOnLiveLines(c.What);
    dialogs.TakeOutput();
  }
}

} // namespace
