// The question asked when an edit window with unsaved changes is about to close.
#pragma once

class EditWindow;

// True when the window may close: nothing to save, the user chose No, or the save succeeded.
bool CloseQuery(EditWindow& window);
// The questions of the main window's close: each open window in tab order. The first refusal
// ends the questions and the close, and every window stays open.
bool CloseQueryAll();
