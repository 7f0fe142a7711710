// Saving, reloading, closing, renaming and deleting files, and printing window images.
#pragma once

class EditWindow;

// Saves the window's file as F2 does; true when it was written and is no longer modified.
bool SaveActiveFile(EditWindow& window);

void SaveCommand(EditWindow& window, bool plain);       // "FB" (and "fB" save as)
void SaveAsHtmlCommand(EditWindow& window, bool plain); // "HB"
void ReloadCommand(EditWindow& window, bool plain);     // "FE"
void CloseFileCommand(EditWindow& window, bool plain);  // "fE"
void RenameFileCommand(EditWindow& window, bool plain); // "AN"
void DeleteFileCommand(EditWindow& window, bool plain); // "AZ"
// Asks how to scale, then prints the image of the edit window (edit) or of the main window.
void PrintWindowImage(EditWindow& window, bool edit);
void PrintEditImageCommand(EditWindow& window, bool plain); // "aE"
void PrintMainImageCommand(EditWindow& window, bool plain); // "aW"
