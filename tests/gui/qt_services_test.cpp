// The Qt services behind the platform port: clipboard, timers, launcher, printer, font metrics.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "qt/qt_clipboard.h"
#include "qt/qt_font_metrics.h"
#include "qt/qt_launcher.h"
#include "qt/qt_printer.h"
#include "qt/qt_timers.h"
#include "support/scratch_folder.h"

namespace {

// Tries each Qt service directly, without a session or a main frame. The clipboard tests work from
// both sides, through QtClipboard and through Qt's own clipboard, to show that the bytes inside
// the editor and the characters other programs see match. The other tests check that timers,
// launcher, printer and font metrics report their state and failures in their return values.
TEST(QtClipboard, TextKeepsItsCodePage437Bytes) {
  QtClipboard clipboard;
  // The length 17 takes in the whole literal: 4 + 3 + 1 + 1 + 1 + 3 + 4 bytes.
  const std::string text("box \xDA\xC4\xBF \xB3 \x80\xE1\xFE end", 17);
  clipboard.SetText(text);
  // Other programs see the characters, not the bytes.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("box ┌─┐ │ Çß■ end"));
  EXPECT_EQ(clipboard.Text(), text);
  QGuiApplication::clipboard()->setText(QString::fromUtf8("é€"));
  // é is byte 82 hex in code page 437; the euro sign has no place there and becomes a question
  // mark.
  EXPECT_EQ(clipboard.Text(), std::string("\x82?"));
  // The tree drawing and accented letters go out and come in as the characters they are.
  clipboard.SetText("\xC3\xC4\xC4 caf\x82\r\n\xB3\r\n\xC0\xC4 \x9A"
                    "ber");
  // The literal above is split after \x9A because b and e are hex digits and would otherwise be
  // read as part of the escape.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("├── café\r\n│\r\n└─ Über"));
  QGuiApplication::clipboard()->setText(QString::fromUtf8("└─ naïve ├ Ünë"));
  EXPECT_EQ(clipboard.Text(), std::string("\xC0\xC4 na\x8Bve \xC3 \x9An\x89"));
  // Tabs of other programs arrive as tabs (the paste expands them), not as a replacement mark.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("a\tb\r\n\tc"));
  EXPECT_EQ(clipboard.Text(), std::string("a\tb\r\n\tc"));
}

TEST(QtClipboard, PicturesKeepTheirPixels) {
  QtClipboard clipboard;
  // Four different values, so that pixels out of order or swapped colour channels would show.
  const ClipImage image{2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}};
  clipboard.SetImage(image);
  const std::optional<ClipImage> back = clipboard.Image();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Width, 2);
  EXPECT_EQ(back->Height, 2);
  EXPECT_EQ(back->Pixels, image.Pixels);
  clipboard.Clear();
  // After Clear both calls return no value at all, which is not the same as an empty text.
  EXPECT_FALSE(clipboard.Text());
  EXPECT_FALSE(clipboard.Image());
}

TEST(QtTimers, StartAndStop) {
  QtTimers timers;
  const TimerId timer = timers.Create(300, [] {});
  // Create only registers the timer; it stays stopped until SetRunning.
  EXPECT_FALSE(timers.IsRunning(timer));
  timers.SetRunning(timer, true);
  EXPECT_TRUE(timers.IsRunning(timer));
  timers.SetRunning(timer, false);
  EXPECT_FALSE(timers.IsRunning(timer));
  // An id that Create never returned counts as not running and does no harm.
  EXPECT_FALSE(timers.IsRunning(timer + 1));
}

TEST(QtLauncher, ReportsWhetherTheProgramStarted) {
  const ScratchFolder scratch;
  QtLauncher launcher;
  // The program ignores its arguments, so this shows that it started, not how they were passed.
  EXPECT_TRUE(launcher.Start("/bin/true", {"a b", "**"}));
  EXPECT_FALSE(launcher.Start((scratch.Path / "no-such-program").string(), {}));
}

TEST(QtPrinter, WritesAPdfWhenToldTo) {
  const ScratchFolder scratch;
  const std::string pdf = (scratch.Path / "out.pdf").string();
  QtPrinter printer(pdf);
  ASSERT_TRUE(printer.Begin("listing", {"Terminal", 10, false}));
  EXPECT_GT(printer.LinesPerPage(), 10);
  printer.Line("line one \xC3\xC4");
  printer.Picture({1, 1, {0xFF000000u}}, true);
  EXPECT_TRUE(printer.End());
  // The first End closed the listing, so a second one has nothing to finish and returns false.
  EXPECT_FALSE(printer.End());
  // Read only after End has completed the file; a PDF begins with these five characters.
  EXPECT_EQ(ScratchFolder::Read(pdf).substr(0, 5), "%PDF-");
}

TEST(QtFontMetrics, MeasuresAFixedPitchCell) {
  QtFontMetrics metrics;
  const CellSize small = metrics.Measure({"Terminal", 9, false});
  const CellSize large = metrics.Measure({"Terminal", 18, false});
  EXPECT_GT(small.CharWidth, 0);
  // A character cell is taller than it is wide, which would catch the two measures being swapped.
  EXPECT_GT(small.LineHeight, small.CharWidth);
  EXPECT_GT(large.LineHeight, small.LineHeight);
}

} // namespace
