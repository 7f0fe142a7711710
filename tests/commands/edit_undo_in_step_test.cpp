// Undo stays in step with the lines: every command that adds or joins lines leaves a record.
#include "commands/command_fixture.h"
#include "core/undo_store.h"

namespace {

// Checks that undo can step back through a typed character and a later command that adds, joins or
// removes lines above it. The fixture turns recovery on, gives the session a temporary folder and
// clears the undo store before and after a test, so records do not carry over. Results are
// compared without trailing blanks.
class UndoStepTest : public CommandTest {
protected:
  void SetUp() override {
    CommandTest::SetUp();
    Session.RecoveryOn = true;
    Session.ProgramFolder = ::testing::TempDir();
    Window.FileSerial = 52;
    ClearUndoStore();
  }
  void TearDown() override {
    ClearUndoStore();
    CommandTest::TearDown();
  }

  std::vector<std::string> Trimmed() {
    std::vector<std::string> out = Texts();
    // For an empty or all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole line is erased.
    for (std::string& t : out)
      t.erase(t.find_last_not_of(' ') + 1);
    return out;
  }
};

struct StepCase {
  const char* Name;
  int Line, Col; // where the command runs, after "X" was typed at the start of line 4
  const char* Code;
};

class UndoStepCaseTest : public UndoStepTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoStepCaseTest, UndoingEverythingGivesTheOriginalText) {
  const std::vector<std::string> original = {"one", "  two", "three", "four", "five"};
  Load(original, 4, 1);
  ProcessKey(Window, "X");
  Place(GetParam().Line, GetParam().Col);
  ProcessKey(Window, GetParam().Code);
  ASSERT_NE(Trimmed(), original);
  // Undo has to reverse the command first, since it moved the line with the "X": a new line at 2
  // pushes it from 4 to 5, a join pulls it up to 3.
  for (int i = 0; i < 4; ++i)
    ProcessKey(Window, "CZ");
  EXPECT_EQ(Trimmed(), original);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoStepCaseTest,
                         ::testing::Values(StepCase{"NewLineKeepingColumn", 2, 4, "AI"},
                                           StepCase{"NewLineToCursor", 2, 4, "CI"},
                                           StepCase{"NewLineSameIndent", 2, 4, "KI"},
                                           StepCase{"Enter", 2, 4, "EN"},
                                           StepCase{"DeleteWordJoin", 2, 9, "KX"},
                                           StepCase{"BackspaceJoin", 3, 1, "LD"},
                                           StepCase{"DeleteLine", 2, 1, "CY"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
