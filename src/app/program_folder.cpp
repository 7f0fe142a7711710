// Finding the program folder.
#include "app/program_folder.h"

#include <filesystem>

namespace {
// Works out the path that tells the session where its program folder is, trying the explicit homes
// before looking around the executable. PathInside adds a file name to a folder, since the result
// must name something inside it.
std::string PathInside(std::string folder) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(folder, ec);
  if (!ec) folder = full.lexically_normal().string();
  // "/opt/qv/" becomes "/opt/qv/quorvane"; the root keeps its slash and gives "/quorvane".
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return folder + (folder == "/" ? "quorvane" : "/quorvane");
}

// The default language definition: every program folder has one.
constexpr const char* kDataProbe = "def.slf";
} // namespace

std::string ExecutablePath(const char* argv0) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self.string();
  return argv0 ? argv0 : "";
}

std::string ProgramPathFor(const std::string& home, const char* environmentHome,
                           const std::string& executable) {
  if (!home.empty()) return PathInside(home);
  // A variable that is set but empty counts as not set.
  if (environmentHome && *environmentHome) return PathInside(environmentHome);
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path beside = fs::path(executable).parent_path();
  // The error code keeps an unreadable folder from throwing; it just counts as no match.
  if (fs::is_regular_file(beside / kDataProbe, ec)) return executable;
  const fs::path installed = beside / QV_DATA_FROM_BIN;
  if (fs::is_regular_file(installed / kDataProbe, ec)) return PathInside(installed.string());
  return executable;
}
