// Choosing the user's folders beside a program folder that may be read-only.
#include "core/user_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/session_options.h"

namespace {

constexpr const char* kFolderName = "quorvane/";

// $variable when it names an absolute path, else fallback under the home folder.
std::string BaseFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  std::string base;
  if (value && value[0] == '/') {
    base = value;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] == '/' ? home : "") + "/" + fallback;
  }
  if (base.back() != '/') base += '/';
  return base;
}

} // namespace

UserFolders UserFoldersFor(const std::string& programFolder) {
  const std::string probe = programFolder.empty() ? std::string(".") : programFolder;
  if (access(probe.c_str(), F_OK) != 0 || access(probe.c_str(), W_OK) == 0)
    return {programFolder, programFolder};
  return {BaseFolder("XDG_CONFIG_HOME", ".config") + kFolderName,
          BaseFolder("XDG_STATE_HOME", ".local/state") + kFolderName};
}

UserFolders SessionUserFolders() {
  return UserFoldersFor(Session.ProgramFolder);
}

bool MakeFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec);
}
