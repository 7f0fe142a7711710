// The Qt clipboard, text in code page 437 and pictures as ARGB pixels.
#include "qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "qt/cp437.h"
#include "qt/unicode_to_cp437.h"

std::optional<std::string> QtClipboard::Text() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return std::nullopt;
  return QTextToCp437(data->text());
}

void QtClipboard::SetText(std::string_view text) {
  QGuiApplication::clipboard()->setText(Cp437TextToQString(text));
}

std::optional<ClipImage> QtClipboard::Image() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasImage()) return std::nullopt;
  const QImage image = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
  ClipImage out;
  out.Width = image.width();
  out.Height = image.height();
  out.Pixels.reserve(static_cast<size_t>(out.Width) * out.Height);
  for (int y = 0; y < out.Height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    out.Pixels.insert(out.Pixels.end(), row, row + out.Width);
  }
  return out;
}

void QtClipboard::SetImage(const ClipImage& image) {
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<size_t>(image.Width) * image.Height)
    return;
  QImage picture(image.Width, image.Height, QImage::Format_ARGB32);
  for (int y = 0; y < image.Height; ++y)
    std::copy_n(image.Pixels.begin() + static_cast<long>(y) * image.Width, image.Width,
                reinterpret_cast<uint32_t*>(picture.scanLine(y)));
  QGuiApplication::clipboard()->setImage(picture);
}

void QtClipboard::Clear() {
  QGuiApplication::clipboard()->clear();
}
