// Where a user's own files go: the program folder while it can be written, else folders of the
// user's own, so that an installation's shared data folder stays as it was installed.
#pragma once

#include <string>

struct UserFolders {
  std::string Config; // the options file and edited definitions; ends in "/"
  std::string State;  // the undo backup files; ends in "/"
};

// Both are programFolder (ending in "/") unless it exists and this user may not write to it; then
// Config is
// $XDG_CONFIG_HOME/quorvane/ and State $XDG_STATE_HOME/quorvane/, each variable falling back to
// ~/.config and ~/.local/state when unset or not an absolute path. The folders are not created.
UserFolders UserFoldersFor(const std::string& programFolder);

// The folders for the session's program folder.
UserFolders SessionUserFolders();

// Makes folder and the folders above it; false when it is not there afterwards.
bool MakeFolder(const std::string& folder);
