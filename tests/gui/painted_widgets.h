// Test helper: records which widgets of the application paint, and where, while it lives.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <map>

class PaintedWidgets : public QObject {
public:
  PaintedWidgets() { qApp->installEventFilter(this); }
  ~PaintedWidgets() override { qApp->removeEventFilter(this); }

  // Every widget that got a paint event, with the union of its regions.
  const std::map<QWidget*, QRegion>& Painted() const { return painted_; }
  QRegion Region(QWidget* widget) const {
    const auto found = painted_.find(widget);
    return found == painted_.end() ? QRegion() : found->second;
  }
  bool Has(QWidget* widget) const { return painted_.contains(widget); }
  void Clear() { painted_.clear(); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType())
      painted_[static_cast<QWidget*>(watched)] += static_cast<QPaintEvent*>(event)->region();
    return false;
  }

private:
  std::map<QWidget*, QRegion> painted_;
};
