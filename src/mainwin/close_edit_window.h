// Closing edit windows: the one closed by the user, and all of them when the session ends.
#pragma once

#include "core/session_options.h"

class EditWindow;

// Closing a window the user asked to close ("fE"). A front end that shows the window installs
// the hook and closes it itself, later, from its own event loop (its view goes before the
// model's window, and asks the unsaved-changes question); headless the window closes at once.
using WindowCloser = void (*)(WindowHandle window);
extern WindowCloser CloseWindowHook;
void CloseWindowByUser(EditWindow& window);

// Releases the window: its tab goes, later tabs move up, and closing the last window empties the
// undo store and returns the main window to its start-up arrangement. Asks nothing: CloseQuery
// runs before, where the user may keep the window.
void CloseEditWindow(EditWindow& window);
// Closes every edit window, last opened first, without asking about unsaved changes.
void CloseAllEditWindows();
