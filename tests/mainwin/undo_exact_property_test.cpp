// Undo is exact: long random sequences of edits over several windows, undone to the end, give
// every file back byte for byte, and no undo step changes a window its records do not belong to.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/line_store.h"
#include "core/text_file.h"
#include "core/undo_store.h"
#include "editor/edit_window.h"
#include "editor/mouse.h"
#include "editor/process_key.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "editor/scroll_bars.h"
#include "editor/window_list.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/save_context.h"
#include "mainwin/session_fixture.h"

namespace {

struct Fixture {
  const char* Name;
  const char* Bytes;
};

constexpr Fixture kFixtures[] = {
    {"plain.txt", "alpha beta gamma\r\ndelta\r\n\r\n  epsilon zeta\r\neta\r\n"},
    {"code.c", "int f()\r\n{\r\n    if (x)\r\n        y();\r\n    return 0;\r\n}\r\n"},
    {"tree.c",
     "row \xb3 a \xb3 b \xb3\r\n\xc3\xc4\xc4 if\r\n\xb3   \xc0\xc4 y;\r\n\xc0\xc4 end\r\n"},
    {"one.txt", "x\r\n"},
    {"empty.txt", ""},
};

// The edits, block transfers, cursor moves and pans whose undo records are defined, as codes; case
// conversion and the other commands that record no undo are left out.
constexpr std::string_view kCodes[] = {
    "EN", "EN", "AI", "CI", "KI", "TR", "LD", "LD", "DC", "DC", "KX", "CY", "cY", "RA", "RA", "LA",
    "DA", "DA", "UA", "EL", "HM", "KU", "KB", "PD", "PU", "rA", "lA", "dA", "uA", "eL", "CW", "CL",
    "CA", "CC", "CX", "CV", "CV", "cC", "cV", "cX", "dC", "CB", "CK", "AK", "IN", "tD", "tU"};

constexpr char kTyped[] = {
    'a', 'b', ' ', ' ', '{', '}', static_cast<char>(179), static_cast<char>(196)};

std::string LinesText(const FileRec& file) {
  std::string text;
  for (const LineRec* line = FirstLine(file); line; line = line->Next)
    text += std::string(TextOf(line)) + "\n";
  return text;
}

class UndoExact : public SessionTest {
protected:
  void SetUp() override {
    SessionTest::SetUp();
    // Every record stays in memory: the backup files are a matter of their own tests.
    Session.RecoveryLimit = 1 << 30;
  }

  void OpenFixtures(std::mt19937& rng) {
    for (int i = 0; i < 3; ++i) {
      const Fixture& fixture = kFixtures[rng() % std::size(kFixtures)];
      const std::string name = std::to_string(i) + fixture.Name;
      ASSERT_NE(Open(Write(name, fixture.Bytes)), nullptr);
      Windows.push_back(Session.ActiveEdit);
      Originals.push_back(Saved(Windows.size() - 1));
    }
    Write("insert.txt", "inserted one\r\ninserted two\r\n");
  }

  std::string StepsText() const {
    std::string text;
    for (const std::string& step : Steps)
      text += step + "; ";
    return text;
  }

  // The bytes the window's file is saved as: the file as loaded is the measure, so that undo is
  // judged by itself and not by how a file is saved.
  std::string Saved(size_t index) {
    const std::string path = (folder / ("saved" + std::to_string(index))).string();
    EXPECT_TRUE(WriteFile(Windows[index]->File, path, false, false, false, false,
                          SaveContextOf(*Windows[index])));
    return ScratchFolder::Read(path);
  }

  void CheckCursorLine() {
    for (const EditWindow* window : Windows)
      ASSERT_EQ(window->File.CurLineNo, LineNumberOf(window->File.CurLine))
          << "after the steps " << StepsText();
  }

  void Step(std::mt19937& rng) {
    EditWindow& window = *Session.ActiveEdit;
    const int kind = static_cast<int>(rng() % 100);
    if (kind < 60) {
      const std::string_view code = kCodes[rng() % std::size(kCodes)];
      Steps.push_back("code " + std::string(code));
      ProcessKey(window, code);
    } else if (kind < 70) {
      FileRec& file = window.File;
      const int x =
          static_cast<int>(rng() % static_cast<unsigned>(file.ColsVisible * file.CharWidth));
      const int y =
          static_cast<int>(rng() % static_cast<unsigned>(file.RowsVisible * file.LineHeight));
      const bool drag = rng() % 3 == 0;
      Steps.push_back(std::string(drag ? "drag to " : "click at ") + std::to_string(x) + "," +
                      std::to_string(y));
      MouseDown(window, drag ? 0 : x, drag ? 0 : y);
      if (drag) MouseDrag(window, x, y);
      MouseUp(window, x, y);
    } else if (kind < 75) {
      const int position = static_cast<int>(rng() % (window.File.LineCount + 1u)) + 1;
      Steps.push_back("thumb to " + std::to_string(position));
      VerticalScroll(window, ScrollAction::Thumb, position, false);
    } else if (kind < 85) {
      const char typed = kTyped[rng() % std::size(kTyped)];
      Steps.push_back("type " + std::string(1, typed));
      ProcessKey(window, std::string_view(&typed, 1));
    } else if (kind < 95) {
      EditWindow& next = *Windows[rng() % Windows.size()];
      Steps.push_back("switch to window " + std::to_string(next.Handle));
      ActivateEditWindow(next);
    } else {
      Steps.push_back("insert file");
      // As the file dialog's "Insert as block" does it: the rows follow the inserted lines.
      InsertFile(window.File, (folder / "insert.txt").string(), {window.Handle, window.FileSerial});
      Session.RepaintFlags = kRepaintAll;
      ApplyRepaint();
    }
  }

  // The serials of the records the next Ctrl+Z applies: the newest and those it chains to.
  std::set<int> NextSerials() {
    std::set<int> serials;
    UndoStore& store = TheUndoStore();
    if (!store.EnsureLoaded()) return serials;
    for (const std::string& line : store.Text()) {
      UndoHeader header;
      if (!ParseUndoHeader(line, header)) continue;
      serials.insert(header.Serial);
      if (!ChainsToOlder(header)) break;
    }
    return serials;
  }

  void UndoEverything() {
    for (int undos = 0; undos < 100000; ++undos) {
      const std::set<int> serials = NextSerials();
      if (serials.empty()) return;
      std::vector<std::string> before;
      for (const EditWindow* window : Windows)
        before.push_back(LinesText(window->File));
      ProcessKey(*Session.ActiveEdit, "CZ");
      for (size_t i = 0; i < Windows.size(); ++i) {
        if (serials.count(Windows[i]->FileSerial)) continue;
        ASSERT_EQ(LinesText(Windows[i]->File), before[i])
            << "undo " << undos + 1 << " changed window " << Windows[i]->Handle;
      }
    }
    FAIL() << "undo does not come to an end";
  }

  std::vector<EditWindow*> Windows;
  std::vector<std::string> Originals;
  std::vector<std::string> Steps;
};

TEST_F(UndoExact, UndoingEveryEditGivesEveryFileBack) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    EndSession();
    StartSession((folder / "quorvane").string());
    Session.RecoveryLimit = 1 << 30;
    Windows.clear();
    Originals.clear();
    Steps.clear();
    OpenFixtures(rng);
    for (int step = 0; step < 400; ++step) {
      Step(rng);
      CheckCursorLine();
      if (HasFatalFailure()) return;
    }
    UndoEverything();
    if (HasFatalFailure()) return;
    for (size_t i = 0; i < Windows.size(); ++i)
      EXPECT_EQ(Saved(i), Originals[i]) << "window " << i << " after the steps " << StepsText();
  }
}

} // namespace
