// Tiling and cascading the edit windows inside the MDI area.
#include "qt/child_layout.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace {

std::vector<QMdiSubWindow*> ArrangedChildren(QMdiArea& area) {
  std::vector<QMdiSubWindow*> children;
  for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder)) {
    if (sub->isMinimized() || sub->isHidden()) continue;
    // A maximised child is restored first, so that the geometry set by the caller applies to a
    // normal window.
    sub->showNormal();
    children.push_back(sub);
  }
  return children;
}

} // namespace

void TileChildren(QMdiArea& area, bool sideBySide) {
  const std::vector<QMdiSubWindow*> children = ArrangedChildren(area);
  const QRect space = area.viewport()->rect();
  const int count = static_cast<int>(children.size());
  for (int i = 0; i < count; ++i) {
    if (sideBySide) {
      // Both edges are computed from the full width, so rounding leaves no gap: 100 pixels for 3
      // children give edges 0, 33, 66 and 100. With no children the loop, and so the division, is
      // not reached.
      const int left = space.width() * i / count;
      const int right = space.width() * (i + 1) / count;
      children[i]->setGeometry(left, 0, right - left, space.height());
    } else {
      const int top = space.height() * i / count;
      const int bottom = space.height() * (i + 1) / count;
      children[i]->setGeometry(0, top, space.width(), bottom - top);
    }
  }
}

void CascadeChildren(QMdiArea& area) {
  const std::vector<QMdiSubWindow*> children = ArrangedChildren(area);
  if (children.empty()) return;
  const QRect space = area.viewport()->rect();
  const int step =
      std::max(area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, children.front()), 8);
  // The steps start again at the top left before a window would have less than half the room.
  const int perRun = std::max(1, std::min(space.width(), space.height()) / 2 / step);
  // In 800 by 600 with a step of 30, perRun is 600 / 2 / 30 = 10. Twelve children then give 9
  // steps and a size of 530 by 330; the eleventh starts again at offset 0.
  const int steps = std::min(static_cast<int>(children.size()), perRun) - 1;
  const QSize size(space.width() - steps * step, space.height() - steps * step);
  for (size_t i = 0; i < children.size(); ++i) {
    const int offset = static_cast<int>(i) % perRun * step;
    children[i]->setGeometry(QRect(QPoint(offset, offset), size));
    // Raising in order puts each window over the one before it.
    children[i]->raise();
  }
  if (QMdiSubWindow* active = area.activeSubWindow()) active->raise();
}
