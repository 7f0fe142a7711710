// Reading the batch-mode command line and finding the program folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/batch_options.h"
#include "app/program_folder.h"
#include "support/scratch_folder.h"

namespace {

using Kind = BatchStep::Kind;

// The bare "--" ends the options, so "--odd-name" after it counts as a file although it starts
// with dashes. Files are collected in their own list wherever they stand among the options.
TEST(BatchOptions, KeepsFilesApartAndStepsInOrder) {
  std::string error;
  const auto options = ParseBatchOptions(
      {"a.txt", "--state", "--answer", "text:x y", "b.txt", "--window", "40x10", "--keys", "ab##EN",
       "--dump", "--save-as", "out.txt", "--save-html", "o.htm", "--", "--odd-name"},
      error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->Files, (std::vector<std::string>{"a.txt", "b.txt", "--odd-name"}));
  // This has to be an ASSERT, because the loop below indexes seven steps and would read past a
  // shorter vector.
  ASSERT_EQ(options->Steps.size(), 7u);
  const Kind kinds[] = {Kind::State, Kind::Answer, Kind::Window,  Kind::Keys,
                        Kind::Dump,  Kind::SaveAs, Kind::SaveHtml};
  for (size_t i = 0; i < 7; ++i)
    EXPECT_EQ(options->Steps[i].What, kinds[i]) << i;
  EXPECT_EQ(options->Steps[1].Value, "text:x y");
  EXPECT_EQ(options->Steps[2].Cols, 40);
  EXPECT_EQ(options->Steps[2].Rows, 10);
  EXPECT_EQ(options->Steps[3].Value, "ab##EN");
  EXPECT_EQ(options->Steps[6].Value, "o.htm");
}

// --keys-file gives the same kind of step as --keys, with the file's content as its value; the CR
// LF inside must survive. --home sets a field and adds no step, so the count stays at one.
TEST(BatchOptions, ReadsTheKeysFileWhole) {
  const ScratchFolder scratch;
  const std::string name = scratch.Write("keys.txt", "one\r\n##EN");
  std::string error;
  const auto options = ParseBatchOptions({"--keys-file", name, "--home", "/tmp/h"}, error);
  ASSERT_TRUE(options) << error;
  ASSERT_EQ(options->Steps.size(), 1u);
  EXPECT_EQ(options->Steps[0].What, Kind::Keys);
  EXPECT_EQ(options->Steps[0].Value, "one\r\n##EN");
  EXPECT_EQ(options->Home, "/tmp/h");
}

// Error is only a fragment of the expected message, so the wording around it may change without
// breaking a case.
struct BadCase {
  std::vector<std::string> Args;
  const char* Error;
};

class BadUsage : public testing::TestWithParam<BadCase> {};

TEST_P(BadUsage, IsRefusedWithItsReason) {
  std::string error;
  EXPECT_FALSE(ParseBatchOptions(GetParam().Args, error));
  EXPECT_NE(error.find(GetParam().Error), std::string::npos) << error;
}

// The --window cases cover a missing separator, a missing number, zero, trailing text and a
// negative number. "YES" is refused because the answers are matched with regard to case.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadUsage,
    testing::Values(BadCase{{"--frobnicate"}, "unknown option --frobnicate"},
                    BadCase{{"a.txt", "--keys"}, "--keys needs a value"},
                    BadCase{{"--window", "80"}, "--window wants COLSxROWS"},
                    BadCase{{"--window", "80x"}, "--window wants COLSxROWS"},
                    BadCase{{"--window", "0x25"}, "--window wants COLSxROWS"},
                    BadCase{{"--window", "80x25x"}, "--window wants COLSxROWS"},
                    BadCase{{"--window", "-5x25"}, "--window wants COLSxROWS"},
                    BadCase{{"--answer", "maybe"}, "--answer wants"},
                    BadCase{{"--answer", "YES"}, "--answer wants"},
                    BadCase{{"--keys-file", "/nonexistent/keys"}, "cannot read the keys file"},
                    BadCase{{"--save-as", ""}, "--save-as needs a file name"},
                    BadCase{{"--home", ""}, "--home needs a folder"}));

// The result is a file path, the chosen folder plus "quorvane", not the folder alone.
TEST(ProgramFolder, HomeOptionThenEnvironmentThenExecutable) {
  EXPECT_EQ(ProgramPathFor("/opt/qv", "/env/qv", "/usr/bin/quorvane"), "/opt/qv/quorvane");
  // A trailing slash must not be doubled in the result.
  EXPECT_EQ(ProgramPathFor("/opt/qv/", nullptr, "/usr/bin/quorvane"), "/opt/qv/quorvane");
  EXPECT_EQ(ProgramPathFor("", "/env/QV", "/usr/bin/quorvane"), "/env/QV/quorvane");
  // An empty environment value counts as unset, so the executable's own path comes back.
  EXPECT_EQ(ProgramPathFor("", "", "/usr/bin/quorvane"), "/usr/bin/quorvane");
  EXPECT_EQ(ProgramPathFor("/", nullptr, "x"), "/quorvane");
  // A relative folder is resolved against the current directory, which keeps the result valid if
  // that directory changes later.
  const std::string relative = ProgramPathFor("Data", nullptr, "x");
  EXPECT_EQ(relative, (std::filesystem::current_path() / "Data" / "quorvane").string());
}

TEST(ProgramFolder, AnInstalledProgramFindsTheDataFolderOfItsInstallation) {
  ScratchFolder scratch;
  std::filesystem::create_directories(scratch.Path / "bin");
  std::filesystem::create_directories(scratch.Path / "share/quorvane");
  const std::string program = scratch.Write("bin/quorvane", "");
  // Without data files beside it or in the installation, the program's own folder stays.
  EXPECT_EQ(ProgramPathFor("", nullptr, program), program);
  scratch.Write("share/quorvane/def.slf", "");
  EXPECT_EQ(ProgramPathFor("", nullptr, program),
            (scratch.Path / "share/quorvane/quorvane").string());
  // A build keeps its data files beside the program, and those win.
  scratch.Write("bin/def.slf", "");
  EXPECT_EQ(ProgramPathFor("", nullptr, program), program);
  // The environment value wins even over data files beside the program, and its folder need not
  // exist.
  EXPECT_EQ(ProgramPathFor("", "/env/qv", program), "/env/qv/quorvane");
}

} // namespace
