// Finding the program folder.
#include "app/program_folder.h"

#include <filesystem>

namespace {
std::string PathInside(std::string folder) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(folder, ec);
  if (!ec) folder = full.lexically_normal().string();
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return folder + (folder == "/" ? "quorvane" : "/quorvane");
}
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
  if (environmentHome && *environmentHome) return PathInside(environmentHome);
  return executable;
}
