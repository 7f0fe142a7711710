// The text area beside a shown structure chart, and sliding the chart to uncover more text.
#pragma once

class EditWindow;

// Whether the window shows its structure chart.
bool ChartShown(const EditWindow& window);
// Whether text is shown to the right of the chart: the chart box is narrower than the window,
// or the user slid it.
bool TextBesideChart(const EditWindow& window);
// The text layout FormResize gives a window with its chart shown: the text starts 12 pixels right
// of the chart box, and the columns are those that fit between the chart and the scroll bar.
int TextLeftBesideChart(const EditWindow& window);
int ColumnsBesideChart(const EditWindow& window);
// Moves the text beside the chart after it opened or moved, or back where it was before the chart
// once closed (the columns it had then; a screen lays a window out from its own size), and
// repaints; with toIndent the cursor line's indent is brought into view, as opening the chart does.
void RelayOutForChart(EditWindow& window, bool toIndent);

// Sliding with the left button on the chart's background: the press remembers x; a move of more
// than 10 pixels slides the chart by the difference (never right of 0, never further left than
// its own width); the first slide of a chart that hid the text shows the text with the chart at
// -30. The release shows the caret when at least 12 pixels of text are in view, else hides it.
void PressChartBackground(EditWindow& window, int x);
void DragChartBackground(EditWindow& window, int x);
void ReleaseChartBackground(EditWindow& window);
