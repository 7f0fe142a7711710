// A scroll bar that keeps the picture of its groove and repaints only when its picture changes.
#pragma once

#include <QPixmap>
#include <QScrollBar>

class QStyleOptionSlider;

// The style's groove is by far the dearest part of a scroll bar to draw, and it looks the same
// wherever the thumb is: while the mouse is neither over the bar nor pressed on it, the groove is
// drawn once per size, state and palette and kept, and the arrows, pages and thumb are drawn over
// it as the style would. A new position that leaves the thumb on the same pixels asks for no
// repaint. Under the mouse the bar paints as any scroll bar, hovered and pressed parts included.
// The bar lays its own background (its palette's window colour, as a filled parent would), so
// that its repaints stay its own.
class KeptGrooveScrollBar : public QScrollBar {
public:
  explicit KeptGrooveScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void sliderChange(SliderChange change) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QStyleOptionSlider Options() const;
  QRect ThumbRect(const QStyleOptionSlider& options) const;

  QPixmap groove_;
  qint64 groovePalette_ = 0;
  int grooveState_ = 0;
  QRect paintedThumb_;
  bool pressed_ = false;
};
