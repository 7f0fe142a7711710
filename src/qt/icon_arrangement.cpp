// Lining up the minimised edit windows along the bottom of the MDI area.
#include "qt/icon_arrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

// Places each visible minimised child left to right, moving up by the row's tallest child when the
// width runs out.
void ArrangeMinimisedWindows(QMdiArea& area) {
  const QRect space = area.viewport()->rect();
  int x = 0;
  int bottom = space.bottom() + 1;
  int rowHeight = 0;
  for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isMinimized() || sub->isHidden()) continue;
    const QSize size = sub->size();
    // At width 500, icons 200 wide land at 0 and 200; the third would reach 600 and wraps.
    if (x > 0 && x + size.width() > space.width()) {
      bottom -= rowHeight;
      x = 0;
      rowHeight = 0;
    }
    sub->move(x, bottom - size.height());
    x += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
}
