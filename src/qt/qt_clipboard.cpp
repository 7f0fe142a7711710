// The Qt clipboard, text in code page 437 and pictures as ARGB pixels.
#include "qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "qt/cp437.h"
#include "qt/unicode_to_cp437.h"

namespace {
// Line breaks, tabs and NUL cross the clipboard as themselves, not as the glyphs code page 437
// draws for them, so that the text keeps its lines and no byte turns into another.
bool PassesAsIs(char16_t c) {
  return c == u'\r' || c == u'\n' || c == u'\t' || c == u'\0';
}

// Converts the runs between the passing characters and copies those characters unchanged.
// "ab\r\ncd" goes as "ab", CR, an empty run, LF, "cd".
std::string ClipTextToCp437(const QString& text) {
  std::string out;
  qsizetype start = 0;
  // The extra pass at i == size flushes the last run; the bounds test must stand before the index
  // in the condition below.
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !PassesAsIs(text[i].unicode())) continue;
    out += QStringToCp437(text.mid(start, i - start));
    if (i < text.size()) out += static_cast<char>(text[i].unicode());
    start = i + 1;
  }
  return out;
}

QString Cp437ToClipText(std::string_view text) {
  QString out;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !PassesAsIs(static_cast<unsigned char>(text[i]))) continue;
    // After a passing character at the very end, start equals the size, which substr still accepts
    // and answers with an empty run.
    out += Cp437ToQString(text.substr(start, i - start));
    if (i < text.size()) out += QChar(text[i]);
    start = i + 1;
  }
  return out;
}
} // namespace

std::optional<std::string> QtClipboard::Text() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // No text on the clipboard gives nullopt, which callers can tell from a text that is empty.
  if (!data || !data->hasText()) return std::nullopt;
  return ClipTextToCp437(data->text());
}

void QtClipboard::SetText(std::string_view text) {
  QGuiApplication::clipboard()->setText(Cp437ToClipText(text));
}

std::optional<ClipImage> QtClipboard::Image() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasImage()) return std::nullopt;
  // In this format each pixel is one 32-bit 0xAARRGGBB value, which is what lets the rows below be
  // read as uint32_t whatever format the picture came in.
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
  // The copy below trusts the sizes: a 3 by 2 picture must bring exactly 6 pixels, or copy_n could
  // read past the end. A picture that fails the test leaves the clipboard as it was.
  if (image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<size_t>(image.Width) * image.Height)
    return;
  QImage picture(image.Width, image.Height, QImage::Format_ARGB32);
  // Row y starts at pixel y * Width: with a width of 3, row 1 takes pixels 3 to 5.
  for (int y = 0; y < image.Height; ++y)
    std::copy_n(image.Pixels.begin() + static_cast<long>(y) * image.Width, image.Width,
                reinterpret_cast<uint32_t*>(picture.scanLine(y)));
  QGuiApplication::clipboard()->setImage(picture);
}

void QtClipboard::Clear() {
  QGuiApplication::clipboard()->clear();
}
