// Applying the options file to the session and writing the session back to it.
#include "mainwin/options_session.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ignoring_case.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "core/user_folders.h"
#include "mainwin/developer_list.h"
#include "mainwin/main_window_state.h"
#include "mainwin/option_flags.h"
#include "mainwin/options_file.h"
#include "mainwin/setting_commands.h"

namespace fs = std::filesystem;

namespace {

// The file of that name in the folder, its letter case ignored; empty when there is none.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
  // With an error code, a folder that cannot be opened gives an empty loop and no exception. The
  // folder must end in a slash, since the name found is joined straight to it.
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string found = entry.path().filename().string();
    if (SameIgnoringCase(found, name) && entry.is_regular_file(ec)) return folder + found;
  }
  return {};
}

// Read as bytes, with a '\r' taken off each line end, so files with either kind of line ending
// give the same lines. An empty file succeeds with no lines. The lines are added to whatever the
// vector already holds.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return false;
  std::istringstream text(bytes.str());
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

// False for folders too, and for paths that cannot be examined.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// ApplyOptionFlags flips options from their start state, so this is meant to run on a session
// whose options have not been changed yet. The remaining settings are assigned outright.
void ApplySettings(const OptionsSettings& s) {
  ApplyOptionFlags(s.Flags);
  ApplyTabWidth(s.TabWidth);
  ApplySaveTime(s.SaveTimeMinutes);
  Session.RecoveryLimit = s.RecoveryLimit;
  // An empty or one-character folder falls back to the program folder. A stored one gets its final
  // slash, because LastFolder is taken from it below.
  Session.DefaultFolder =
      s.DefaultFolder.size() > 1 ? WithSlash(s.DefaultFolder) : Session.ProgramFolder;
  Session.KindAttr = s.KindAttr;
  for (int i = 0; i < 4; ++i) {
    // The font groups repeat the font part of KindAttr under the same index, so the two are set
    // together.
    Session.FontGroups[i].Name = s.KindAttr[i].FontName;
    Session.FontGroups[i].Size = s.KindAttr[i].FontSize;
    Session.FontGroups[i].Bold = s.KindAttr[i].Bold == 'Y';
  }
  Session.LineSpacing = s.LineSpacing;
  Session.DeveloperList = s.Developers;
  // The file counts developers from 1 with 0 for none, the session from 0 with -1 for none: 3
  // becomes 2, and 0 becomes -1.
  Session.DeveloperSelected = s.DeveloperSelected - 1;
  // The selected name is the one the list box shows, so that editing and deleting reach it.
  const bool selectedListed = Session.DeveloperSelected >= 0 &&
                              Session.DeveloperSelected < static_cast<int>(s.Developers.size());
  DeveloperBox = DeveloperListBox{};
  if (selectedListed) DeveloperBox.Shown = Session.DeveloperSelected;
  Session.BrowserCommand = s.BrowserCommand;

  MainWindow.PreviousFiles.clear();
  // A file that no longer exists keeps its place and number but is disabled. The first one gets a
  // caption such as "&1 : /home/u/a.htm".
  for (const std::string& path : s.RecentFiles) {
    const int number = static_cast<int>(MainWindow.PreviousFiles.size()) + 1;
    MainWindow.PreviousFiles.push_back(
        {"&" + std::to_string(number) + " : " + path, path, FileExists(path)});
  }
  // The default folder holds only if none of the recent files exists; otherwise the folder of the
  // first existing one is used.
  Session.LastFolder = Session.DefaultFolder;
  for (const FileMenuEntry& entry : MainWindow.PreviousFiles)
    if (entry.Enabled) {
      Session.LastFolder = entry.Path.substr(0, entry.Path.rfind('/') + 1);
      break;
    }
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts)
    text += (text.empty() ? "" : "; ") + part;
  return text;
}

// The options file to read when the user's folder is not the program folder: the user's own,
// else the installation's copy (a fresh "params1.ssu" or an "paramsl.ssu"), which stays as it is.
std::string OwnOrInstalled(const std::string& userFolder, const std::string& programFolder) {
  std::string path = FindIgnoringCase(userFolder, kOptionsFileName);
  if (path.empty()) path = FindIgnoringCase(programFolder, kInstalledOptionsFileName);
  if (path.empty()) path = FindIgnoringCase(programFolder, kOptionsFileName);
  return path;
}

} // namespace

// With separate folders the user's own file is looked for before the installation's copies. With
// one shared folder only the regular name is tried, since LoadOptionsFile deals with the installed
// name itself.
std::string OptionsFileToRead() {
  const std::string user = SessionUserFolders().Config;
  if (user != Session.ProgramFolder) return OwnOrInstalled(user, Session.ProgramFolder);
  return FindIgnoringCase(user, kOptionsFileName);
}

int SavedTabWidth(const std::string& folder) {
  const std::string user = UserFoldersFor(folder).Config;
  std::string path;
  if (user != folder) {
    path = OwnOrInstalled(user, folder);
  } else {
    path = FindIgnoringCase(folder, kInstalledOptionsFileName);
    if (path.empty()) path = FindIgnoringCase(folder, kOptionsFileName);
  }
  std::vector<std::string> lines;
  if (path.empty() || !ReadLines(path, lines)) return -1;
  const OptionsRead read = ReadOptionsLines(lines);
  const bool readable =
      std::find(read.Repair.begin(), read.Repair.end(), kOptionsLine) == read.Repair.end();
  return readable ? read.Settings.TabWidth : -1;
}

OptionsLoadResult LoadOptionsFile() {
  const std::string folder = SessionUserFolders().Config;
  OptionsLoadResult result;
  // Early returns keep this path, so the caller is given the user's file name even if nothing was
  // read.
  result.Path = folder + kOptionsFileName;
  std::vector<std::string> lines;
  if (folder != Session.ProgramFolder) {
    // The program folder is read-only: its copy starts the user's file, written at close.
    const std::string from = OptionsFileToRead();
    if (from.empty() || !ReadLines(from, lines)) return result;
    // Path moves only to a file in the user's folder. When the installation's copy was read, it
    // stays on the user's file that is still to be written.
    if (from.starts_with(folder)) result.Path = from;
  } else if (const std::string installed = FindIgnoringCase(folder, kInstalledOptionsFileName);
             !installed.empty()) {
    // The lines are read before anything is removed or renamed, so an unreadable new file leaves
    // the folder as it was.
    if (!ReadLines(installed, lines)) return result;
    std::error_code ec;
    // The old file may differ in letter case from the target name, and the rename would then leave
    // it lying beside the new one.
    if (const std::string old = FindIgnoringCase(folder, kOptionsFileName); !old.empty())
      fs::remove(old, ec);
    fs::rename(installed, result.Path, ec);
    // Returns before ApplySettings, so the session keeps the settings it had although the lines
    // were read.
    if (ec) {
      result.Path = installed;
      result.Status = OptionsLoad::RenameFailed;
      return result;
    }
  } else {
    const std::string existing = FindIgnoringCase(folder, kOptionsFileName);
    if (existing.empty() || !ReadLines(existing, lines)) return result;
    result.Path = existing;
  }
  OptionsRead read = ReadOptionsLines(lines);
  ApplySettings(read.Settings);
  // Kept for SaveOptionsFile, which replaces these lines even when the options are not being
  // saved.
  MainWindow.OptionsRepair = read.Repair;
  result.Status = OptionsLoad::Read;
  if (!read.Problems.empty())
    result.Warning = "The options file " + result.Path +
                     " could not be read in full; the defaults are used for " +
                     Joined(read.Problems) + ".";
  return result;
}

std::vector<std::string> RecentFilesAtClose() {
  std::vector<std::string> recent;
  // Drops files that no longer exist, repeated paths and all after the sixth. The first to be
  // added wins, so the order of the two loops below decides the ranking.
  const auto add = [&](const std::string& path) {
    if (recent.size() < 6 && FileExists(path) &&
        std::find(recent.begin(), recent.end(), path) == recent.end())
      recent.push_back(path);
  };
  const auto& session = MainWindow.SessionFiles;
  // Walks from the file opened last. If a, b and c were opened and the previous list was b and d,
  // the result is c, b, a, d.
  for (auto it = session.rbegin(); it != session.rend(); ++it)
    add(*it);
  for (const FileMenuEntry& entry : MainWindow.PreviousFiles)
    add(entry.Path);
  return recent;
}

bool SaveOptionsFile() {
  const std::string folder = SessionUserFolders().Config;
  const std::string found = FindIgnoringCase(folder, kOptionsFileName);
  // An existing file keeps the spelling of its name, so no second file with other letter case
  // appears.
  const std::string path = found.empty() ? folder + kOptionsFileName : found;
  // The lines the options do not own are kept from the file read, the installation's at first.
  std::vector<std::string> disk;
  // Must come before the output stream is opened, which empties what may be the same file. If
  // nothing can be read, BuildOptionsLines starts from an empty list and supplies the header
  // lines.
  if (const std::string read = OptionsFileToRead(); !read.empty()) ReadLines(read, disk);
  if (folder != Session.ProgramFolder) MakeFolder(folder);

  OptionsSettings s;
  s.Flags = CurrentOptionFlags();
  s.TabWidth = Session.TabWidth;
  s.SaveTimeMinutes = Session.SaveTimeMinutes;
  s.RecoveryLimit = Session.RecoveryLimit;
  s.DefaultFolder = Session.DefaultFolder;
  s.KindAttr = Session.KindAttr;
  s.LineSpacing = Session.LineSpacing;
  s.Developers = Session.DeveloperList;
  // The reverse of ApplySettings: -1 for none becomes 0.
  s.DeveloperSelected = Session.DeveloperSelected + 1;
  s.BrowserCommand = Session.BrowserCommand;
  s.SessionDate = Session.SessionDate;
  s.RecentFiles = RecentFilesAtClose();

  // With SaveOptionsOnClose off, the option line and the attribute records stay as on disk unless
  // listed for repair. Line spacing, developers, browser, date and recent files are written either
  // way.
  const std::vector<std::string> lines =
      BuildOptionsLines(disk, s, MainWindow.SaveOptionsOnClose, MainWindow.OptionsRepair);
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closing before the test matters, because buffered bytes may be written only now and a full
  // disk would show up here.
  out.close();
  if (!out) {
    ShowWarning(40, " " + path);
    return false;
  }
  // Emptied only after a successful write, so after a failure the next save still replaces the
  // unreadable lines.
  MainWindow.OptionsRepair.clear();
  if (MainWindow.SaveOptionsOnClose) ShowInformation(61);
  return true;
}
