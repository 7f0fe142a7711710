// The headless timers, canvas, clipboard and printer.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless_canvas.h"
#include "platform/headless_clipboard.h"
#include "platform/headless_printer.h"
#include "platform/headless_timers.h"

namespace {

// Exercises timers, a canvas, a clipboard and a printer that work without a desktop and keep what
// they were given, so that a test can read it back. A timer's callback runs when the test calls
// Tick, and only if that timer was set running. The tests build their own objects and share no
// state.
TEST(HeadlessTimers, TickOnlyWhileRunning) {
  HeadlessTimers timers;
  int ticks = 0;
  const TimerId timer = timers.Create(300, [&] { ++ticks; });
  EXPECT_EQ(timers.IntervalOf(timer), 300);
  EXPECT_FALSE(timers.Tick(timer));
  timers.SetRunning(timer, true);
  EXPECT_TRUE(timers.Tick(timer));
  EXPECT_TRUE(timers.Tick(timer));
  timers.SetRunning(timer, false);
  EXPECT_FALSE(timers.Tick(timer));
  EXPECT_EQ(ticks, 2);
  // An id that belongs to no timer, be it 0, the next one up or a negative one, is answered with
  // false instead of an error.
  EXPECT_FALSE(timers.Tick(0));
  EXPECT_FALSE(timers.Tick(timer + 1));
  EXPECT_FALSE(timers.IsRunning(-3));
}

// Twenty new timers are enough to make a growing vector move its elements, so a callback stored in
// one would be moved while it runs. The second Tick shows that the timer still works afterwards.
TEST(HeadlessTimers, ATickMayCreateTimers) {
  HeadlessTimers timers;
  int created = 0;
  const TimerId timer = timers.Create(50, [&] {
    for (int i = 0; i < 20; ++i)
      timers.Create(10, [] {});
    ++created;
  });
  timers.SetRunning(timer, true);
  EXPECT_TRUE(timers.Tick(timer));
  EXPECT_TRUE(timers.Tick(timer));
  EXPECT_EQ(created, 2);
}

// Rows and columns count from 1. A run is the attribute in hex and its length, with 00 for cells
// not written: 2 + 3 + 1 + 2 makes the 8 columns of row 1. Row 3 lies below the canvas, so its
// text is dropped and it reads as empty.
TEST(HeadlessCanvas, RecordsCellsAndClipsAtTheEdges) {
  HeadlessCanvas canvas(2, 8);
  canvas.Text(1, 3, "abc", 0xE0);
  canvas.Text(1, 7, "xyz", 0x0E);    // only "xy" fits
  canvas.Text(2, -1, "12345", 0x70); // "345" from column 1
  canvas.Text(3, 1, "gone", 0x70);
  EXPECT_EQ(canvas.RowText(1), "  abc xy");
  EXPECT_EQ(canvas.RowRuns(1), "00x2 E0x3 00x1 0Ex2");
  EXPECT_EQ(canvas.RowText(2), "345     ");
  EXPECT_EQ(canvas.RowRuns(2), "70x3 00x5");
  EXPECT_EQ(canvas.RowText(3), "");
}

TEST(HeadlessCanvas, LogsShapesInOrder) {
  HeadlessCanvas canvas(1, 1);
  canvas.Circle(4, 8, 5, 12);
  canvas.Rectangle(0, 16, 3, 16, 0);
  canvas.Polygon({{0, 0}, {6, 3}, {0, 6}}, 10);
  EXPECT_EQ(canvas.Shapes(), (std::vector<std::string>{"circle 4,8 d5 c12", "rect 0,16 3x16 c0",
                                                       "polygon 0,0 6,3 0,6 c10"}));
}

TEST(HeadlessClipboard, HoldsTextOrPictureNotBoth) {
  HeadlessClipboard clipboard;
  EXPECT_FALSE(clipboard.Text());
  // The length is passed because the text holds a zero byte; without it the string would end after
  // "a".
  clipboard.SetText(std::string("a\0\xB3", 3));
  EXPECT_EQ(clipboard.Text(), std::string("a\0\xB3", 3));
  clipboard.SetImage({2, 1, {0xFF000000u, 0xFFFFFFFFu}});
  EXPECT_FALSE(clipboard.Text());
  ASSERT_TRUE(clipboard.Image());
  EXPECT_EQ(clipboard.Image()->Width, 2);
  clipboard.Clear();
  EXPECT_FALSE(clipboard.Image());
}

// End without a Begin reports false. Fitting also enlarges: the height allows 32 / 20 = 1.6 and
// the width 64, so the smaller factor turns 10x20 into 16x32. Without fitting the picture keeps
// its size.
TEST(HeadlessPrinter, KeepsThePagesOfAJob) {
  HeadlessPrinter printer(2);
  EXPECT_FALSE(printer.End());
  ASSERT_TRUE(printer.Begin("a.txt", {"Courier", 10, false}));
  printer.Line("one");
  printer.NewPage();
  printer.Line("two");
  printer.Picture({10, 20, {}}, true);
  printer.Picture({10, 20, {}}, false);
  EXPECT_TRUE(printer.End());
  // The picture fitted to the 640 by 32 pixel page; a full page moves on by itself.
  EXPECT_EQ(printer.Pages, (std::vector<std::vector<std::string>>{
                               {"one"}, {"two", "[picture 16x32]"}, {"[picture 10x20]"}}));
  EXPECT_EQ(printer.Font.Name, "Courier");
}

// Linux lets /dev/full be opened but fails writes to it for lack of space, so Begin succeeds and
// End has to report the loss. The last check makes sure that cleaning up after the failed job did
// not remove the device.
TEST(HeadlessPrinter, AJobThatCannotBeWrittenFailsAndLeavesADeviceAlone) {
  if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
  HeadlessPrinter printer;
  printer.OutputFile = "/dev/full";
  ASSERT_TRUE(printer.Begin("a.txt", {}));
  printer.Line(std::string(200000, 'x'));
  EXPECT_FALSE(printer.End()) << "a full device takes no pages";
  EXPECT_EQ(printer.JobsFailed, 1);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

} // namespace
