// The undo store: header format, the record kinds, spilling to backup files and loading back.
#include "core/undo_store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core_test_util.h"
#include "support/captured_dialogs.h"

namespace fs = std::filesystem;

namespace {

// Checks the undo store in memory and on disk. Record puts a header, followed by the old lines if
// the kind saves them, on top of the text; once the text passes Session.RecoveryLimit, older
// records move to numbered backup files, and EnsureLoaded fetches them back after the records in
// memory are used up. The fixture supplies a temporary folder that also serves as program folder,
// and Dialogs catches the messages. A test that wants files sets a low limit first and then
// records long lines.
std::string MakeTempFolder() {
  // mkdtemp writes the chosen name over the X's, so this must be an array and not a pointer to a
  // literal.
  char pattern[] = "/tmp/qv-undo-XXXXXX";
  const char* made = mkdtemp(pattern);
  return made ? std::string(made) + "/" : std::string();
}

std::string Header(char kind, int n1, int n2, int n3, int serial, const std::string& text) {
  return FormatUndoHeader({kind, n1, n2, n3, serial, text});
}

int64_t CharsIn(const UndoStore& store) {
  int64_t chars = 0;
  for (const std::string& line : store.Text())
    chars += static_cast<int64_t>(line.size()) + 2;
  return chars;
}

// The newest record: its header and the saved lines below it.
std::vector<std::string> NewestRecord(const UndoStore& store) {
  std::vector<std::string> record;
  for (const std::string& line : store.Text()) {
    // The record's own header is let through while the list is empty; the next one ends it.
    if (!record.empty() && IsUndoHeader(line)) break;
    record.push_back(line);
  }
  return record;
}

class UndoStoreTest : public CoreTest {
protected:
  void SetUp() override {
    CoreTest::SetUp();
    Root = MakeTempFolder();
    ASSERT_FALSE(Root.empty());
    // The default undo folder is made under the program folder, so this keeps it inside the
    // temporary one.
    Session.ProgramFolder = Root;
    FillFile(File, {"alpha", "beta", "gamma", "delta", "epsilon"});
  }
  void TearDown() override {
    // With an error code remove_all does not throw on a file system error, so the base TearDown
    // still runs.
    std::error_code ec;
    fs::remove_all(Root, ec);
    CoreTest::TearDown();
  }
  // Each record saves about 300 characters; enough of them spill.
  void RecordLongLines(UndoStore& store, int records, int serial) {
    // One record is 38 characters of header and 258 of text, 296 in all, line ends included. With
    // a limit of 1000, three fit (888) and the fourth passes it (1184), so the 6 to 12 records
    // used below are bound to spill.
    LineRec* line = LineAt(File, 1);
    ASSERT_TRUE(EnsureCapacity(line, 255, true));
    SetLength(line, 255);
    for (int i = 0; i < records; ++i)
      store.Record(serial, line, line, 'I', "Ctrl+Y", "1");
  }
  std::string Root;
  CapturedDialogs Dialogs;
};

TEST(UndoHeaderFormat, FixedColumns) {
  const std::string line = Header('X', 4, 1, 2, 17, "Line split");
  // The kind follows ##, then four numbers right-aligned in six columns each, then " ==", so the
  // description starts in column 31.
  EXPECT_EQ(line, "##X     4     1     2    17 ==Line split");
  UndoHeader parsed;
  ASSERT_TRUE(ParseUndoHeader(line, parsed));
  EXPECT_EQ(parsed.Kind, 'X');
  EXPECT_EQ(parsed.N1, 4);
  EXPECT_EQ(parsed.N2, 1);
  EXPECT_EQ(parsed.N3, 2);
  EXPECT_EQ(parsed.Serial, 17);
  EXPECT_EQ(parsed.Description, "Line split");
}

TEST(UndoHeaderFormat, RejectsMalformedLines) {
  const std::string good = Header('R', 10, 2, 3, 1, "Tab Left");
  // The fourth bad line leaves a number field blank, which is refused and not read as 0.
  for (const std::string& bad : {
           std::string("##Q     4     1     2    17 =="), // unknown kind
           std::string("##X     4     1     2    17"),    // no " =="
           std::string("##X     4     x     2    17 =="), // not a number
           std::string("##X                1     2    17 =="),
           std::string(" *text"),
       }) {
    UndoHeader parsed;
    EXPECT_FALSE(ParseUndoHeader(bad, parsed)) << bad;
  }
  UndoHeader parsed;
  EXPECT_TRUE(ParseUndoHeader(good, parsed));
}

TEST_F(UndoStoreTest, RecordKinds) {
  UndoStore store(Root + "a/");
  LineAt(File, 2)->ChangeState = 2;
  store.Record(7, LineAt(File, 4), nullptr, 'D', "New line", "4");
  store.Record(7, LineAt(File, 2), LineAt(File, 3), 'I', "Ctrl+Y", "");
  store.Record(7, LineAt(File, 5), nullptr, 'X', "Line split", "");
  // The inline edit is what sets LastUndoLine; after the three records before it the field is
  // null.
  EXPECT_EQ(Session.LastUndoLine, nullptr);
  store.Record(7, LineAt(File, 1), LineAt(File, 1), 'X', "Inline edits", "1");
  EXPECT_EQ(Session.LastUndoLine, LineAt(File, 1));
  // Newest first. The first number is the count of lines above the place, except for D, which
  // gives the line itself; then come the lines saved and the lines that now stand there. D saves
  // no text. A saved line starts with a mark, here * for ChangeState 2 and a blank for the others.
  const std::deque<std::string> expected = {
      Header('X', 0, 1, 1, 7, "Inline edits"),
      " alpha",
      Header('X', 4, 1, 2, 7, "Line split"),
      " epsilon",
      Header('I', 1, 2, 0, 7, "Ctrl+Y"),
      "*beta",
      " gamma",
      Header('D', 4, 0, 1, 7, "New line"),
  };
  EXPECT_EQ(store.Text(), expected);
  EXPECT_EQ(store.MemoryChars(), CharsIn(store));
}

TEST_F(UndoStoreTest, ReplaceClosesOnlyAWriteRecord) {
  UndoStore store(Root + "a/");
  store.Record(3, LineAt(File, 2), LineAt(File, 2), 'R', "Tab Left", "");
  EXPECT_TRUE(store.Empty()) << "R without a W record before it";
  // W saves the lines as they are before a change. The R that follows turns it into an R record
  // and fills in the description and the count of lines afterwards, here 1 for the 2 saved.
  store.Record(3, LineAt(File, 2), LineAt(File, 3), 'W', "", "");
  store.Record(3, LineAt(File, 2), LineAt(File, 2), 'R', "Line Join", "");
  EXPECT_EQ(store.Newest(), Header('R', 1, 2, 1, 3, "Line Join"));
  store.Record(3, LineAt(File, 2), LineAt(File, 2), 'R', "again", "");
  EXPECT_EQ(store.Newest(), Header('R', 1, 2, 1, 3, "Line Join")) << "a closed record stays";
  EXPECT_EQ(store.MemoryChars(), CharsIn(store));
}

TEST_F(UndoStoreTest, OneCharacterDescriptionIsStoredEmptyAndDashCorrectsTheLine) {
  UndoStore store(Root + "a/");
  store.Record(1, LineAt(File, 1), LineAt(File, 3), 'D', "Paste", "1");
  store.Record(1, LineAt(File, 5), LineAt(File, 5), 'I', "-", "");
  // N1 = 5 - 1, corrected by N3 - N2 of the record below (3 - 0).
  EXPECT_EQ(store.Newest(), Header('I', 7, 1, 0, 1, ""));
  // A one-character description is dropped for W too, but the line is not corrected: 5 - 1 stays
  // 4.
  store.Record(1, LineAt(File, 5), LineAt(File, 5), 'W', "x", "");
  EXPECT_EQ(store.Newest(), Header('W', 4, 1, 0, 1, ""));
}

TEST_F(UndoStoreTest, TemplatePlaybackMergesAdjacentInsertions) {
  UndoStore store(Root + "a/");
  Session.TemplatePlayback = true;
  store.Record(1, LineAt(File, 2), LineAt(File, 3), 'D', "Template", "2");
  store.Record(1, LineAt(File, 4), LineAt(File, 4), 'D', "Template", "4");
  EXPECT_EQ(store.Text(), std::deque<std::string>{Header('D', 2, 0, 3, 1, "Template")});
  store.Record(1, LineAt(File, 1), LineAt(File, 1), 'D', "Template", "1");
  EXPECT_EQ(store.Text().size(), 2u) << "not adjacent: a record of its own";
  Session.TemplatePlayback = false;
  store.Record(1, LineAt(File, 2), LineAt(File, 2), 'D', "New line", "2");
  EXPECT_EQ(store.Text().size(), 3u);
  EXPECT_EQ(store.MemoryChars(), CharsIn(store));
}

TEST_F(UndoStoreTest, SavedTextKeepsEveryByte) {
  UndoStore store(Root + "a/");
  LineRec* line = LineAt(File, 1);
  // Columns count from 1, so the l and p of alpha are overwritten. The expected string needs its
  // length given, as the NUL would end it after two characters.
  CharAt(line, 2) = 0;
  CharAt(line, 3) = 0xC4;
  store.Record(1, line, line, 'X', "Inline edits", "1");
  EXPECT_EQ(store.Text()[1], std::string(" a\0\xC4ha", 6));
}

TEST_F(UndoStoreTest, RecordUndoFollowsTheRecoveryToggle) {
  ClearUndoStore();
  Session.RecoveryOn = false;
  RecordUndo(1, LineAt(File, 1), nullptr, 'D', "New line");
  EXPECT_TRUE(TheUndoStore().Empty());
  Session.RecoveryOn = true;
  RecordUndo(1, LineAt(File, 1), nullptr, 'D', "New line");
  EXPECT_FALSE(TheUndoStore().Empty());
  ClearUndoStore();
}

TEST_F(UndoStoreTest, RestoreSavedLinesInsertsUpToTheNextHeader) {
  UndoStore store(Root + "a/");
  LineAt(File, 3)->ChangeState = 1;
  store.Record(1, LineAt(File, 1), nullptr, 'I', "older", "");
  store.Record(1, LineAt(File, 2), LineAt(File, 3), 'I', "Ctrl+Y", "");
  // DropNewest takes off just the header, so the saved lines lie on top, where RestoreSavedLines
  // reads them until it meets the next header. DropNewestRecord removes the lines too.
  store.DropNewest();
  const RestoredLines restored = store.RestoreSavedLines(File, LineAt(File, 5));
  EXPECT_EQ(restored.Count, 2);
  EXPECT_EQ(TextsOf(File), (std::vector<std::string>{"alpha", "beta", "gamma", "delta", "epsilon",
                                                     "beta", "gamma"}));
  EXPECT_EQ(restored.First, LineAt(File, 6));
  EXPECT_EQ(restored.Last, LineAt(File, 7));
  EXPECT_EQ(restored.First->ChangeState, 0);
  // The mark in front of the saved line brings back its change state.
  EXPECT_EQ(restored.Last->ChangeState, 1);
  EXPECT_EQ(store.Newest(), Header('I', 0, 1, 0, 1, "older"));

  store.DropNewest();
  // A null line puts the text before the first line.
  const RestoredLines top = store.RestoreSavedLines(File, nullptr);
  EXPECT_EQ(TextOf(FirstLine(File)), "alpha");
  EXPECT_EQ(top.First, FirstLine(File));
  EXPECT_EQ(LineAt(File, 2), LineAt(File, 1)->Next);
  EXPECT_EQ(TextOf(LineAt(File, 2)), "alpha");
  EXPECT_TRUE(store.Empty());
  EXPECT_EQ(store.MemoryChars(), 0);
}

TEST_F(UndoStoreTest, EmptyStoreWithoutBackupsHasNothingToUndo) {
  UndoStore store(Root + "a/");
  EXPECT_FALSE(store.EnsureLoaded());
  EXPECT_EQ(store.MemoryChars(), 0);
  EXPECT_EQ(Dialogs.Output(), "");
}

// Spilling a megabyte of undo text: memory stays within the limit plus one record, every record
// comes back from the files intact and in order, and no file is left behind.
TEST_F(UndoStoreTest, SpillingAMegabyteKeepsMemoryBoundedAndLosesNothing) {
  Session.RecoveryLimit = 5000;
  UndoStore store(Root + "spill/");
  // A fixed seed gives the same lines and records on each run.
  std::mt19937 random(12345);
  std::vector<std::string> texts;
  for (int i = 0; i < 40; ++i) {
    std::string text(random() % 256, ' ');
    for (char& c : text)
      c = static_cast<char>('!' + random() % 90);
    texts.push_back(text);
  }
  FillFile(File, texts);
  std::vector<std::vector<std::string>> recorded;
  int64_t total = 0;
  while (total < 1'000'000) {
    // The last line is at most 30 + 9, so the range stays within the 40 lines.
    const int firstNo = 1 + static_cast<int>(random() % 30);
    LineRec* first = LineAt(File, firstNo);
    LineRec* last = LineAt(File, firstNo + static_cast<int>(random() % 10));
    const char kind = "DIWX"[random() % 4];
    store.Record(2, first, last, kind, kind == 'W' ? "" : "Step.", "");
    // The W record is closed at once, so the copy taken next is its final form.
    if (kind == 'W') store.Record(2, first, first, 'R', "Tab Insert", "");
    recorded.push_back(NewestRecord(store));
    int64_t largest = 0;
    int64_t current = 0;
    for (const std::string& line : store.Text()) {
      if (IsUndoHeader(line)) current = 0;
      current += static_cast<int64_t>(line.size()) + 2;
      largest = std::max(largest, current);
    }
    ASSERT_EQ(store.MemoryChars(), CharsIn(store));
    // The newest record stays in memory whatever its size, so the bound is the limit plus the
    // largest record held.
    ASSERT_LE(store.MemoryChars(), Session.RecoveryLimit + largest);
    // A record has at most 10 lines of 255 characters, each 258 with mark and line end; the
    // eleventh is spare room.
    ASSERT_LE(store.MemoryChars(), Session.RecoveryLimit + 11 * 258 + 40);
    for (const std::string& line : recorded.back())
      total += static_cast<int64_t>(line.size()) + 2;
  }
  EXPECT_GT(store.BackupFiles(), 100);
  // Nothing may be lost or counted twice between memory and files.
  EXPECT_EQ(store.SpilledChars() + store.MemoryChars(), total);

  for (auto record = recorded.rbegin(); record != recorded.rend(); ++record) {
    // Once memory is used up, this reads the next backup file; the records have to come back
    // newest first.
    ASSERT_TRUE(store.EnsureLoaded());
    ASSERT_EQ(NewestRecord(store), *record);
    store.DropNewestRecord();
  }
  EXPECT_FALSE(store.EnsureLoaded());
  EXPECT_EQ(store.BackupFiles(), 0);
  EXPECT_EQ(store.SpilledChars(), 0);
  EXPECT_TRUE(fs::is_empty(Root + "spill/"));
  EXPECT_EQ(Dialogs.Output(), "");
}

TEST_F(UndoStoreTest, ARecordLargerThanTheLimitStaysWhole) {
  Session.RecoveryLimit = 1000;
  UndoStore store(Root + "a/");
  // 20 lines of 203 characters, mark and line end included, are four times the limit, but a record
  // is not split: the older one goes to the file, and the header plus 20 lines stay.
  std::vector<std::string> texts(20, std::string(200, 'x'));
  FillFile(File, texts);
  store.Record(1, LineAt(File, 1), nullptr, 'D', "New line", "");
  store.Record(1, LineAt(File, 1), LineAt(File, 20), 'I', "Block", "");
  EXPECT_EQ(store.BackupFiles(), 1);
  ASSERT_EQ(store.Text().size(), 21u);
  EXPECT_EQ(store.Text()[0], Header('I', 0, 20, 0, 1, "Block"));
  store.DropNewestRecord();
  ASSERT_TRUE(store.EnsureLoaded());
  EXPECT_EQ(store.Text(), std::deque<std::string>{Header('D', 1, 0, 1, 1, "New line")});
}

TEST_F(UndoStoreTest, TwoStoresWithDifferentFoldersNeverTouchEachOthersFiles) {
  Session.RecoveryLimit = 1000;
  UndoStore first(Root + "one/");
  UndoStore second(Root + "two/");
  RecordLongLines(first, 8, 1);
  // Both stores name their files BU1.bak and so on, so the folder alone keeps them apart; the
  // Clear of the first must not reach the second's.
  RecordLongLines(second, 12, 2);
  ASSERT_GT(first.BackupFiles(), 0);
  ASSERT_GT(second.BackupFiles(), first.BackupFiles());
  EXPECT_EQ(first.BackupFileName(1), Root + "one/BU1.bak");
  EXPECT_EQ(second.BackupFileName(1), Root + "two/BU1.bak");

  first.Clear();
  EXPECT_FALSE(fs::exists(Root + "one/"));
  for (int n = 1; n <= second.BackupFiles(); ++n)
    EXPECT_TRUE(fs::exists(second.BackupFileName(n)));
  int records = 0;
  for (; second.EnsureLoaded(); ++records) {
    UndoHeader header;
    ASSERT_TRUE(ParseUndoHeader(second.Newest(), header));
    EXPECT_EQ(header.Serial, 2);
    second.DropNewestRecord();
  }
  EXPECT_EQ(records, 12);
  EXPECT_EQ(Dialogs.Output(), "");
}

TEST_F(UndoStoreTest, DefaultFolderBelongsToThisProcessAndStaleOnesGo) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  // Until it is waited for, an ended child keeps its process number; after this the number belongs
  // to no process.
  waitpid(child, nullptr, 0);
  const std::string stale = Root + "undo-" + std::to_string(child) + "/";
  const std::string alive = Root + "undo-" + std::to_string(getppid()) + "/";
  for (const std::string& folder : {stale, alive}) {
    fs::create_directories(folder);
    std::ofstream(folder + "BU1.bak") << "x";
  }
  Session.RecoveryLimit = 1000;
  {
    UndoStore store;
    RecordLongLines(store, 6, 1);
    const std::string own = Root + "undo-" + std::to_string(getpid()) + "/";
    EXPECT_EQ(store.BackupFolder(), own);
    EXPECT_TRUE(fs::exists(own + "BU1.bak"));
    EXPECT_FALSE(fs::exists(stale)) << "the folder of an ended process is removed";
    EXPECT_TRUE(fs::exists(alive + "BU1.bak")) << "a running editor's files stay";
    store.Clear();
    EXPECT_FALSE(fs::exists(own));
  }
}

pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(UndoStoreTest, StaleFolderCleanUpNeverFollowsALinkAndTakesOnlyItsOwnBackupFiles) {
  const std::string elsewhere = Root + "elsewhere/";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere + "BU7.bak") << "someone's";
  std::ofstream(elsewhere + "BU8.bak") << "someone's";
  // A link named like a stale folder leads to files outside it; neither they nor the link itself
  // may be removed.
  const std::string link = Root + "undo-" + std::to_string(EndedProcess());
  fs::create_directory_symlink(elsewhere, link);
  const std::string stale = Root + "undo-" + std::to_string(EndedProcess()) + "/";
  fs::create_directories(stale);
  std::ofstream(stale + "BU1.bak") << "x";
  std::ofstream(stale + "notes.txt") << "not a backup";
  // In the real stale folder just BU1.bak goes: notes.txt has another name, BU2.bak is a link, and
  // BU3.bak, which takes root to set up, has another owner.
  fs::create_symlink(elsewhere + "BU8.bak", stale + "BU2.bak");
  if (geteuid() == 0) {
    std::ofstream(stale + "BU3.bak") << "another user's";
    ASSERT_EQ(chown((stale + "BU3.bak").c_str(), 65534, 65534), 0);
  }
  Session.RecoveryLimit = 1000;
  UndoStore store;
  RecordLongLines(store, 6, 1);
  EXPECT_TRUE(fs::exists(elsewhere + "BU7.bak"));
  EXPECT_TRUE(fs::exists(elsewhere + "BU8.bak"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_FALSE(fs::exists(stale + "BU1.bak"));
  EXPECT_TRUE(fs::exists(stale + "notes.txt"));
  EXPECT_TRUE(fs::is_symlink(stale + "BU2.bak"));
  if (geteuid() == 0) {
    EXPECT_TRUE(fs::exists(stale + "BU3.bak"));
  }
  store.Clear();
}

TEST_F(UndoStoreTest, LinkUnderThisProcessFolderNameIsNeverWrittenThrough) {
  const std::string elsewhere = Root + "elsewhere/";
  fs::create_directories(elsewhere);
  std::ofstream(elsewhere + "BU1.bak") << "someone's";
  // The link holds the very name this process uses for its folder, so the spill has to fail: the
  // file behind it keeps its text, and message 16 names the folder.
  fs::create_directory_symlink(elsewhere, Root + "undo-" + std::to_string(getpid()));
  Session.RecoveryLimit = 1000;
  UndoStore store;
  RecordLongLines(store, 6, 1);
  std::ifstream kept(elsewhere + "BU1.bak");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "someone's");
  EXPECT_FALSE(fs::exists(elsewhere + "BU2.bak"));
  EXPECT_EQ(Dialogs.TakeOutput(), "message 16: Attempted text recovery backup was unsuccessful (" +
                                      Root + "undo-" + std::to_string(getpid()) + "/)\n");
  store.Clear();
  EXPECT_TRUE(fs::exists(elsewhere + "BU1.bak"));
}

TEST_F(UndoStoreTest, UnusableBackupFileGivesMessage16AndDropsTheOlderHistory) {
  struct Case {
    const char* Name;
    void (*Spoil)(const std::string& file);
  };
  // The cut takes the final byte, leaving the last line end incomplete. In the last case the
  // header promises 2 saved lines, but one follows.
  const Case cases[] = {
      {"missing", [](const std::string& file) { fs::remove(file); }},
      {"garbage", [](const std::string& file) { std::ofstream(file) << "no records here\r\n"; }},
      {"cut short",
       [](const std::string& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
      {"record without its lines",
       [](const std::string& file) {
         std::ofstream(file, std::ios::binary) << "##I     0     2     0     1 ==x\r\n *a\r\n";
       }},
  };
  Session.RecoveryLimit = 1000;
  for (const Case& c : cases) {
    UndoStore store(Root + "bad/");
    RecordLongLines(store, 8, 1);
    // Two files at least, so that there is an intact older one, which must go as well.
    ASSERT_GE(store.BackupFiles(), 2);
    // The highest number was spilled last, so it is the first to be read back.
    const int files = store.BackupFiles();
    c.Spoil(store.BackupFileName(files));
    while (!store.Empty())
      store.DropNewestRecord();
    Dialogs.TakeOutput();
    EXPECT_FALSE(store.EnsureLoaded()) << c.Name;
    EXPECT_EQ(Dialogs.TakeOutput(),
              "message 16: Attempted text recovery backup was unsuccessful (" +
                  store.BackupFileName(files) + ")\n")
        << c.Name;
    EXPECT_EQ(store.BackupFiles(), 0) << c.Name;
    EXPECT_FALSE(fs::exists(store.BackupFileName(1))) << c.Name;
    // The failed load gave up the files, so now there is simply nothing to undo and no second
    // message.
    EXPECT_FALSE(store.EnsureLoaded()) << c.Name;
    EXPECT_EQ(Dialogs.TakeOutput(), "") << c.Name;
    EXPECT_EQ(TextOf(LineAt(File, 1)).size(), 255u);
  }
}

TEST_F(UndoStoreTest, FailedSpillKeepsTheRecordsInMemoryAndSaysSoOnce) {
  std::ofstream(Root + "file") << "a file, not a folder";
  Session.RecoveryLimit = 1000;
  // sub/ cannot be made below a regular file, so the spill fails. Six records of header and line
  // stay as 12 lines, and although the limit is passed from the fourth record on, the message
  // comes once.
  UndoStore store(Root + "file/sub/");
  RecordLongLines(store, 6, 1);
  EXPECT_EQ(store.BackupFiles(), 0);
  EXPECT_EQ(store.Text().size(), 12u);
  EXPECT_EQ(store.MemoryChars(), CharsIn(store));
  EXPECT_EQ(Dialogs.Output(), "message 16: Attempted text recovery backup was unsuccessful (" +
                                  Root + "file/sub/)\n");
}

TEST_F(UndoStoreTest, ClearTextForgetsTheTextButLeavesTheFiles) {
  Session.RecoveryLimit = 1000;
  UndoStore store(Root + "keep/");
  RecordLongLines(store, 6, 1);
  ASSERT_GT(store.BackupFiles(), 0);
  // Unlike Clear, this leaves BU1.bak on disk, but the count is back to 0, so nothing is loaded
  // from it.
  store.ClearText();
  EXPECT_TRUE(store.Empty());
  EXPECT_EQ(store.MemoryChars(), 0);
  EXPECT_EQ(store.SpilledChars(), 0);
  EXPECT_EQ(store.BackupFiles(), 0);
  EXPECT_TRUE(fs::exists(Root + "keep/BU1.bak"));
  EXPECT_FALSE(store.EnsureLoaded());
}

} // namespace
