// Replacing a file's contents through a flushed temporary file, a backup link and one rename.
#include "core/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/disk_calls.h"
#include "core/message_table.h"
#include "core/path_parts.h"
#include "core/save_temp_files.h"
#include "platform/dialogs.h"

namespace {

constexpr int kMessageBackupLocked = 35;
constexpr int kMessageNoBackup = 36;
constexpr int kMessageCannotCreate = 40;

bool WriteAllTo(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t put = ::write(fd, data + done, size - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (put == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

// Copies what is left to read of from into to.
bool CopyRest(int from, int to) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!WriteAllTo(to, buffer, static_cast<size_t>(got))) return false;
  }
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A temporary file beside path, opened for writing; -1 with errno set when none can be made.
int MakeTemp(const std::string& path, std::string& name) {
  name = SaveTempTemplate(path);
  return ::mkostemp(name.data(), O_CLOEXEC);
}

// Gives a written temporary file the old file's permissions (a new file's without one), flushes
// it to disk and closes it; on any failure the file is removed again.
bool Finish(int fd, const std::string& name, const struct stat* old) {
  bool ok;
  if (old) {
    ok = ::fchmod(fd, old->st_mode & 07777) == 0;
    if (::fchown(fd, old->st_uid, old->st_gid) != 0) errno = 0; // others' files become ours
  } else {
    ok = ::fchmod(fd, NewFileMode()) == 0;
  }
  ok = ok && TheDiskCalls().Flush(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (!ok) ::unlink(name.c_str());
  return ok;
}

// A second name for the file name's inode, beside it: the old text, kept without a copy.
bool LinkBeside(const std::string& name, std::string& linkName) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = MakeTemp(name, linkName); // reserves a fresh name, which the link then takes
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(linkName.c_str());
    if (TheDiskCalls().Link(name.c_str(), linkName.c_str()) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// A flushed copy of the file name's text beside it, for file systems without hard links.
bool CopyBeside(const std::string& name, std::string& copyName) {
  const int from = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return false;
  struct stat st {};
  const int to = ::fstat(from, &st) == 0 ? MakeTemp(name, copyName) : -1;
  if (to < 0) {
    ::close(from);
    return false;
  }
  const bool copied = CopyRest(from, to);
  ::close(from);
  if (!copied) {
    ::close(to);
    ::unlink(copyName.c_str());
    return false;
  }
  return Finish(to, copyName, &st);
}

void RefuseLockedFolder(const std::string& shownName, const std::string& folder, int err) {
  TheDialogs().Box(BoxKind::Error, BoxButtons::Ok,
                   shownName + " was not saved: no temporary file can be made in its folder " +
                       folder + " (" + std::strerror(err) +
                       "), and without one the file cannot be replaced safely. Save it under "
                       "another name.");
}

} // namespace

std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) { // the system's own limit on a chain of links
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string pointed(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t size = ::readlink(current.c_str(), pointed.data(), pointed.size());
    if (size <= 0 || static_cast<size_t>(size) >= pointed.size()) return current;
    pointed.resize(static_cast<size_t>(size));
    current = pointed.front() == '/' ? pointed : FolderOf(current) + "/" + pointed;
  }
  return current;
}

std::string BackupNameOf(const std::string& name) {
  const std::string base = BaseName(name);
  const auto dot = base.rfind('.');
  if (dot == std::string::npos || dot == 0) return name + ".bak";
  return name.substr(0, name.size() - (base.size() - dot) + 1) + "bak";
}

bool MakeBackup(const std::string& name) {
  const std::string backup = BackupNameOf(name);
  struct stat st {};
  if (::lstat(backup.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    ShowWarning(kMessageBackupLocked, " " + backup);
    return false;
  }
  std::string kept;
  if (!LinkBeside(name, kept) && !CopyBeside(name, kept)) {
    ShowWarning(kMessageNoBackup, " " + name);
    return false;
  }
  // The rename replaces an older backup in one step: there is always one under the name.
  if (TheDiskCalls().Rename(kept.c_str(), backup.c_str()) != 0) {
    ::unlink(kept.c_str());
    ShowWarning(kMessageNoBackup, " " + name);
    return false;
  }
  // A rename between two names of one file does nothing: when a killed save left the backup
  // linked to the file itself, the second name is still there.
  ::unlink(kept.c_str());
  return true;
}

bool ReplaceFileContents(const std::string& real, const std::string& shownName,
                         std::string_view data, bool backup) {
  struct stat old {};
  const bool exists = ::stat(real.c_str(), &old) == 0;
  RemoveSaveLeftovers(real);
  std::string temp;
  const int fd = MakeTemp(real, temp);
  if (fd < 0) {
    const int err = errno;
    if (err == EACCES || err == EPERM || err == EROFS)
      RefuseLockedFolder(shownName, FolderOf(real), err);
    else
      ShowWarning(kMessageCannotCreate, " " + shownName);
    return false;
  }
  if (!WriteAllTo(fd, data.data(), data.size())) {
    ::close(fd);
    ::unlink(temp.c_str());
    ShowWarning(kMessageCannotCreate, " " + shownName);
    return false;
  }
  if (!Finish(fd, temp, exists ? &old : nullptr)) {
    ShowWarning(kMessageCannotCreate, " " + shownName);
    return false;
  }
  if (exists && backup && !MakeBackup(real)) {
    ::unlink(temp.c_str());
    return false;
  }
  if (TheDiskCalls().Rename(temp.c_str(), real.c_str()) != 0) {
    ::unlink(temp.c_str());
    ShowWarning(kMessageCannotCreate, " " + shownName);
    return false;
  }
  // The rename lasts through a crash only once the folder is on disk too.
  const int folder = ::open(FolderOf(real).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool flushed = folder >= 0 && (TheDiskCalls().Flush(folder) == 0 || errno == EINVAL);
  const int err = errno;
  if (folder >= 0) ::close(folder);
  if (!flushed) {
    TheDialogs().Box(BoxKind::Error, BoxButtons::Ok,
                     "The folder of " + shownName + " could not be written to disk (" +
                         std::strerror(err) +
                         "): the new text may be lost if the system stops now. Save it again.");
    return false;
  }
  return true;
}
