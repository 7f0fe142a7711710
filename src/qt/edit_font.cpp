// The Qt font that draws an edit window's logical font name.
#include "qt/edit_font.h"

#include <QString>

namespace {
// Turns a logical font name into a Qt font, swapping the two OEM names, matched without regard to
// case, for a fixed-pitch substitute.
bool IsOemFontName(const std::string& name) {
  return QString::fromStdString(name).compare("Terminal", Qt::CaseInsensitive) == 0 ||
         QString::fromStdString(name).compare("MS LineDraw", Qt::CaseInsensitive) == 0;
}
} // namespace

QFont EditFont(const std::string& name, int pointSize, bool bold) {
  QFont font(IsOemFontName(name) ? QStringLiteral("DejaVu Sans Mono")
                                 : QString::fromStdString(name));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  // QFont rejects sizes of zero and below, so those become 9 points.
  font.setPointSize(pointSize > 0 ? pointSize : 9);
  font.setBold(bold);
  font.setKerning(false);
  return font;
}
