// Reading ahead: files read on a helper thread while the program starts, taken by the load that
// follows only while they are still what the load would read.
#include "core/read_ahead.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <sstream>

#include "core/line_alloc.h"
#include "core/text_file.h"
#include "core_test_util.h"
#include "platform/headless_dialogs.h"
#include "support/scratch_folder.h"

namespace {

using Texts = std::vector<std::string>;

class ReadAheadTest : public CoreTest {
protected:
  void SetUp() override {
    CoreTest::SetUp();
    InstallDialogs(&Boxes);
  }
  void TearDown() override {
    DropReadAhead();
    InstallDialogs(nullptr);
    CoreTest::TearDown();
  }
  bool Load(const std::string& path) {
    FreeAllLines(File);
    InitFileRec(File);
    File.FileName = path;
    return ReadFile(File, path);
  }
  // What a load reads without any reading ahead.
  Texts PlainTexts(const std::string& path) {
    DropReadAhead();
    EXPECT_TRUE(Load(path));
    return TextsOf(File);
  }

  ScratchFolder Folder;
  std::ostringstream Printed;
  HeadlessDialogs Boxes{Printed};
};

// The lines read ahead are those a load reads itself: tabs expanded, long lines wrapped with
// their report, the treed marks seen.
TEST_F(ReadAheadTest, ALoadTakesTheLinesReadAheadAsItWouldReadThem) {
  Session.TabWidth = 4;
  const std::string path =
      Folder.Write("a.txt", "\tone\r\n" + std::string(300, 'x') + "\r\n\xC3\xC4 two\r\n   \r\nend");
  const Texts expected = PlainTexts(path);
  const std::string report = Session.LongLineReport;
  ASSERT_EQ(report, " 2..3(300)");

  const size_t recordsBefore = GetLineAllocStats().LiveRecords;
  StartReadAhead({path}, 4);
  // The same size and time on disk count as the same file: bytes changed behind that show that
  // the load took what the helper read.
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  DetachedLines none;
  EXPECT_FALSE(TakeReadAhead(Folder.Write("other.txt", ""), 4, none)); // waits for the helper
  std::string same = ScratchFolder::Read(path);
  same[1] = 'O';
  Folder.Write("a.txt", same);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  ASSERT_TRUE(Load(path));
  EXPECT_EQ(TextsOf(File), expected);
  EXPECT_EQ(Session.LongLineReport, report);
  EXPECT_EQ(File.LineCount, expected.size());
  EXPECT_EQ(File.Modified, 0);
  EXPECT_TRUE(File.CrLfEnds); // saved again with the CR LF line ends it was read with
  for (LineRec* line = FirstLine(File); line; line = line->Next)
    ExpectWellFormed(line);
  // Made on the helper thread, the lines now count and are freed as this thread's own.
  EXPECT_EQ(GetLineAllocStats().LiveRecords, recordsBefore);
  FreeAllLines(File);
  InitFileRec(File);
  EXPECT_EQ(GetLineAllocStats().LiveRecords, recordsBefore - expected.size() + 1);
}

// Lines that would differ from a fresh read are let go and the file is read again.
TEST_F(ReadAheadTest, StaleLinesAreReadAgain) {
  struct Case {
    const char* Name;
    int TabWidthAhead; // the tab width the helper read with; the load uses 4
    bool ChangedAfter; // the file changed on disk after the helper read it
  };
  for (const Case& c : {Case{"other tab width", 8, false}, Case{"changed on disk", 4, true}}) {
    Session.TabWidth = 4;
    const std::string path = Folder.Write("b.txt", "\tfirst\r\n");
    StartReadAhead({path}, c.TabWidthAhead);
    DetachedLines none;
    if (c.ChangedAfter) {
      EXPECT_FALSE(TakeReadAhead(Folder.Write("other.txt", ""), 4, none)); // waits for the helper
      Folder.Write("b.txt", "\tsecond one\r\n");
    }
    ASSERT_TRUE(Load(path)) << c.Name;
    EXPECT_EQ(TextsOf(File), (Texts{c.ChangedAfter ? "    second one" : "    first"})) << c.Name;
  }
}

// A file the helper could not read is left to the load, which says why as it always does.
TEST_F(ReadAheadTest, AFileThatCannotBeReadIsReportedByTheLoad) {
  const std::string path = (Folder.Path / "missing.txt").string();
  StartReadAhead({path}, 4);
  EXPECT_FALSE(Load(path));
  EXPECT_NE(Printed.str().find("missing.txt"), std::string::npos) << Printed.str();
}

// A file too big to load is refused by the load, whether the lines are too many or one line
// would wrap into too many: the helper holds no part of it.
TEST_F(ReadAheadTest, AFileTooBigIsRefusedAsByAPlainLoad) {
  std::string manyLines;
  for (int i = 0; i <= 65535; ++i)
    manyLines += "x\n";
  for (const std::string& bytes : {manyLines, std::string(65536 * 255, 'y')}) {
    const std::string path = Folder.Write("big.txt", bytes);
    StartReadAhead({path}, 4);
    EXPECT_FALSE(Load(path)) << bytes.size();
    EXPECT_NE(Printed.str().find("more than 65,535 lines"), std::string::npos) << bytes.size();
    Printed.str("");
  }
}

// Each file is taken once; what nobody took is freed when the reading ahead is dropped.
TEST_F(ReadAheadTest, LinesAreTakenOnceAndTheRestFreed) {
  const size_t recordsBefore = GetLineAllocStats().LiveRecords;
  const std::string first = Folder.Write("c.txt", "1\r\n2\r\n");
  const std::string second = Folder.Write("d.txt", "3\r\n4\r\n5\r\n");
  StartReadAhead({first, second}, 4);
  DetachedLines lines;
  ASSERT_TRUE(TakeReadAhead(first, 4, lines));
  EXPECT_EQ(lines.Count, 2);
  FreeDetached(lines);
  EXPECT_FALSE(TakeReadAhead(first, 4, lines));
  DropReadAhead();
  EXPECT_FALSE(TakeReadAhead(second, 4, lines));
  EXPECT_EQ(GetLineAllocStats().LiveRecords, recordsBefore);
}

} // namespace
