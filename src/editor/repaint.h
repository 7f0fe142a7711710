// Carrying out a repaint request: rebuilding rows of the cache and having them drawn.
#pragma once

#include <cstdint>

#include "editor/view_units.h"

class EditWindow;

// Carries out Session.RepaintFlags for the active edit window, then clears the request.
void ApplyRepaint();
// Carries out the request flags for window.
void ApplyRepaint(EditWindow& window, uint8_t flags);

// Have rows drawn: all of them, a range, or the row of the cursor line.
void DrawAllRows(EditWindow& window, bool withMargin);
void DrawRowRange(EditWindow& window, ScreenRow first, ScreenRow last, bool withMargin);
// BuildRows, then DrawAllRows; nothing while painting is suspended.
void Refresh(EditWindow& window, bool withMargin);

// Relays out and redraws every open edit window. With relayout the front end first re-applies
// the main window's window arrangement.
void RefreshAllWindows(bool relayout);
