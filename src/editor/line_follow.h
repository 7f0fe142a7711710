// Keeping the block ends and the jump-to markers on their characters while a line is edited.
#pragma once

#include "core/session_options.h"

struct LineRec;

bool BlockBeginsOn(WindowHandle window, const LineRec* line);
bool BlockEndsOn(WindowHandle window, const LineRec* line);
// Forgets the block and takes the in-block flag off the lines it covered.
void RemoveBlock();

// Block ends on the line with a column above afterCol move by delta (never below 1).
void ShiftBlockEnds(WindowHandle window, LineRec* line, int afterCol, int delta);
// Markers on the line at or after fromCol move by delta (never below 1).
void ShiftMarkers(WindowHandle window, LineRec* line, int fromCol, int delta);
// Markers on the line after afterCol are set to column col.
void ClampMarkers(WindowHandle window, LineRec* line, int afterCol, int col);
