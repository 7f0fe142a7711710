// The structure chart's commands: opening and closing it on an edit window.
#pragma once

#include "editor/chart_text_area.h"

class EditWindow;

// aT: opens the chart (entering tree-trim mode when needed) or, when it is shown, closes it.
void StructureChartCommand(EditWindow& window, bool plain);
// Closes the chart and leaves tree-trim mode (a reference file stays in it).
void CloseChart(EditWindow& window);
