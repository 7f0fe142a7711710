// The commands that open the editor's own dialogs: open, new file, clipboard viewer, About.
#pragma once

#include <string>

// "FC": the open dialog; an existing file opens in a new window, or, with "Insert as block"
// ticked, is inserted into the active file after the cursor line; a new name opens an empty
// window of that name.
void OpenChild();
// "fC": the new-file dialog, then an empty window of the chosen name.
void NewChild();
// "CM": the About box, captioned with the second line of the options file.
void ShowAboutBox();
// The About box's caption: line 2 of the program folder's options file.
std::string AboutCaption();

// Binds "FC", "fC", "FL" and "CM" for the edit windows.
void InstallDialogCommands();
// Runs one of those codes, or quitting ("AQ"), while no edit window is open; false for any other
// code.
bool RunWindowlessDialogCode(const std::string& code);
