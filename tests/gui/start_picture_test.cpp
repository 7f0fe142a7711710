// The start picture: our own drawing fills the main window's field until a file opens.
#include <gtest/gtest.h>

#include <QImage>
#include <QMdiArea>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "mainwin/session_start.h"
#include "qt/main_frame.h"
#include "qt/start_picture.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Tests the start picture as a pixmap, as SVG source text and as the background of the main
// window. Colours are sampled on every fourth pixel across and down, so the count is a lower
// bound, enough to tell a drawing from a plain field. The window test copies the drawing into the
// session's folder before the session starts, then opens a file and expects the picture to be
// gone.
int ColoursIn(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4)
      colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

TEST(StartPicture, OurDrawingFillsAnySizeAndIsMissingWithoutTheFile) {
  const std::string data = std::string(QV_DATA_DIR) + "/";
  const QPixmap wide = StartPicture(data, QSize(1200, 500));
  ASSERT_FALSE(wide.isNull());
  EXPECT_EQ(wide.size(), QSize(1200, 500));
  EXPECT_GT(ColoursIn(wide.toImage()), 20) << "a picture, not a plain field";
  // Opposite corners must match, so the field around the drawing has one colour even in this very
  // wide shape.
  EXPECT_EQ(wide.toImage().pixel(0, 0), wide.toImage().pixel(1199, 499));
  EXPECT_EQ(StartPicture(data, QSize(320, 600)).size(), QSize(320, 600));
  // A fresh folder holds no drawing; the result must then be a null pixmap, not a blank one of the
  // requested size.
  ScratchFolder empty;
  EXPECT_TRUE(StartPicture(empty.Path.string() + "/", QSize(100, 100)).isNull());
}

TEST(StartPicture, NamesTheProgramAndItsVersion) {
  std::ifstream in(std::string(QV_DATA_DIR) + "/QV_Hdr.svg");
  const std::string drawing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(drawing.find(">Quorvane<"), std::string::npos);
  EXPECT_NE(drawing.find(">version " QV_VERSION "<"), std::string::npos);
}

TEST(StartPicture, TheMainWindowShowsItUntilTheFirstFile) {
  ScratchFolder scratch;
  CapturedDialogs dialogs;
  std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / "QV_Hdr.svg",
                             scratch.Path / "QV_Hdr.svg");
  StartSession((scratch.Path / "quorvane").string());
  Session.BrowserCommand = "/bin/sh **";
  {
    // The inner block destroys the frame before EndSession runs.
    MainFrame frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QImage field = frame.Area()->background().textureImage();
    EXPECT_GT(ColoursIn(field), 20);
    // A background texture repeats when it is smaller than its area, so the sizes must agree
    // exactly.
    EXPECT_EQ(field.size(), frame.Area()->viewport()->size());
    ASSERT_TRUE(frame.OpenFile(scratch.Write("a.txt", "a\r\n")));
    EXPECT_TRUE(frame.Area()->background().textureImage().isNull());
  }
  EndSession();
}

} // namespace
