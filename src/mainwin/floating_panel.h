// Dragging the floating panels: the grab point and the panel's new place under the mouse.
#pragma once

#include "mainwin/toolbar.h"

// The mouse position within the grabbed control when the left button went down; one grab point
// serves every floating panel.
struct PanelGrab {
  int X = 0;
  int Y = 0;
};
extern PanelGrab Grab;

void GrabPanel(int x, int y);
// The panel's place after the mouse moved to (x, y) within the control with the button held:
// the grab point stays under the mouse.
PanelPlace DragPanel(PanelPlace place, int x, int y);
