// Start-up and end of a session, shared by the GUI and batch mode.
#pragma once

#include <string>

#include "mainwin/options_session.h"

// Session defaults for a program folder given by a path inside it, and the command families wired
// to the dispatcher. Runs once, before any window exists.
void StartSession(const std::string& programPath);
// The main window's first activation: the options file is read and applied, a warning names
// what could not be read, and the header picture is shown.
OptionsLoadResult ActivateMainWindow();
// The main window's close (each window's unsaved-changes question has run before): the options
// file is written, the windows close and the undo store is emptied with its backup files.
void CloseMainWindow();
// Closes every edit window without asking (the last one empties the undo store); every line of
// the session, the deleted ones kept for undelete too, goes at once with the line pool.
void EndSession();
