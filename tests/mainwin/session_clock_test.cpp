// The change clock, its warning colours and the automatic save with its guards.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/line_store.h"
#include "core/palette.h"
#include "core/text_file.h"
#include "editor/process_key.h"
#include "mainwin/autosave.h"
#include "mainwin/session_fixture.h"
#include "structure/tree_trim_mode.h"

namespace {

// Times are in seconds, given to the clock functions by the tests, so minutes pass without
// waiting.
constexpr double kStart = 1'000'000;

class SessionClock : public SessionTest {
protected:
  // A window with one unsaved change, whose change clock started at kStart.
  EditWindow* DirtyWindow(const std::string& name) {
    path = Write(name, "one\r\n");
    EditWindow* window = Open(path);
    window->File.Modified = 1;
    Timer1Tick(kStart);
    return window;
  }
  std::string path;
};

TEST_F(SessionClock, TheClockStartsAtTheFirstTickAfterAChange) {
  EditWindow* window = DirtyWindow("a.txt");
  EXPECT_EQ(window->File.DirtySince, kStart);
  EXPECT_EQ(window->Screen.Status.Timeout.Caption, "0 min");
  EXPECT_EQ(window->Screen.Status.Timeout.Bg, kAqua);
  // A later tick on the same change must not move the start, or the elapsed time would never grow.
  Timer1Tick(kStart + 500);
  EXPECT_EQ(window->File.DirtySince, kStart);
}

// SaveTime is the automatic save time in minutes, 0 for none, and Threshold the minutes of unsaved
// change at which the panel turns red.
struct ThresholdCase {
  int SaveTime;
  int Threshold;
};

class WarningThresholds : public testing::TestWithParam<ThresholdCase> {};

TEST_P(WarningThresholds, FollowTheSaveTime) {
  EXPECT_EQ(WarningThreshold(GetParam().SaveTime), GetParam().Threshold);
}

// Without a save time the warning comes at 10 minutes. A short save time brings it forward, such
// as 3 for 4, so that it comes no later than the save; at 11 and 60 it is back to 10.
INSTANTIATE_TEST_SUITE_P(SaveTimes, WarningThresholds,
                         testing::Values(ThresholdCase{0, 10}, ThresholdCase{1, 1},
                                         ThresholdCase{4, 3}, ThresholdCase{10, 6},
                                         ThresholdCase{11, 10}, ThresholdCase{60, 10}));

TEST_F(SessionClock, WithoutASaveTimeThePanelTurnsRedAtTenMinutesAndNothingIsSaved) {
  EditWindow* window = DirtyWindow("a.txt");
  UpdateChangeClocks(kStart + 9 * 60);
  EXPECT_EQ(window->Screen.Status.Timeout.Caption, "9 min");
  EXPECT_NE(window->Screen.Status.Timeout.Bg, kRed);
  UpdateChangeClocks(kStart + 10 * 60);
  EXPECT_EQ(window->Screen.Status.Timeout.Bg, kRed);
  EXPECT_EQ(window->Screen.Status.Timeout.Fg, kYellow);
  EXPECT_EQ(window->File.Modified, 1);
  EXPECT_EQ(dialogs.Output(), "");
}

TEST_F(SessionClock, AtTheSaveTimeTheQuestionDecides) {
  // A save time of 4 gives a threshold of 3, so the panel turns red one minute before the question
  // is asked.
  Session.SaveTimeMinutes = 4;
  EditWindow* window = DirtyWindow("a.txt");
  UpdateChangeClocks(kStart + 3 * 60);
  EXPECT_EQ(window->Screen.Status.Timeout.Bg, kRed);
  EXPECT_EQ(dialogs.Output(), "");
  dialogs.Answer("no");
  UpdateChangeClocks(kStart + 4 * 60);
  EXPECT_EQ(window->File.Modified, 1);
  dialogs.Answer("yes");
  // A refusal lasts only until the next update: the file is still unsaved past its time, so the
  // question comes again.
  UpdateChangeClocks(kStart + 5 * 60);
  EXPECT_EQ(window->File.Modified, 0);
  EXPECT_EQ(window->Screen.Status.Timeout.Caption, "Saved");
  EXPECT_EQ(window->Screen.Status.Timeout.Bg, kSilver);
  EXPECT_EQ(dialogs.Output(), "question: AUTOSAVE MESSAGE : Do you wish file " + path +
                                  " to be saved now ? -> no\n"
                                  "question: AUTOSAVE MESSAGE : Do you wish file " +
                                  path + " to be saved now ? -> yes\n");
}

TEST_F(SessionClock, NoSecondQuestionWhileOneIsOnTheScreen) {
  Session.SaveTimeMinutes = 1;
  EditWindow* window = DirtyWindow("a.txt");
  // Set by hand to act as a question still open. The file is a minute past its save time, so
  // without this guard it would be asked about again.
  MainWindow.AutosaveAsking = true;
  UpdateChangeClocks(kStart + 2 * 60);
  EXPECT_EQ(window->File.Modified, 1);
  EXPECT_EQ(dialogs.Output(), "");
}

TEST_F(SessionClock, AWindowInTreeTrimModeIsNeverSaved) {
  Session.SaveTimeMinutes = 1;
  // With the prompt off the save would go ahead without asking, so the trim level is all that
  // holds it back.
  MainWindow.PromptBeforeAutosave = false;
  EditWindow* window = DirtyWindow("a.txt");
  window->File.TrimLevel = 2;
  UpdateChangeClocks(kStart + 2 * 60);
  EXPECT_EQ(window->File.Modified, 1);
  EXPECT_EQ(ScratchFolder::Read(path), "one\r\n");
}

TEST_F(SessionClock, AFileChangedOnDiskIsOverwrittenOnlyWhenTheUserSaysSo) {
  Session.SaveTimeMinutes = 1;
  MainWindow.PromptBeforeAutosave = false;
  EditWindow* window = DirtyWindow("a.txt");
  // The file now differs on disk in length as well as time. The prompt is off, so the one question
  // left is whether to overwrite it.
  Write("a.txt", "changed elsewhere, and longer\r\n");
  dialogs.Answer("no");
  UpdateChangeClocks(kStart + 2 * 60);
  EXPECT_EQ(ScratchFolder::Read(path), "changed elsewhere, and longer\r\n");
  EXPECT_EQ(window->File.Modified, 1);
  dialogs.Answer("yes");
  UpdateChangeClocks(kStart + 3 * 60);
  // The window's own text replaces the other content; the two are not merged.
  EXPECT_EQ(ScratchFolder::Read(path), "one\r\n");
  EXPECT_NE(dialogs.Output().find("has been changed on disk"), std::string::npos);
}

TEST_F(SessionClock, TheEditorsOwnSaveIsNotAChangeOnDisk) {
  Session.SaveTimeMinutes = 1;
  MainWindow.PromptBeforeAutosave = false;
  EditWindow* window = DirtyWindow("a.txt");
  TypeKey(*window, 'z');
  // The save changes the file on disk, so what the editor remembers of it must be brought up to
  // date as well, or the next automatic save would take it for someone else's change.
  ASSERT_TRUE(WriteFile(window->File, path, false, false, false, false));
  // This tick falls between the save and the next change, so the clock starts afresh at +20. The
  // update at +140 is then two full minutes later, past the save time of one.
  Timer1Tick(kStart + 10);
  window->File.Modified = 1;
  Timer1Tick(kStart + 20);
  UpdateChangeClocks(kStart + 20 + 2 * 60);
  EXPECT_EQ(window->File.Modified, 0);
  EXPECT_EQ(dialogs.Output(), "");
}

TEST_F(SessionClock, TheSessionCaptionCountsMinutes) {
  Session.SessionStart = kStart;
  Session.SessionDate = "22/12/2026";
  // Minutes are not turned into hours: 125 stays "125 mins". No window has to be open for this
  // caption.
  UpdateChangeClocks(kStart + 125 * 60);
  EXPECT_EQ(MainWindow.Caption, std::string(kStartCaption) + "125 mins  on 22/12/2026");
}

TEST_F(SessionClock, PellorandSleepsThroughTheTicksThatOnlyCount) {
  // The result is the number of ticks up to the next one that has work to do, and 0 when there is
  // none to wait for. The first tick has work; after it, with nothing changed, the count is 0.
  EXPECT_EQ(PellorandTicksToWork(), 1);
  PellorandTick(kStart);
  EXPECT_EQ(PellorandTicksToWork(), 0);
  EditWindow* window = DirtyWindow("a.txt");
  EXPECT_EQ(PellorandTicksToWork(), 1);
  // The second argument is how many ticks have passed. This one does the work, and the next is 180
  // ticks away.
  PellorandTicks(kStart + 3 * 60, 1);
  EXPECT_EQ(window->Screen.Status.Timeout.Caption, "3 min");
  EXPECT_EQ(PellorandTicksToWork(), 180);
  // With 179 of the 180 ticks passed the caption stays at 3 min, although the time given is
  // already 5. The tick count decides when the caption is updated, and the time decides what it
  // says.
  PellorandTicks(kStart + 5 * 60, 179);
  EXPECT_EQ(window->Screen.Status.Timeout.Caption, "3 min");
  EXPECT_EQ(PellorandTicksToWork(), 1);
  PellorandTicks(kStart + 5 * 60, 1);
  EXPECT_EQ(window->Screen.Status.Timeout.Caption, "5 min");
}

} // namespace
