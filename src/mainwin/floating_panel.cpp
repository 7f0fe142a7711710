// The grab point of the floating panels and the move that keeps it under the mouse.
#include "mainwin/floating_panel.h"

PanelGrab Grab;

void GrabPanel(int x, int y) {
  Grab = {x, y};
}

PanelPlace DragPanel(PanelPlace place, int x, int y) {
  return {place.X + x - Grab.X, place.Y + y - Grab.Y};
}
