// Naming the temporary files of a save and removing the ones a killed save left.
#include "core/save_temp_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string_view>

#include "core/path_parts.h"

namespace {

constexpr std::string_view kMarker = ".qvsave-";
constexpr std::string_view kRandomPart = "XXXXXX";
constexpr size_t kLongestBase = 200; // leaves room for the marker and the suffixes in 255

// ".NAME.qvsave-": what every temporary file of a save of path starts with.
std::string PrefixOf(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  return "." + base.substr(0, kLongestBase) + std::string(kMarker);
}

bool IsRandomPart(std::string_view text) {
  if (text.size() != kRandomPart.size()) return false;
  for (const char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool IsProcessGone(long pid) {
  return pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

// Whether the part of a name after the prefix marks a temporary file no save is writing now.
bool IsLeftoverSuffix(std::string_view suffix) {
  if (IsRandomPart(suffix)) return true; // made by a build that did not name its process
  const size_t dash = suffix.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 10 ||
      !IsRandomPart(suffix.substr(dash + 1)))
    return false;
  long pid = 0;
  for (const char c : suffix.substr(0, dash)) {
    if (c < '0' || c > '9') return false;
    pid = pid * 10 + (c - '0');
  }
  return pid > 0 && IsProcessGone(pid);
}

} // namespace

std::string SaveTempTemplate(const std::string& path) {
  return FolderOf(path) + "/" + PrefixOf(path) + std::to_string(::getpid()) + "-" +
         std::string(kRandomPart);
}

void RemoveSaveLeftovers(const std::string& path) {
  const std::string prefix = PrefixOf(path);
  const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  DIR* listing = ::fdopendir(folder);
  if (!listing) {
    ::close(folder);
    return;
  }
  const uid_t self = ::geteuid();
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || !IsLeftoverSuffix(name.substr(prefix.size()))) continue;
    struct stat st {};
    if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == self) ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(listing);
}
