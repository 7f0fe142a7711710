// Reading ahead: files the session is about to open, read on a helper thread meanwhile.
#include "core/read_ahead.h"

#include <sys/stat.h>

#include <thread>
#include <utility>

#include "core/line_alloc.h"

namespace {

struct ReadAheadFile {
  std::string Name;
  DetachedLines Lines;
};

struct ReadAhead {
  std::thread Helper;
  int TabWidth = 0;
  LinePool* Pool = nullptr; // the helper's lines, until adopted
  std::vector<ReadAheadFile> Files;
};

// Shared with the helper without a lock: while it runs, the calling thread must not touch Pool or
// Files before Finish has joined it.
ReadAhead Pending;

// After this, the files and their lines belong to the calling thread.
void Finish() {
  // Not joinable means never started or already joined, so repeated calls do nothing and a pool is
  // adopted once.
  if (!Pending.Helper.joinable()) return;
  Pending.Helper.join();
  AdoptLinePool(std::exchange(Pending.Pool, nullptr));
}

bool Unchanged(const ReadAheadFile& file) {
  struct stat st {};
  return ::stat(file.Name.c_str(), &st) == 0 && StampOf(st) == file.Lines.Stamp;
}

} // namespace

void StartReadAhead(std::vector<std::string> names, int tabWidth) {
  // Joins any earlier helper first, since assigning to a joinable std::thread ends the program.
  DropReadAhead();
  Pending.TabWidth = tabWidth;
  Pending.Files.clear();
  for (std::string& name : names)
    Pending.Files.push_back({std::move(name), {}});
  Pending.Helper = std::thread([] {
    Pending.Pool = UseOwnLinePool();
    for (ReadAheadFile& file : Pending.Files)
      file.Lines = ReadDetached(file.Name, Pending.TabWidth);
  });
}

bool TakeReadAhead(const std::string& name, int tabWidth, DetachedLines& lines) {
  Finish();
  for (auto it = Pending.Files.begin(); it != Pending.Files.end(); ++it) {
    if (it->Name != name) continue;
    ReadAheadFile file = std::move(*it);
    // Taken out before the checks, so a rejected entry is not offered again.
    Pending.Files.erase(it);
    if (!file.Lines.Held) return false;
    // Tabs are already expanded to spaces: lines read at width 4 cannot serve a request for 8.
    if (tabWidth != Pending.TabWidth || !Unchanged(file)) {
      FreeDetached(file.Lines);
      return false;
    }
    // The caller now owns the lines; DropReadAhead no longer sees them.
    lines = std::move(file.Lines);
    return true;
  }
  return false;
}

void DropReadAhead() {
  Finish();
  for (ReadAheadFile& file : Pending.Files)
    FreeDetached(file.Lines);
  Pending.Files.clear();
}
