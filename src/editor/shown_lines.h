// Which lines an edit window shows: every line, or in tree-trim mode those not folded away.
#pragma once

#include "core/line_rec.h"

class EditWindow;

// The window's tree-trim "Spacers" box.
bool SpacersShown(const EditWindow& window);
bool IsShownLine(const EditWindow& window, const LineRec* line);
// The next (previous) shown line after (before) line, none at the end; passed counts the lines
// stepped over, the shown one included.
LineRec* NextShownLine(const EditWindow& window, LineRec* line, int& passed);
LineRec* PrevShownLine(const EditWindow& window, LineRec* line, int& passed);
