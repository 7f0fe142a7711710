// Tiling and cascading the edit windows inside the MDI area.
#pragma once

class QMdiArea;

// Shares the area out between the children that are not minimised, in the order they were
// opened: side by side in columns, or one above the other in rows.
void TileChildren(QMdiArea& area, bool sideBySide);
// Stacks the children that are not minimised down and to the right, one title bar apart, each as
// large as the area allows with the others; the active child stays in front.
void CascadeChildren(QMdiArea& area);
