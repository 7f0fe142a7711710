// The Enter key: a new indented line below the cursor, or the cursor line split at the cursor.
#pragma once

#include <string_view>

class EditWindow;

void NewLineKey(EditWindow& window);
// Splits the cursor line at the cursor; the new line below is indented like the cursor line
// when the cursor stood in or after its indentation. The cursor goes to the new line.
void OpenLineBelow(EditWindow& window);
// OpenLineBelow with its undo record: "D" under description when only blanks follow the cursor,
// else a "Line split" record of the line the text leaves. True when it was a split.
bool OpenLineBelowRecorded(EditWindow& window, std::string_view description);
