// Closing edit windows: the one closed by the user, and all of them when the session ends.
#pragma once

#include "core/session_options.h"

class EditWindow;

// Closing a window the user asked to close: its unsaved-changes question, then the close. False
// when the user kept it.
bool CloseAskingFirst(EditWindow& window);

// Releases the window: its tab goes, later tabs move up, and closing the last window empties the
// undo store and returns the main window to its start-up arrangement. Asks nothing: CloseQuery
// runs before, where the user may keep the window.
void CloseEditWindow(EditWindow& window);
// Closes every edit window, last opened first, without asking about unsaved changes.
void CloseAllEditWindows();
