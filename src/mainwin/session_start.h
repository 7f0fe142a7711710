// Start-up and end of a session, shared by the GUI and batch mode.
#pragma once

#include <string>

// Session defaults for a program folder given by a path inside it, and the command families wired
// to the dispatcher. Runs once, before any window exists.
void StartSession(const std::string& programPath);
// Closes every edit window without asking (the last one empties the undo store).
void EndSession();
