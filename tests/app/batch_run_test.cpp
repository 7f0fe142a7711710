// A batch session run in process: the exit statuses and where the output goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/batch_run.h"
#include "support/scratch_folder.h"

namespace {

// Runs batch sessions against one scratch folder per test. The folder outlives each call of Run,
// so a second session in the same test finds what the first one left there.
class BatchRun : public testing::Test {
protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    return scratch.Write(name, bytes);
  }
  // The arguments are taken by value because --home is put in front of them. Both streams are
  // emptied first, so the checks after a call see that session's output alone.
  int Run(std::vector<std::string> args) {
    scratch.CopyLookupTables();
    args.insert(args.begin(), {"--home", folder.string()});
    out.str({});
    err.str({});
    return RunBatch(args, (folder / "quorvane").string(), out, err);
  }

  // The scratch folder must be declared before the path below, which is initialised from it;
  // members are built in the order of their declaration.
  ScratchFolder scratch;
  const std::filesystem::path folder = scratch.Path;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(BatchRun, BadUsageWritesOnlyToTheErrorStream) {
  EXPECT_EQ(Run({"--nope"}), kBatchBadUsage);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("unknown option --nope"), std::string::npos);
}

// A new option has to be added to this list by hand, or the test will not notice that the help
// text leaves it out.
TEST_F(BatchRun, HelpNamesEveryOption) {
  EXPECT_EQ(Run({"--help"}), kBatchOk);
  for (const char* option : {"--home", "--window", "--keys", "--keys-file", "--answer", "--dump",
                             "--state", "--save-as", "--save-html"})
    EXPECT_NE(out.str().find(option), std::string::npos) << option;
}

TEST_F(BatchRun, DumpsTheLastFileOpenedAndSavesItUnchanged) {
  const std::string first = Write("a.txt", "first\r\n");
  // The length is given because a NUL byte would end a plain literal. It counts 5 bytes and CR LF,
  // then 6 bytes and CR LF, 15 in all.
  const std::string bytes("x\0y\xB3\xFF\r\nsecond\r\n", 15);
  const std::string second = Write("b.txt", bytes);
  const std::string copy = (folder / "copy.txt").string();
  // A named file that does not exist neither fails the session nor takes the place of b.txt as the
  // file that is dumped and saved.
  EXPECT_EQ(Run({first, second, (folder / "missing.txt").string(), "--dump", "--save-as", copy}),
            kBatchOk)
      << err.str();
  // The dump ends its lines with LF alone, which makes 13 bytes of the 15, while the saved copy
  // keeps CR LF.
  EXPECT_EQ(out.str(), std::string("x\0y\xB3\xFF\nsecond\n", 13));
  EXPECT_EQ(ScratchFolder::Read(copy), bytes);
}

TEST_F(BatchRun, StateWithoutAFileCountsNoWindows) {
  EXPECT_EQ(Run({"--state"}), kBatchOk);
  EXPECT_EQ(out.str(),
            "markers=none\nclipboard=none\nwindows=0\narrangement=Zoomed\ntabs=\ncaption=\n");
}

// A failed step does not stop the session: --state still prints, and the failure shows in the exit
// status. No file may be created on the way.
TEST_F(BatchRun, AnOptionThatNeedsAFileFailsWithoutOne) {
  EXPECT_EQ(Run({"--save-as", (folder / "x.txt").string(), "--state"}), kBatchOptionFailed);
  EXPECT_EQ(out.str(),
            "markers=none\nclipboard=none\nwindows=0\narrangement=Zoomed\ntabs=\ncaption=\n");
  EXPECT_NE(err.str().find("--save-as: no file is open"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "x.txt"));
}

// Three lines that each end in CR LF count as lines=3; the last line end does not open a fourth.
// Line, column and row count from 1.
TEST_F(BatchRun, StateReportsTheActiveWindow) {
  const std::string file = Write("s.txt", "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(Run({file, "--state"}), kBatchOk) << err.str();
  EXPECT_EQ(
      out.str(),
      "file=" + file +
          "\nline=1\ncol=1\nrow=1\ntop=1\nleft=1\nlines=3\nmodified=0\nencoding=utf-8\ntreed=0\n"
          "trim=0\ninsert=1\nblock=none\nblockhidden=1\nmarkers=none\nclipboard=none\nwindows=1\n"
          "arrangement=Zoomed\ntabs=1: s.txt\ncaption= Unreg-language or misc file  : " +
          file + "\n");
}

TEST_F(BatchRun, StateJoinsTheTabLabels) {
  const std::string a = Write("a.txt", "a\r\n");
  const std::string b = Write("b.txt", "b\r\n");
  EXPECT_EQ(Run({a, b, "--state"}), kBatchOk) << err.str();
  EXPECT_NE(out.str().find("\ntabs=1: a.txt|2: b.txt\n"), std::string::npos) << out.str();
}

TEST_F(BatchRun, AMissingOptionsFileIsNotedOnTheErrorStreamOnly) {
  EXPECT_EQ(Run({"--state"}), kBatchOk);
  EXPECT_NE(err.str().find("no options file"), std::string::npos);
  EXPECT_EQ(out.str().find("options"), std::string::npos);
}

// The order of the two sessions matters: the first writes paramsl.ssu, and the empty error stream
// of the second proves that it was found.
TEST_F(BatchRun, SaveOptionsWritesAFileThatTheNextSessionReads) {
  const std::string file = Write("r.txt", "r\r\n");
  EXPECT_EQ(Run({file, "--save-options"}), kBatchOk) << err.str();
  EXPECT_NE(out.str().find("message 61:"), std::string::npos);
  const std::string written = ScratchFolder::Read((folder / "paramsl.ssu").string());
  EXPECT_NE(written.find("\r\n" + file + "\r\n####\r\n"), std::string::npos) << written;
  EXPECT_EQ(Run({"--state"}), kBatchOk);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str().find("message"), std::string::npos) << out.str();
}

// The two names differ in one character, the digit 1 against the letter l. The installed file
// replaces an existing working file, so "old" is lost and the digit name is gone afterwards.
TEST_F(BatchRun, AnInstalledOptionsFileTakesTheWorkingName) {
  Write("params1.ssu", "h\r\nh\r\nh\r\nh\r\nh\r\nh\r\nh\r\nh\r\nNYYYYYYYYYYYYYYN##8\r\n");
  Write("paramsl.ssu", "old");
  EXPECT_EQ(Run({"--state"}), kBatchOk);
  EXPECT_FALSE(std::filesystem::exists(folder / "params1.ssu"));
  EXPECT_NE(ScratchFolder::Read((folder / "paramsl.ssu").string()).find("##8"), std::string::npos);
  // The truncated file is reported, and the session still runs.
  EXPECT_NE(out.str().find("could not be read in full"), std::string::npos) << out.str();
}

} // namespace
