// Saving never leaves a file half written, missing or silently replaced: the order of a save's
// steps, faults on the way, locked folders, links, and the leftovers of killed saves.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/disk_calls.h"
#include "core/file_replace.h"
#include "core/text_file.h"
#include "core_test_util.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Puts the system's calls back however a test ends.
struct DiskCallsRestorer {
  // Assigns the whole table, so a test may replace one call or all three. As a fixture member it
  // also runs when an ASSERT leaves the test early.
  ~DiskCallsRestorer() { TheDiskCalls() = SystemDiskCalls(); }
};

// What the replaced calls saw, in order; the hooks are plain functions, so they share this.
std::vector<std::string> Trace;
// Also tells FailingRenameOverTarget which rename to refuse.
std::string WatchedTarget; // at every rename this file must still hold OldText
std::string WatchedBackup; // and this one, once it exists, a whole earlier text
std::string OldText;
// What the backup holds before the save, and so the only other text it may show at a rename.
std::string OlderBackup;

std::string KindOf(int fd) {
  struct stat st {};
  ::fstat(fd, &st);
  // The size is read at the moment of the flush, so "flush file 10" proves that the ten bytes were
  // already written when the flush was asked for.
  return S_ISDIR(st.st_mode) ? "flush folder" : "flush file " + std::to_string(st.st_size);
}

int TracedFlush(int fd) {
  Trace.push_back(KindOf(fd));
  return ::fsync(fd);
}

int TracedRename(const char* from, const char* to) {
  // Records the destination only, since the source is a temporary file whose name changes from
  // save to save.
  Trace.push_back(std::string("rename to ") + fs::path(to).filename().string());
  EXPECT_EQ(ScratchFolder::Read(WatchedTarget), OldText) << "the name lost its text at a rename";
  // Read before the real rename, so it sees what the previous step left: the older text at the
  // rename to notes.bak, the old text at the rename to notes.txt.
  const std::string backup = ScratchFolder::Read(WatchedBackup);
  EXPECT_TRUE(backup == OldText || backup == OlderBackup) << "the backup was not whole";
  return ::rename(from, to);
}

int TracedLink(const char* from, const char* to) {
  // Here the source is the stable name. A link cannot replace an existing file, so the backup is
  // linked under another name first and then renamed over notes.bak.
  Trace.push_back("link " + fs::path(from).filename().string());
  return ::link(from, to);
}

// Fails for files only; a folder still gets its real flush. errno is set because a caller reads
// the reason from there, as after a real fsync.
int FailingFileFlush(int fd) {
  if (KindOf(fd).starts_with("flush file")) {
    errno = EIO;
    return -1;
  }
  return ::fsync(fd);
}

int FailingFolderFlush(int fd) {
  if (KindOf(fd) == "flush folder") {
    errno = EIO;
    return -1;
  }
  return ::fsync(fd);
}

int FailingRenameOverTarget(const char* from, const char* to) {
  // Only the last rename fails. The one that puts the backup in place has another destination and
  // goes through.
  if (std::string(to) == WatchedTarget) {
    errno = EXDEV;
    return -1;
  }
  return ::rename(from, to);
}

int RefusedLink(const char*, const char*) {
  // The error Linux gives when a file system has no hard links.
  errno = EPERM;
  return -1;
}

int KilledInFlush(int) {
  ::raise(SIGKILL);
  // Never reached, as SIGKILL cannot be caught; it only satisfies the signature. No cleanup code
  // runs either, which is what leaves the temporary file behind.
  return -1;
}

// The marker is searched for anywhere in the name because the saved file's own name comes before
// it. Directory order is unspecified, so callers expecting several names sort them.
std::vector<std::string> TempFilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".qvsave-") != std::string::npos)
      names.push_back(entry.path().filename().string());
  return names;
}

// Runs body as the user nobody in a child process; true when it returned true there.
template <typename Body> bool AsNobody(Body body) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // The group must go first: once the user is no longer root, the process may not change its
    // group.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(3);
    // _exit skips destructors and exit handlers, so the child does not remove the scratch folder
    // the parent still uses. Only this result comes back; variables that body changes stay in the
    // child.
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each test starts with the old text in notes.txt, an older text in notes.bak, and a File loaded
// from notes.txt whose lines were then replaced and marked modified.
class SafeSave : public CoreTest {
protected:
  void SetUp() override {
    CoreTest::SetUp();
    Target = Scratch.Write("notes.txt", "old text\r\n");
    Backup = (Scratch.Path / "notes.bak").string();
    WatchedTarget = Target;
    WatchedBackup = Backup;
    OldText = "old text\r\n";
    OlderBackup = "older\r\n";
    Scratch.Write("notes.bak", OlderBackup);
    // Trace is a global and would otherwise still hold the calls of the test before.
    Trace.clear();
    InitFileRec(File);
    ASSERT_TRUE(ReadFile(File, Target));
    FillFile(File, {"new text"});
    File.CrLfEnds = true;
    // Lets a test tell the outcomes apart: a completed save resets this to 0, a failed one must
    // leave it at 1.
    File.Modified = 1;
  }
  bool Save(bool backup) { return WriteFile(File, Target, false, backup, false, false); }

  ScratchFolder Scratch;
  CapturedDialogs Dialogs;
  DiskCallsRestorer Restorer;
  std::string Target;
  std::string Backup;
};

TEST_F(SafeSave, TextIsFlushedThenBackedUpByLinkThenRenamedThenTheFolderFlushed) {
  TheDiskCalls() = {TracedFlush, TracedRename, TracedLink};
  ASSERT_TRUE(Save(true));
  // The text must be on disk before any name points to it, and the folder flush comes last because
  // it makes the renames themselves durable. The 10 is "new text" plus CR LF, 8 + 2.
  EXPECT_EQ(Trace,
            (std::vector<std::string>{"flush file 10", "link notes.txt", "rename to notes.bak",
                                      "rename to notes.txt", "flush folder"}));
  EXPECT_EQ(ScratchFolder::Read(Target), "new text\r\n");
  EXPECT_EQ(ScratchFolder::Read(Backup), "old text\r\n");
  EXPECT_EQ(File.Modified, 0);
  EXPECT_EQ(TempFilesIn(Scratch.Path), std::vector<std::string>{});
  EXPECT_EQ(Dialogs.Output(), "");
}

TEST_F(SafeSave, BackupIsAFlushedCopyWhereTheFileSystemRefusesAHardLink) {
  ::chmod(Target.c_str(), 0640);
  TheDiskCalls() = {TracedFlush, TracedRename, RefusedLink};
  ASSERT_TRUE(Save(true));
  // The second "flush file 10" is the backup copy: "old text" plus CR LF is also ten bytes.
  EXPECT_EQ(Trace,
            (std::vector<std::string>{"flush file 10", "flush file 10", "rename to notes.bak",
                                      "rename to notes.txt", "flush folder"}));
  EXPECT_EQ(ScratchFolder::Read(Backup), "old text\r\n");
  // 0640 spelled out: the copy must carry the mode of the file, which a hard link would have
  // shared anyway.
  EXPECT_EQ(fs::status(Backup).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ScratchFolder::Read(Target), "new text\r\n");
  EXPECT_EQ(TempFilesIn(Scratch.Path), std::vector<std::string>{});
}

// When both names are links to the same file, rename succeeds but does nothing and the source name
// stays. The save therefore has to remove its temporary link itself.
TEST_F(SafeSave, BackupLeftLinkedToTheFileByAKilledSaveLeavesNoTemporaryFile) {
  fs::remove(Backup);
  fs::create_hard_link(Target, Backup);
  ASSERT_TRUE(Save(true));
  EXPECT_EQ(ScratchFolder::Read(Target), "new text\r\n");
  EXPECT_EQ(ScratchFolder::Read(Backup), "old text\r\n");
  EXPECT_EQ(TempFilesIn(Scratch.Path), std::vector<std::string>{});
}

TEST_F(SafeSave, FailingRenameLeavesTheOldTextAndNoTemporaryFile) {
  TheDiskCalls().Rename = FailingRenameOverTarget;
  EXPECT_FALSE(Save(true));
  EXPECT_EQ(ScratchFolder::Read(Target), "old text\r\n");
  EXPECT_EQ(ScratchFolder::Read(Backup), "old text\r\n"); // a whole backup, of the same text
  EXPECT_EQ(File.Modified, 1);
  EXPECT_EQ(TempFilesIn(Scratch.Path), std::vector<std::string>{});
  EXPECT_EQ(Dialogs.Output(), "message 40: Unable to create file : " + Target + "\n");
}

TEST_F(SafeSave, FailingFlushOfTheTextLeavesTheOldFileAndBackup) {
  TheDiskCalls().Flush = FailingFileFlush;
  EXPECT_FALSE(Save(true));
  EXPECT_EQ(ScratchFolder::Read(Target), "old text\r\n");
  // Unlike after a failed rename, the backup is still the older one, because the text is flushed
  // before the backup is touched.
  EXPECT_EQ(ScratchFolder::Read(Backup), "older\r\n");
  EXPECT_EQ(File.Modified, 1);
  EXPECT_EQ(TempFilesIn(Scratch.Path), std::vector<std::string>{});
  EXPECT_EQ(Dialogs.Output(), "message 40: Unable to create file : " + Target + "\n");
}

TEST_F(SafeSave, FailingFlushOfTheFolderIsReportedAsAFailedSave) {
  TheDiskCalls().Flush = FailingFolderFlush;
  // The count runs on across tests in the process, so only its increase is checked.
  const int failedBefore = FailedSaveCount();
  EXPECT_FALSE(Save(false));
  EXPECT_EQ(File.Modified, 1); // saved again later, the text reaches the disk for certain
  EXPECT_EQ(FailedSaveCount(), failedBefore + 1);
  EXPECT_EQ(Dialogs.Output(), "message: The folder of " + Target +
                                  " could not be written to disk (Input/output error): the new "
                                  "text may be lost if the system stops now. Save it again.\n");
}

TEST_F(SafeSave, FullFileSystemLeavesTheOldText) {
  const fs::path mount = Scratch.Path / "small";
  fs::create_directories(mount);
  // Mounting needs privileges, so an ordinary user's run skips this test.
  if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here";
  const std::string target = (mount / "big.txt").string();
  const std::string old(20000, 'o');
  Scratch.Write("small/big.txt", old);
  // 400 lines of 200 characters are 80,000 bytes before line ends, more than the 65,536 the mount
  // holds even without the old file's 20,000.
  FillFile(File, std::vector<std::string>(400, std::string(200, 'n')));
  const bool saved = WriteFile(File, target, false, false, false, false);
  // Everything is read before the unmount, which discards the files, and checked after it, so that
  // no failed check can leave the folder mounted.
  const std::string after = ScratchFolder::Read(target);
  const std::vector<std::string> temps = TempFilesIn(mount);
  ::umount(mount.c_str());
  EXPECT_FALSE(saved);
  EXPECT_EQ(after, old);
  EXPECT_EQ(temps, std::vector<std::string>{});
  EXPECT_EQ(Dialogs.Output(), "message 40: Unable to create file : " + target + "\n");
}

TEST_F(SafeSave, FolderThatTakesNoTemporaryFileRefusesTheSave) {
  const fs::path folder = Scratch.Path / "locked";
  fs::create_directories(folder);
  const std::string target = Scratch.Write("locked/theirs.txt", "their text\r\n");
  std::string shown;
  // Dialogs are captured inside the lambda so that this also works in the child process that
  // AsNobody starts.
  auto save = [&] {
    CapturedDialogs dialogs;
    const bool saved = WriteFile(File, target, false, false, false, false);
    shown = dialogs.Output();
    return !saved && File.Modified == 1;
  };
  if (::geteuid() == 0) { // root writes anywhere: the save runs as a user the folder shuts out
    // Nobody owns the file itself, so the refusal can only come from the folder, which stays
    // root's with mode 0755.
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    ::chmod(folder.c_str(), 0755);
    // The message is compared inside the child, since the text it puts into shown never reaches
    // the parent's copy.
    EXPECT_TRUE(AsNobody([&] {
      const bool refused = save();
      return refused && shown == "message: " + target +
                                     " was not saved: no temporary file can be made in its "
                                     "folder " +
                                     folder.string() +
                                     " (Permission denied), and without one the file cannot be "
                                     "replaced safely. Save it under another name.\n";
    }));
  } else {
    ::chmod(folder.c_str(), 0555);
    EXPECT_TRUE(save());
    EXPECT_NE(shown.find(" was not saved: no temporary file can be made in its folder "),
              std::string::npos);
    ::chmod(folder.c_str(), 0755);
  }
  EXPECT_EQ(ScratchFolder::Read(target), "their text\r\n");
}

TEST_F(SafeSave, ThroughLinksTheFilePointedToIsWrittenAndBackedUpBesideIt) {
  fs::create_directories(Scratch.Path / "real");
  fs::create_directories(Scratch.Path / "links");
  Scratch.Write("real/a.txt", "old a\r\n");
  const fs::path link = Scratch.Path / "links" / "a.txt";
  fs::create_symlink("../real/a.txt", link);
  fs::create_symlink("a.txt", Scratch.Path / "links" / "chained.txt");
  // Two hops: chained.txt leads to a.txt beside it, and that to ../real/a.txt, read relative to
  // the links folder. The backup takes the name and folder of the last file, giving real/a.bak.
  ASSERT_TRUE(WriteFile(File, (Scratch.Path / "links" / "chained.txt").string(), false, true, false,
                        false));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "../real/a.txt");
  EXPECT_TRUE(fs::is_symlink(Scratch.Path / "links" / "chained.txt"));
  EXPECT_EQ(ScratchFolder::Read((Scratch.Path / "real" / "a.txt").string()), "new text\r\n");
  EXPECT_EQ(ScratchFolder::Read((Scratch.Path / "real" / "a.bak").string()), "old a\r\n");
  EXPECT_FALSE(fs::exists(Scratch.Path / "links" / "a.bak"));
  EXPECT_FALSE(fs::exists(Scratch.Path / "links" / "chained.bak"));
  // A link that points nowhere yet gets the file it names.
  fs::create_symlink("../real/fresh.txt", Scratch.Path / "links" / "fresh.txt");
  // A backup is asked for although there is no earlier file to keep; the save must still succeed.
  ASSERT_TRUE(
      WriteFile(File, (Scratch.Path / "links" / "fresh.txt").string(), false, true, false, false));
  EXPECT_TRUE(fs::is_symlink(Scratch.Path / "links" / "fresh.txt"));
  EXPECT_EQ(ScratchFolder::Read((Scratch.Path / "real" / "fresh.txt").string()), "new text\r\n");
  // Links in a loop name no file: the save is refused and the links stay.
  fs::create_symlink("loop-b.txt", Scratch.Path / "links" / "loop-a.txt");
  fs::create_symlink("loop-a.txt", Scratch.Path / "links" / "loop-b.txt");
  EXPECT_FALSE(WriteFile(File, (Scratch.Path / "links" / "loop-a.txt").string(), false, false,
                         false, false));
  EXPECT_TRUE(fs::is_symlink(Scratch.Path / "links" / "loop-a.txt"));
  // Output covers the whole test, so this also shows that the two earlier saves displayed nothing.
  // The message names the path as given.
  EXPECT_EQ(Dialogs.Output(), "message 40: Unable to create file : " +
                                  (Scratch.Path / "links" / "loop-a.txt").string() + "\n");
}

// A save killed between writing its temporary file and renaming it, in a child process.
void KillASave(FileRec& file, const std::string& target) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Changes only the child's copy of the table; the parent goes on with the system's calls.
    TheDiskCalls().Flush = KilledInFlush;
    WriteFile(file, target, false, false, false, false);
    // Reached only if the save never flushed; the normal exit then fails the signal check below.
    _exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(SafeSave, LeftoversOfKilledSavesGoWhenTheFileIsOpenedOrSavedAgain) {
  KillASave(File, Target);
  EXPECT_EQ(ScratchFolder::Read(Target), "old text\r\n");
  ASSERT_EQ(TempFilesIn(Scratch.Path).size(), 1u);
  // What a save of this file never removes: another file's, a running editor's, a link, a folder.
  const std::string running = ".notes.txt.qvsave-" + std::to_string(::getppid()) + "-Ab12Cd";
  // The parent's process number belongs to a process that is still running, unlike that of the
  // killed child, which has already been waited for.
  const std::vector<std::string> kept = {".other.txt.qvsave-Ab12Cd", running,
                                         ".notes.txt.qvsave-link12", ".notes.txt.qvsave-dir123"};
  Scratch.Write(kept[0], "x");
  Scratch.Write(kept[1], "x");
  fs::create_symlink("notes.txt", Scratch.Path / kept[2]);
  fs::create_directories(Scratch.Path / kept[3]);
  Scratch.Write(".notes.txt.qvsave-Zz9yX8", "an older build's"); // named without a process
  FileRec reopened;
  InitFileRec(reopened);
  ASSERT_TRUE(ReadFile(reopened, Target));
  FreeAllLines(reopened);
  std::vector<std::string> left = TempFilesIn(Scratch.Path);
  std::sort(left.begin(), left.end());
  std::vector<std::string> wanted = kept;
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(left, wanted);

  KillASave(File, Target);
  // Opening the file removed both earlier leftovers, so the second killed save adds exactly one to
  // the four kept. This time the save has to clear it.
  ASSERT_EQ(TempFilesIn(Scratch.Path).size(), kept.size() + 1);
  ASSERT_TRUE(Save(false));
  left = TempFilesIn(Scratch.Path);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, wanted);
  EXPECT_EQ(ScratchFolder::Read(Target), "new text\r\n");
}

} // namespace
