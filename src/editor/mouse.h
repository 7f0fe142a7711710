// Mouse clicks, drags with automatic scrolling, and double clicks in an edit window's client area.
#pragma once

#include "core/file_rec.h"
#include "editor/view_units.h"

class EditWindow;

// The block side of a drag and of a double click; the block commands install them.
using SelectionExtender = void (*)(EditWindow& window, int row, int col);
using WordSelector = void (*)(EditWindow& window);
extern SelectionExtender ExtendSelectionHook;
extern WordSelector SelectWordHook;

// Mouse drag zones in Session.MouseAnchor.
inline constexpr int kDragAbove = 3;
inline constexpr int kDragBelow = 4;
inline constexpr int kDragLeft = 5;
inline constexpr int kDragRight = 6;

// The cell under a pixel of the client area: rows above the window are 0 or less, and columns
// lie in 1..255.
Cell CellAt(const FileRec& file, int x, int y);

// Pixel coordinates are relative to the client area.
void MouseDown(EditWindow& window, int x, int y);
void MouseDrag(EditWindow& window, int x, int y); // a move with the left button held
void MouseUp(EditWindow& window, int x, int y);
void DoubleClick(EditWindow& window);
// One tick of the drag timer: scrolls while the mouse is held outside the text area.
void AutoScrollTick(EditWindow& window);
