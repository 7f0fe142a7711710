// Opening an edit window around a file, and making an edit window the active one.
#pragma once

class EditWindow;

// Opens an edit window for MainWindow.FileNameBuffer: with withFile the existing file is loaded,
// else a new empty file of that name is made. The new window becomes the active one. Returns
// false, with no window left open, when the file cannot be read or the record cannot be set up.
bool OpenEditWindow(bool withFile);
// Makes the window the one that commands act on.
void ActivateEditWindow(EditWindow& window);
