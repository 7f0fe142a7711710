// Measuring an edit font with QFontMetrics.
#include "qt/qt_font_metrics.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

#include "qt/edit_font.h"

// Takes the advance of "M" and the font's full height as the character cell, and lists the font
// names on offer.
CellSize QtFontMetrics::Measure(const FontSpec& font) {
  const QFontMetrics metrics(EditFont(font.Name, font.Size, font.Bold));
  return {metrics.horizontalAdvance(QLatin1Char('M')), metrics.height()};
}

std::vector<std::string> QtFontMetrics::InstalledFonts() {
  std::vector<std::string> names = {"Arial", "MS LineDraw", "Terminal"};
  for (const QString& family : QFontDatabase::families())
    names.push_back(family.toLatin1().toStdString());
  // Sorting brings equal names together, which unique needs: an installed "Arial" would otherwise
  // stand beside the fixed entry.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}
