// The temporary files a save makes beside its target: their names, and clearing away those that
// killed saves left behind.
#pragma once

#include <string>

// The template of the temporary files a save of path makes in path's folder, for mkstemp:
// "FOLDER/.NAME.qvsave-PID-XXXXXX" (a very long NAME is shortened to keep within a name's limit).
std::string SaveTempTemplate(const std::string& path);

// Removes the temporary files beside path that saves of path left when they were killed: those of
// processes that are gone, those of this process (it saves one file at a time, so none of them is
// in use when a save or a load begins) and those of builds that did not name their process. Only
// regular files owned by this user are removed; links and everything else stay.
void RemoveSaveLeftovers(const std::string& path);
