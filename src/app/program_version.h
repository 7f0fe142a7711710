// The program's name and version, as --version prints them.
#pragma once

#include <string>

// "quorvane " and the version the build was made with.
std::string VersionText();
