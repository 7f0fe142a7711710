// Putting the caret or cross-hair, the status numbers and the scroll bars at the cursor.
#pragma once

#include <cstdint>

#include "platform/screen_point.h"

class EditWindow;
struct FileRec;

// The caret's left edge at the cursor column, in the window's pixels.
int32_t CaretLeft(const FileRec& file);

// For the active edit window.
void PlaceCursor();
void PlaceCursor(EditWindow& window);
// The screen point at the bottom of the cursor's cell: where a box about the cursor line opens,
// leaving that line in view above it.
ScreenPoint CursorScreenPoint(const EditWindow& window);
