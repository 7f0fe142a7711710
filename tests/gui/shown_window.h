// Test helper: puts a widget on the screen the way every GUI test needs it before sending events.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Shows the widget, waits until it is exposed and makes sure the keyboard focus is in it (a child
// that took the focus on showing keeps it); false when it never became exposed (use as
// ASSERT_TRUE(ShowWindow(widget))).
[[nodiscard]] inline bool ShowWindow(QWidget& widget) {
  widget.show();
  if (!QTest::qWaitForWindowExposed(&widget)) return false;
  QWidget* focus = QApplication::focusWidget();
  if (focus != &widget && !widget.isAncestorOf(focus)) widget.setFocus();
  QApplication::processEvents();
  return true;
}
