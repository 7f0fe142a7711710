// Kills saves of a 16 MB file at random moments and checks what the file's name holds after each.
//
//   build/bench/kill_save [KILLS]      (300 kills in each configuration unless told)
//
// Not part of the suite: it takes minutes. Each round starts a child process that saves the new
// text over the old one and kills it with SIGKILL after a random delay, drawn evenly from 0 to a
// little more than one whole save takes (measured first, unkilled). After each kill the name must
// hold the old or the new text exactly; with a backup, the backup must hold the old text exactly.
// The configurations: backup off, backup on, a folder the saver may not create files in (the save
// is refused, so the old text must stay), and a symbolic link to a file in another folder (the
// link must stay a link, the file it points to is checked). At the end one unkilled save of each
// file must leave no temporary file behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/file_rec.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "core/text_file.h"
#include "platform/headless_dialogs.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLines = 65000;
constexpr int kLineLength = 250; // 65,000 lines of 250 characters and CR LF: 16.4 MB
constexpr uid_t kNobody = 65534;

std::string TextOfLines(const char* word) {
  std::string text;
  text.reserve(static_cast<size_t>(kLines) * (kLineLength + 2));
  char head[32];
  for (int i = 0; i < kLines; ++i) {
    const int n = std::snprintf(head, sizeof head, "%s line %05d ", word, i + 1);
    std::string line(head, static_cast<size_t>(n));
    line.resize(kLineLength, static_cast<char>('a' + i % 26));
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string ReadAll(const std::string& path) {
  std::string data;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return data;
  char buffer[1 << 16];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
    data.append(buffer, static_cast<size_t>(got));
  ::close(fd);
  return data;
}

// Rewrites the file in place (the checker's own restore, not a save under test).
bool WriteInPlace(const std::string& path, const std::string& data) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t put = ::write(fd, data.data() + done, data.size() - done);
    if (put <= 0) break;
    done += static_cast<size_t>(put);
  }
  ::close(fd);
  return done == data.size();
}

struct Config {
  std::string Name;
  std::string SavedName; // the name the save is given
  std::string Checked;   // the file whose text is checked
  std::string Backup;    // checked too when not empty
  std::string Link;      // must stay a symbolic link when not empty
  bool AsOtherUser = false;
};

struct Counts {
  int Old = 0, New = 0, Broken = 0, BackupBroken = 0, LinkLost = 0;
};

class Killer {
public:
  Killer(const FileRec& file, std::string oldText, std::string newText)
      : File(file), OldText(std::move(oldText)), NewText(std::move(newText)) {}

  // One save in a child; killed after delay when delay is given. Returns the microseconds from
  // the start of the save to the child's end.
  double RunSave(const Config& config, bool backup, const std::chrono::microseconds* delay) {
    int ready[2];
    if (::pipe(ready) != 0) return 0;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      if (config.AsOtherUser && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) _exit(3);
      std::ostringstream boxes;
      HeadlessDialogs dialogs(boxes);
      InstallDialogs(&dialogs);
      FileRec& file = const_cast<FileRec&>(File);
      if (::write(ready[1], "r", 1) != 1) _exit(4);
      WriteFile(file, config.SavedName, false, backup, false, false);
      _exit(0);
    }
    ::close(ready[1]);
    char byte;
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    const auto start = std::chrono::steady_clock::now();
    if (started && delay) {
      std::this_thread::sleep_for(*delay);
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
  }

  void Check(const Config& config, Counts& counts) {
    const std::string now = ReadAll(config.Checked);
    if (now == OldText) {
      ++counts.Old;
    } else if (now == NewText) {
      ++counts.New;
      WriteInPlace(config.Checked, OldText);
    } else {
      ++counts.Broken;
      WriteInPlace(config.Checked, OldText);
    }
    if (!config.Backup.empty() && ReadAll(config.Backup) != OldText) ++counts.BackupBroken;
    if (!config.Link.empty() && !fs::is_symlink(config.Link)) ++counts.LinkLost;
  }

private:
  const FileRec& File;
  std::string OldText;
  std::string NewText;
};

std::vector<std::string> TempFilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().filename().string().find(".qvsave-") != std::string::npos)
      names.push_back(entry.path().string());
  return names;
}

} // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 300;
  const fs::path work = fs::temp_directory_path() / ("qv-kill-save-" + std::to_string(::getpid()));
  fs::create_directories(work);
  InitSessionDefaults((work / "quorvane").string());
  std::ostringstream boxes;
  HeadlessDialogs dialogs(boxes);
  InstallDialogs(&dialogs);

  const std::string oldText = TextOfLines("old");
  const std::string newText = TextOfLines("new");
  const std::string source = (work / "new.txt").string();
  {
    const int fd = ::open(source.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 ||
        ::write(fd, newText.data(), newText.size()) != static_cast<ssize_t>(newText.size()))
      return 1;
    ::close(fd);
  }
  FileRec file;
  InitFileRec(file);
  if (!ReadFile(file, source)) return 1;
  file.Modified = 1;

  const bool root = ::geteuid() == 0;
  std::vector<std::pair<Config, bool>> configs; // and whether the save asks for a backup
  auto folder = [&](const std::string& name) {
    fs::create_directories(work / name);
    return (work / name).string();
  };
  auto place = [&](const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd >= 0) {
      WriteInPlace(path, oldText);
      ::close(fd);
    }
  };
  {
    const std::string dir = folder("plain");
    place(dir + "/f.txt");
    configs.push_back({{"backup off", dir + "/f.txt", dir + "/f.txt", "", "", false}, false});
  }
  {
    const std::string dir = folder("backup");
    place(dir + "/f.txt");
    place(dir + "/f.bak");
    configs.push_back(
        {{"backup on", dir + "/f.txt", dir + "/f.txt", dir + "/f.bak", "", false}, true});
  }
  {
    const std::string dir = folder("locked");
    place(dir + "/f.txt");
    if (root) { // the folder stays root's; the saver is another user who owns the file
      if (::chown((dir + "/f.txt").c_str(), kNobody, kNobody) != 0) return 1;
      ::chmod(work.c_str(), 0755);
    } else {
      ::chmod(dir.c_str(), 0555);
    }
    configs.push_back({{"read-only folder", dir + "/f.txt", dir + "/f.txt", "", "", root}, false});
  }
  {
    const std::string real = folder("real");
    const std::string links = folder("links");
    place(real + "/f.txt");
    place(real + "/f.bak");
    fs::create_symlink("../real/f.txt", links + "/f.txt");
    configs.push_back({{"symbolic link (backup on)", links + "/f.txt", real + "/f.txt",
                        real + "/f.bak", links + "/f.txt", false},
                       true});
  }

  std::mt19937 random(12345);
  std::printf("%d kills of saves of a %.1f MB file in each configuration\n", kills,
              static_cast<double>(oldText.size()) / 1e6);
  std::printf("%-27s %9s %5s %5s %7s %13s %9s %10s\n", "configuration", "save (ms)", "old", "new",
              "broken", "backup broken", "link lost", "temp files");
  int failures = 0;
  for (const auto& [config, backup] : configs) {
    Killer killer(file, oldText, newText);
    Counts unkilled;
    double longest = 0;
    for (int i = 0; i < 3; ++i) {
      longest = std::max(longest, killer.RunSave(config, backup, nullptr));
      killer.Check(config, unkilled);
    }
    std::uniform_int_distribution<long> moment(0, static_cast<long>(longest * 1.1));
    Counts counts;
    for (int i = 0; i < kills; ++i) {
      const std::chrono::microseconds delay(moment(random));
      killer.RunSave(config, backup, &delay);
      killer.Check(config, counts);
    }
    killer.RunSave(config, backup, nullptr); // clears what the killed saves left
    killer.Check(config, unkilled);
    const size_t temps = TempFilesIn(fs::path(config.Checked).parent_path()).size();
    std::printf("%-27s %9.1f %5d %5d %7d %13d %9d %10zu\n", config.Name.c_str(), longest / 1000,
                counts.Old, counts.New, counts.Broken, counts.BackupBroken, counts.LinkLost, temps);
    failures += counts.Broken + counts.BackupBroken + counts.LinkLost + unkilled.Broken +
                unkilled.BackupBroken + unkilled.LinkLost + static_cast<int>(temps);
  }
  FreeAllLines(file);
  InstallDialogs(nullptr);
  ::chmod((work / "locked").c_str(), 0755);
  std::error_code ec;
  fs::remove_all(work, ec);
  return failures == 0 ? 0 : 1;
}
