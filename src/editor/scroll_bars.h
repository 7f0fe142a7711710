// The edit window's vertical and horizontal scroll bars: what each bar action does.
#pragma once

class EditWindow;

enum class ScrollAction { LineBack, LineForward, PageBack, PageForward, Thumb };

// The vertical bar's position is the cursor's line number; position is the thumb's new place.
void VerticalScroll(EditWindow& window, ScrollAction action, int position, bool shift);
// The horizontal bar's position is the cursor column.
void HorizontalScroll(EditWindow& window, ScrollAction action, int position, bool shift);
