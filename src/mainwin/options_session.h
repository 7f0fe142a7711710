// The options file of the session: found and applied at start-up, written back at close.
#pragma once

#include <string>
#include <vector>

enum class OptionsLoad { Read, Missing, RenameFailed };

struct OptionsLoadResult {
  OptionsLoad Status = OptionsLoad::Missing;
  std::string Path;    // the file read, or the one that was looked for
  std::string Warning; // what could not be read, empty when the whole file was read
};

inline constexpr const char* kOptionsFileName = "paramsl.ssu";
inline constexpr const char* kInstalledOptionsFileName = "params1.ssu";

// Reads the options file into the session. In a writable program folder a newly installed
// "params1.ssu" is read and takes the name "paramsl.ssu" (RenameFailed: the program must close);
// beside a read-only one the user's own file is read, else the installation's copy, and the
// user's folder gets the file at close.
// What cannot be read keeps its default; the previous files become MainWindow.PreviousFiles.
OptionsLoadResult LoadOptionsFile();
// The options file the session reads, empty when there is none.
std::string OptionsFileToRead();
// The tab width the options file of the program folder (ending in "/") holds, the user's own
// first when that folder is read-only, without applying anything; -1 when there is no file or
// its tab width cannot be read.
int SavedTabWidth(const std::string& folder);
// Rewrites the options file from the session (the options themselves only with "Save &Options
// on Close" checked, which also shows message 61). False when the file could not be written.
bool SaveOptionsFile();
// The recent files written at close: the files of this session newest first, then the previous
// files in order, existing files only, each once, at most six.
std::vector<std::string> RecentFilesAtClose();
