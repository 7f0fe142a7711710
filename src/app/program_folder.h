// Where the program folder is: --home, else QUORVANE_HOME, else the executable's folder or the
// installation's data folder.
#pragma once

#include <string>

// The running program's own file.
std::string ExecutablePath(const char* argv0);
// A path inside the program folder, as the session defaults take it: home (the --home value) when
// not empty, else environmentHome when not empty, else the executable itself when the data files
// stand beside it (a build), else a path inside the data folder an installation puts beside its
// program folder ("../share/quorvane" from "bin"), when there is one.
std::string ProgramPathFor(const std::string& home, const char* environmentHome,
                           const std::string& executable);
