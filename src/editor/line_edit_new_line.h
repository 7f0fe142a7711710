// The Enter key: a new indented line below the cursor, or the cursor line split at the cursor.
#pragma once

class EditWindow;

void NewLineKey(EditWindow& window);
// Splits the cursor line at the cursor; the new line below is indented like the cursor line
// when the cursor stood in or after its indentation. The cursor goes to the new line.
void OpenLineBelow(EditWindow& window);
