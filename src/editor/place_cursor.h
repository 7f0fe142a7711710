// Putting the caret or cross-hair, the status numbers and the scroll bars at the cursor.
#pragma once

class EditWindow;

// For the active edit window.
void PlaceCursor();
void PlaceCursor(EditWindow& window);
