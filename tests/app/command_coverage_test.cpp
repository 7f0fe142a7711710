// Every code of the command table, run through batch mode's start-up: a command that is built
// does something a user can see, and one that is not built yet says so.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "commands/command_families.h"
#include "commands/command_table.h"
#include "support/scratch_folder.h"

namespace {

// The codes of commands not built yet. A code leaves this list when its command lands.
const std::set<std::string_view> kNotBuiltYet = {};

// Built commands whose effect only the windowed editor's screen or a panel (--show) shows.
const std::set<std::string_view> kScreenOnly = {
    "aO", "PC", "PH", "CH", "cT", "XL", "YL", "ZS", "cR", "cD", "FI",
    "JC", "JD", "JR", "JU", "CP", "CU", "cU", "RU", "RO", "RS", "RC",
    "RD", "RQ", "cW", "OX", "OT", "OB", "OE", "OC", "OD", "HH", "HW"};

// Steps before the code for the commands whose effect needs a situation to be seen.
const std::map<std::string_view, std::vector<std::string>> kSituations = {
    {"AL", {"--keys", "##AU"}},
    {"CG", {"--keys", "##DC##DC"}},
    {"cY", {"--keys", "##CY"}},
    {"fK", {"--keys", "##CY"}},
    {"AW", {"--keys", "##AT"}},
    {"YT", {"--keys", "##AT"}},
    {"XT", {"--keys", "##AT##YT"}},
    {"FB", {"--keys", "x"}},
    {"iE", {"--answer", "text:Ann", "--keys", "##iA"}},
    {"iD", {"--answer", "text:Ann", "--keys", "##iA"}},
    {"cM", {"--keys", "##cI"}},
    {"PD", {"--window", "80x3"}},
    {"PU", {"--window", "80x3", "--keys", "##PD"}},
    {"tD", {"--window", "80x3", "--keys", "##KU"}},
    {"AM", {"--answer", "form:cmdRecord", "--keys", "##cG"}},
    {"OA", {"--answer", "no", "--keys", "##cW", "--form", "pnlColour:ColorGrid1@rightclick=4"}}};

// Templates that type their slot's number, so that every template key shows what it plays.
constexpr const char* kTemplates =
    "############1############2############3############4############5############6############7###"
    "#########8############9####"
    "########10############11############12############13############14############15############"
    "16############17############18####";
// A session on a file of a few lines with the cursor inside a shown block.
constexpr const char* kSetUpKeys = "##DA##DA##RA##RA##CB##DA##RA##RA##CK##UA";

class CommandCoverage : public testing::Test {
protected:
  // What a user of batch mode sees of a session: its output, the file and the options file.
  std::string Session(const std::string& code, const std::vector<std::string>& situation = {}) {
    ScratchFolder scratch;
    const std::string file = scratch.Write(
        "a.txt", "First Line\r\n  Second line\r\nThird (X) LINE\r\nfourth line\r\nfifth\r\n");
    scratch.Write("def.sct", kTemplates);
    scratch.CopyLookupTables();
    std::vector<std::string> args = {
        "--home", scratch.Path.string(), "--save-options", file, "--keys", kSetUpKeys};
    args.insert(args.end(), situation.begin(), situation.end());
    if (!code.empty()) args.insert(args.end(), {"--keys", "##" + code});
    args.insert(args.end(), {"--state", "--dump"});
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunBatch(args, (scratch.Path / "quorvane").string(), out, err);
    return std::to_string(status) + "\n" + out.str() + err.str() + Bytes(file) +
           Bytes((scratch.Path / "paramsl.ssu").string());
  }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(CommandCoverage, EveryBuiltCommandDoesSomethingTheUserSees) {
  for (const CommandEntry& entry : kCommandTable) {
    if (DoesNothing(entry) || kNotBuiltYet.count(entry.Code)) continue;
    EXPECT_TRUE(HandlerOf(entry)) << entry.Code << " has no command";
    if (kScreenOnly.count(entry.Code)) continue;
    const auto situation = kSituations.find(entry.Code);
    const std::vector<std::string> steps =
        situation == kSituations.end() ? std::vector<std::string>{} : situation->second;
    EXPECT_NE(Session(std::string(entry.Code), steps), Session("", steps))
        << entry.Code << " changed nothing";
  }
}

TEST_F(CommandCoverage, ACommandNotBuiltYetSaysSo) {
  for (std::string_view code : kNotBuiltYet) {
    const std::string seen = Session(std::string(code));
    EXPECT_NE(seen.find("message: " + std::string(kNotAvailableText) + "\n"), std::string::npos)
        << code;
  }
}

} // namespace
