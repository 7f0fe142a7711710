// UTF-8 and code page 437 files: how loading classifies the bytes, what the text holds inside,
// and that saving gives the bytes back.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "core/read_ahead.h"
#include "core/text_file.h"
#include "core_test_util.h"
#include "platform/headless_dialogs.h"
#include "support/scratch_folder.h"

namespace {

using Texts = std::vector<std::string>;

class FileEncoding : public CoreTest {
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
    InitFileRec(File);
    File.FileName = path;
    File.RightMapColumn = 0;
    return ReadFile(File, path);
  }
  std::string SavedBytes() {
    const std::string out = (Folder.Path / "saved.txt").string();
    EXPECT_TRUE(WriteFile(File, out, false, false, false, false));
    return ScratchFolder::Read(out);
  }

  ScratchFolder Folder;
  std::ostringstream Printed;
  HeadlessDialogs Boxes{Printed};
};

std::string Foreign(const std::string& path, int line) {
  return "message: " + path + " holds characters that code page 437 lacks, the first on line " +
         std::to_string(line) + ": it is read and saved as 437 bytes.\n";
}

struct Case {
  const char* What;
  std::string Bytes;
  TextEncoding Encoding;
  Texts Inside;    // the 437 bytes of each line
  int ForeignLine; // the line the user is told of, 0 for none
};

const Case kCases[] = {
    {"ascii", "int a;\r\n  b = 1;\r\n", TextEncoding::Utf8, {"int a;", "  b = 1;"}, 0},
    {"accents",
     "caf\xC3\xA9 \xC3\x9C"
     "ber\n",
     TextEncoding::Utf8,
     {"caf\x82 \x9A"
      "ber"},
     0},
    {"tree characters",
     "a\n\xE2\x94\x9C\xE2\x94\x80\xE2\x94\x80"
     "b\n\xE2\x94\x82\n\xE2\x94\x94\xE2\x94\x80"
     "c "
     "\xE2\x94\x90\n",
     TextEncoding::Utf8,
     {"a",
      "\xC3\xC4\xC4"
      "b",
      "\xB3",
      "\xC0\xC4"
      "c \xBF"},
     0},
    {"byte order mark", "\xEF\xBB\xBFna\xC3\xAFve\r\n", TextEncoding::Utf8, {"na\x8Bve"}, 0},
    {"NUL bytes",
     std::string("a\0b\n\0\n", 6),
     TextEncoding::Utf8,
     {std::string("a\0b", 3), std::string(1, '\0')},
     0},
    {"euro sign", "ok\n5 \xE2\x82\xAC\n", TextEncoding::Cp437, {"ok", "5 \xE2\x82\xAC"}, 2},
    // Line 1 was read as UTF-8 before line 3 showed otherwise: it is read again as bytes.
    {"CJK after accents",
     "\xC3\xA9t\xC3\xA9\nx\n\xE4\xB8\xAD\n",
     TextEncoding::Cp437,
     {"\xC3\xA9t\xC3\xA9", "x", "\xE4\xB8\xAD"},
     3},
    {"outside the basic plane", "\xF0\x9F\x98\x80\n", TextEncoding::Cp437, {"\xF0\x9F\x98\x80"}, 1},
    // A character 437 lacks, then bytes that are no UTF-8: not a UTF-8 file, nothing said.
    {"foreign then broken",
     "\xC3\xA9\n\xE2\x82\xAC\n\xFF\n",
     TextEncoding::Cp437,
     {"\xC3\xA9", "\xE2\x82\xAC", "\xFF"},
     0},
    {"437 bytes", "\x82t\x82\n\xB3 x\n", TextEncoding::Cp437, {"\x82t\x82", "\xB3 x"}, 0},
    {"truncated sequence", "ab\xC3\nc\n", TextEncoding::Cp437, {"ab\xC3", "c"}, 0},
    {"overlong slash", "a\xC0\xAF\n", TextEncoding::Cp437, {"a\xC0\xAF"}, 0},
    {"overlong three bytes", "a\xE0\x80\xAF\n", TextEncoding::Cp437, {"a\xE0\x80\xAF"}, 0},
    {"surrogate", "\xED\xA0\x80z\n", TextEncoding::Cp437, {"\xED\xA0\x80z"}, 0},
    {"beyond the last character",
     "\xF4\x90\x80\x80\n",
     TextEncoding::Cp437,
     {"\xF4\x90\x80\x80"},
     0},
    {"valid up to the last byte",
     "\xC3\xA9\r\nend\xE2\x94",
     TextEncoding::Cp437,
     {"\xC3\xA9", "end\xE2\x94"},
     0},
    {"byte order mark before bad bytes",
     "\xEF\xBB\xBFx\xFE\n",
     TextEncoding::Cp437,
     {"\xEF\xBB\xBFx\xFE"},
     0},
};

// Each file loads as its rules say, by the plain read and by the read ahead, and an unedited save
// gives back the same bytes.
TEST_F(FileEncoding, LoadingClassifiesAndSavingGivesTheBytesBack) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.What);
    const std::string path = Folder.Write("f.txt", c.Bytes);
    for (const bool ahead : {false, true}) {
      Printed.str("");
      if (ahead) StartReadAhead({path}, Session.TabWidth);
      ASSERT_TRUE(Load(path));
      EXPECT_EQ(File.Encoding, c.Encoding);
      EXPECT_EQ(TextsOf(File), c.Inside);
      EXPECT_EQ(Printed.str(), c.ForeignLine ? Foreign(path, c.ForeignLine) : "");
      const bool endsWithLineEnd = c.Bytes.back() == '\n';
      if (endsWithLineEnd) {
        EXPECT_EQ(SavedBytes(), c.Bytes);
      }
    }
  }
}

TEST_F(FileEncoding, LoneByteOrderMarkIsAnEmptyUtf8File) {
  ASSERT_TRUE(Load(Folder.Write("bom.txt", "\xEF\xBB\xBF")));
  EXPECT_EQ(File.Encoding, TextEncoding::Utf8);
  EXPECT_TRUE(File.ByteOrderMark);
  EXPECT_EQ(TextsOf(File), (Texts{""}));
  EXPECT_EQ(SavedBytes(), "\xEF\xBB\xBF\n");
}

// Lengths count characters: 255 accented letters are one line, the 256th wraps.
TEST_F(FileEncoding, LineLimitCountsCharacters) {
  std::string e255;
  for (int i = 0; i < 255; ++i)
    e255 += "\xC3\xA9";
  ASSERT_TRUE(Load(Folder.Write("long.txt", e255 + "\n" + e255 + "\xC3\xA9\n")));
  EXPECT_EQ(TextsOf(File), (Texts{std::string(255, '\x82'), std::string(255, '\x82'), "\x82"}));
  EXPECT_EQ(Session.LongLineReport, " 2..3(256)");
  Session.TabWidth = 4;
  ASSERT_TRUE(Load(Folder.Write("tab.txt", "\xC3\xA9\tx\n")));
  EXPECT_EQ(TextsOf(File), (Texts{"\x82   x"}));
}

// A new file is UTF-8; what it saves, tree drawing included, loads back exactly and treed.
TEST_F(FileEncoding, NewFileSavesUtf8AndLoadsBackTreed) {
  InitFileRec(File);
  EXPECT_EQ(File.Encoding, TextEncoding::Utf8);
  const Texts lines = {"if (caf\x82)", "\xC3\xC4\xC4x;", "\xB3", "\xC0\xC4\xC4y; \xBF"};
  FillFile(File, lines);
  const std::string saved = SavedBytes();
  EXPECT_EQ(saved, "if (caf\xC3\xA9)\n\xE2\x94\x9C\xE2\x94\x80\xE2\x94\x80x;\n\xE2\x94\x82\n"
                   "\xE2\x94\x94\xE2\x94\x80\xE2\x94\x80y; \xE2\x94\x90\n");
  ASSERT_TRUE(Load(Folder.Write("back.txt", saved)));
  EXPECT_EQ(TextsOf(File), lines);
  EXPECT_EQ(File.Treed, kTreedYes);
  EXPECT_EQ(File.Encoding, TextEncoding::Utf8);
}

// Every 437 byte but the line breaks and Ctrl+Z survives a UTF-8 save and load.
TEST_F(FileEncoding, EveryByteRoundTripsThroughUtf8) {
  std::string bytes;
  for (int c = 1; c < 256; ++c)
    if (c != '\r' && c != '\n' && c != 26 && c != '\t' && c != ' ')
      bytes.push_back(static_cast<char>(c));
  InitFileRec(File);
  FillFile(File, {bytes});
  const std::string saved = SavedBytes();
  ASSERT_TRUE(Load(Folder.Write("all.txt", saved)));
  EXPECT_EQ(File.Encoding, TextEncoding::Utf8);
  EXPECT_EQ(TextsOf(File), (Texts{bytes}));
}

// An inserted file is taken by its own encoding into the text of the file it joins.
TEST_F(FileEncoding, InsertedFileDecodesByItsOwnKind) {
  ASSERT_TRUE(Load(Folder.Write("host.txt", "\x82\xFF\n")));
  ASSERT_EQ(File.Encoding, TextEncoding::Cp437);
  ASSERT_TRUE(InsertFile(File, Folder.Write("in.txt", "\xC3\xA9\n"), {}));
  EXPECT_EQ(TextsOf(File), (Texts{"\x82\xFF", "\x82"}));
  EXPECT_EQ(File.Encoding, TextEncoding::Cp437);
}

} // namespace
