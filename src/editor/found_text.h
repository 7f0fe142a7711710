// The red found-text label: a text of the cursor row shown over the row until the next cursor move.
#pragma once

#include <cstdint>
#include <string_view>

class EditWindow;

// Lays the label over the cursor row from pixel x of the window's client area: one row high, as
// wide as chars characters plus 2 pixels, showing text. The label keeps it with every "&"
// doubled, as a caption holds it. The screen shows it at once; PlaceCursor takes it away.
void LayFoundText(EditWindow& window, int32_t x, int32_t chars, std::string_view text);
// Takes the label away now.
void HideFoundText(EditWindow& window);
