// A scroll bar that keeps the picture of its groove and repaints only when its picture changes.
#include "qt/kept_groove_scroll_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

KeptGrooveScrollBar::KeptGrooveScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

QStyleOptionSlider KeptGrooveScrollBar::Options() const {
  QStyleOptionSlider options;
  initStyleOption(&options);
  options.subControls = QStyle::SC_All;
  return options;
}

QRect KeptGrooveScrollBar::ThumbRect(const QStyleOptionSlider& options) const {
  return style()->subControlRect(QStyle::CC_ScrollBar, &options, QStyle::SC_ScrollBarSlider, this);
}

void KeptGrooveScrollBar::sliderChange(SliderChange change) {
  // A value change moves nothing but the thumb (a style that flashes its bars shows every one).
  if (change == SliderValueChange && paintedThumb_.isValid() &&
      !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) &&
      ThumbRect(Options()) == paintedThumb_)
    return;
  QScrollBar::sliderChange(change);
}

void KeptGrooveScrollBar::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  QScrollBar::mousePressEvent(event);
}

void KeptGrooveScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  QScrollBar::mouseReleaseEvent(event);
  pressed_ = event->buttons() != Qt::NoButton;
}

bool KeptGrooveScrollBar::event(QEvent* event) {
  const bool handled = QScrollBar::event(event);
  // The style's polish takes the opaque flag from scroll bars; another style draws another groove.
  if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
    setAttribute(Qt::WA_OpaquePaintEvent);
  if (event->type() == QEvent::StyleChange) groove_ = QPixmap();
  return handled;
}

void KeptGrooveScrollBar::paintEvent(QPaintEvent* event) {
  if (pressed_ || underMouse()) {
    // The hovered and pressed parts are the base bar's to show.
    paintedThumb_ = QRect();
    QPainter(this).fillRect(rect(), palette().window());
    QScrollBar::paintEvent(event);
    return;
  }
  QStyleOptionSlider options = Options();
  const qreal ratio = devicePixelRatioF();
  const int state = static_cast<int>(options.state);
  if (groove_.size() != size() * ratio || groovePalette_ != options.palette.cacheKey() ||
      grooveState_ != state) {
    groove_ = QPixmap(size() * ratio);
    groove_.setDevicePixelRatio(ratio);
    groove_.fill(Qt::transparent);
    QPainter painter(&groove_);
    QStyleOptionSlider grooveOnly = options;
    grooveOnly.subControls = QStyle::SC_ScrollBarGroove;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &grooveOnly, &painter, this);
    groovePalette_ = options.palette.cacheKey();
    grooveState_ = state;
  }
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.drawPixmap(0, 0, groove_);
  options.subControls &= ~QStyle::SubControls(QStyle::SC_ScrollBarGroove);
  style()->drawComplexControl(QStyle::CC_ScrollBar, &options, &painter, this);
  paintedThumb_ = ThumbRect(options);
}
