// Tag span: the HTML element around the cursor becomes the block.
#pragma once

#include <string>

class EditWindow;

// Blocks the element around the cursor of an HTML window; false when the window shows no HTML.
bool SpanTagAtCursor(EditWindow& window);
// The tag the last tag span blocked, lower case ("!" for a comment, empty between tags).
const std::string& LastSpannedTag();

void TagSpanCommand(EditWindow& window, bool plain); // "HS"
