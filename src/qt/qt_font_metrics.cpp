// Measuring an edit font with QFontMetrics.
#include "qt/qt_font_metrics.h"

#include <QFontMetrics>

#include "qt/edit_font.h"

CellSize QtFontMetrics::Measure(const FontSpec& font) {
  const QFontMetrics metrics(EditFont(font.Name, font.Size, font.Bold));
  return {metrics.horizontalAdvance(QLatin1Char('M')), metrics.height()};
}
