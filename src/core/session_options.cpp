// Start-up defaults of the shared editing state.
#include "core/session_options.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "core/deleted_lines.h"
#include "core/overwrite_store.h"
#include "core/undo_store.h"

SessionOptions Session;

namespace {

// The folder part of the program's path, made absolute against the current folder (so that a
// later change of the current folder cannot move it); the current folder when there is none.
// Letter case is kept: file names on Linux are case-sensitive.
std::string FolderOf(const std::string& path) {
  std::error_code ec;
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return std::filesystem::current_path(ec).string();
  std::filesystem::path folder(path.substr(0, slash + 1));
  if (folder.is_relative()) folder = std::filesystem::current_path(ec) / folder;
  return folder.lexically_normal().string();
}

std::string NowText(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

std::string TodayText() {
  return NowText("%d/%m/%Y");
}

} // namespace

void InitSessionDefaults(const std::string& programPath) {
  FreeDeletedLines(); // the store owns its lines: release them before the anchors are reset
  Session = SessionOptions{};
  // A session starts with empty text stores, and no backup files of an earlier one.
  ClearUndoStore();
  ClearOverwriteStore();
  Session.LastFolder = FolderOf(programPath);
  if (Session.LastFolder.empty() || Session.LastFolder.back() != '/') Session.LastFolder += '/';
  Session.ProgramFolder = Session.LastFolder;
  Session.SessionStart =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  Session.Blanks = std::string(255, ' ');
  Session.TabLine = Session.Blanks;
  Session.SessionDate = TodayText();
}

std::string TimeOfDayText() {
  return NowText("%H:%M:%S");
}
