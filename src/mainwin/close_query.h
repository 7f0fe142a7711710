// The question asked when an edit window with unsaved changes is about to close.
#pragma once

class EditWindow;

// True when the window may close: nothing to save, the user chose No, or the save succeeded.
bool CloseQuery(EditWindow& window);
// The questions of a closing main window: each edit window in turn, stopping at the first that
// may not close. True when every window may close.
bool CloseQueryAll();
