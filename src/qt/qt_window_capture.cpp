// Window pictures through QWidget::grab.
#include "qt/qt_window_capture.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

// Renders a widget into memory and copies it, row by row from the top, into Width times Height
// ARGB values. A null widget gives no picture.
std::optional<ClipImage> Picture(QWidget* widget) {
  if (!widget) return std::nullopt;
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  ClipImage picture{image.width(), image.height(), {}};
  picture.Pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      picture.Pixels.push_back(image.pixel(x, y));
  return picture;
}

} // namespace

std::optional<ClipImage> QtWindowCapture::MainWindowImage() {
  return Picture(Main);
}

std::optional<ClipImage> QtWindowCapture::ActiveWindowImage() {
  // Calling an empty std::function would throw, so a missing callback counts as no active window.
  return Picture(Active ? Active() : nullptr);
}
