// The folder and the last name of a POSIX path, for the code that writes files beside others.
#pragma once

#include <string>

// The folder holding path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);
// The last name of path: path itself when it has no folder.
std::string BaseName(const std::string& path);
