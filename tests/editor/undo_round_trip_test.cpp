// Every edit the typing keys make is recorded so that undoing them all gives the text back.
#include <filesystem>
#include <random>

#include "core/core_test_util.h"
#include "core/undo_store.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/line_edit_delete.h"
#include "editor/line_edit_new_line.h"
#include "editor/line_edit_tab.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "editor/scroll.h"
#include "editor/undo_command.h"
#include "support/captured_dialogs.h"

namespace {

class UndoRoundTrip : public ::testing::Test {
protected:
  void SetUp() override {
    InitSessionDefaults("/opt/quorvane/quorvane");
    char pattern[] = "/tmp/qv-undo-trip-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Root = std::string(pattern) + "/";
    Session.ProgramFolder = Root;
    Window.FileSerial = 1;
    Session.ActiveEdit = &Window;
  }
  void TearDown() override {
    ClearUndoStore();
    FreeDeletedLines();
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
  }
  std::string Root;
  EditWindow Window;
  CapturedDialogs Dialogs;
};

// Random typing, Enter, Tab, Backspace (un-indent and join), Delete and delete-to-end, in insert
// and overwrite mode, with a small spill limit so that undo also reads records back from files.
TEST_F(UndoRoundTrip, UndoingEveryEditGivesTheTextBack) {
  const std::vector<std::string> original = {"program demo", "    if a then",   "        b := 1;",
                                             "    else",     "        c := 2;", "end."};
  bool spilled = false;
  for (unsigned seed = 1; seed <= 25; ++seed) {
    ClearUndoStore();
    Session.RecoveryLimit = 1000;
    FillFile(Window.File, original);
    Window.InsertMode = true;
    std::mt19937 random(seed);
    for (int step = 0; step < 150; ++step) {
      FileRec& file = Window.File;
      const auto lines = static_cast<int>(TextsOf(file).size());
      switch (random() % 9) {
      case 0:
        GoToPosition(Window, LineAt(file, 1 + static_cast<int>(random() % lines)),
                     1 + static_cast<int>(random() % 20));
        break;
      case 1:
        Window.InsertMode = !Window.InsertMode;
        break;
      case 2:
        NewLineKey(Window);
        break;
      case 3:
        TabKey(Window, random() % 2 == 0);
        break;
      case 4:
        BackspaceKey(Window);
        break;
      case 5:
        DeleteChar(Window);
        break;
      case 6:
        DeleteToLineEnd(Window);
        break;
      default:
        TypeChar(Window, static_cast<char>('a' + random() % 26));
      }
      // The commands around these edits ask for the rows to be rebuilt, and the dispatcher does.
      ApplyRepaint(Window, kRepaintAll);
    }
    ASSERT_EQ(Dialogs.TakeOutput(), "") << "seed " << seed;
    spilled = spilled || TheUndoStore().BackupFiles() > 0;
    for (int undo = 0; undo < 2000 && TheUndoStore().EnsureLoaded(); ++undo)
      Undo(true);
    EXPECT_FALSE(TheUndoStore().EnsureLoaded()) << "seed " << seed;
    EXPECT_EQ(TextsOf(Window.File), original) << "seed " << seed;
    EXPECT_EQ(Dialogs.TakeOutput(), "") << "seed " << seed;
  }
  EXPECT_TRUE(spilled);
}

} // namespace
