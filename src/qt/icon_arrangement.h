// Lining up the minimised edit windows along the bottom of the MDI area.
#pragma once

class QMdiArea;

// Places the minimised children in a row from the bottom-left corner, in the order they were
// opened; a row that is full goes on in the row above.
void ArrangeMinimisedWindows(QMdiArea& area);
