// The Qt widget that draws one edit window's rows and forwards its input to the model.
#include "qt/edit_view.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "core/line_rec.h"
#include "editor/edit_window.h"
#include "qt/cp437.h"
#include "qt/edit_font.h"

EditView::EditView(EditWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setFont(EditFont("Terminal", 9, false));
  QFontMetrics metrics(font());
  window_.File.LineHeight = metrics.height();
  window_.File.CharWidth = metrics.horizontalAdvance(QStringLiteral("AA")) -
                           metrics.horizontalAdvance(QStringLiteral("A"));
}

void EditView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::black);
  painter.setPen(QColor(0xFF, 0xFF, 0x00));
  const FileRec& file = window_.File;
  const int ascent = QFontMetrics(font()).ascent();
  int y = 0;
  for (const LineRec* line = file.TopLine; line && y < height(); line = line->Next) {
    painter.drawText(file.TextLeft, y + ascent, Cp437ToQString(TextOf(line)));
    y += file.LineHeight;
  }
}
