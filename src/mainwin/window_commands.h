// Arranging the edit windows: zoom, tile, cascade, arrange icons and the vertical-tile option.
#pragma once

#include "mainwin/main_window_state.h"

class EditWindow;

void CascadeCommand(EditWindow& window, bool plain);      // "cA"
void TileCommand(EditWindow& window, bool plain);         // "cI"
void ZoomCommand(EditWindow& window, bool plain);         // "cM"
void ArrangeIconsCommand(EditWindow& window, bool plain); // "cR"

// Makes the arrangement current and has the main window lay out again.
void SetArrangement(WindowArrangement arrangement);
