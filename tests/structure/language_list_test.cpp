// The shared language records: keys, loading with fallback, reference counts and index shifts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/session_options.h"
#include "structure/language_files.h"
#include "structure/language_list.h"

namespace {

namespace fs = std::filesystem;

// Follows a file name to its shared language record: the name gives a key, the key selects
// definition and template files in the program folder, and the default files step in where those
// are missing. Windows hold an index into one global list, where -1 stands for no record, and
// records count their users. Releasing the last user removes the record, which moves later ones
// down, so the other windows' indexes have to be passed along. The fixture gives each test its own
// folder and an empty list, which makes the first index 0.
struct KeyCase {
  const char* FileName;
  const char* Key;
};

// The key is the extension cut to three characters, with its case kept. A dot in a folder name, at
// the start of the file name or at its very end makes no extension. Makefile names without an
// extension give "mak" in either case, but "Makefile.Am" goes by its extension.
const KeyCase kKeyCases[] = {
    {"README", "nil"},        {"page.html", "htm"},    {"A.HTM", "HTM"},
    {"/home/u/src/x.c", "c"}, {"/a.b/file", "nil"},    {"/etc/.bashrc", "nil"},
    {"archive.tar.gz", "gz"}, {"trailing.", "nil"},    {"", "nil"},
    {"Makefile", "mak"},      {"src/makefile", "mak"}, {"GNUmakefile", "mak"},
    {"rules.mk", "mk"},       {"tools.yaml", "yam"},   {"/w/Makefile.Am", "Am"},
};

TEST(LanguageKey, FromTheFileName) {
  for (const KeyCase& c : kKeyCases)
    EXPECT_EQ(LanguageKeyOf(c.FileName), c.Key) << c.FileName;
}

class LanguageListTest : public testing::Test {
protected:
  void SetUp() override {
    Session = SessionOptions{};
    // The folder carries the name of the running test, so tests do not find each other's files.
    folder =
        fs::path(testing::TempDir()) /
        ("qv_lang_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    Session.ProgramFolder = folder.string() + "/";
    LanguageDefList().clear();
  }
  void TearDown() override {
    LanguageDefList().clear();
    fs::remove_all(folder);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path folder;
};

const char* kDefaultDefinition = "/b/e/c0/q\"/t####;   00/c0####Default####d########";
const char* kHtmlDefinition = "/b/e/c0/q\"/t####<!- - -->0/c0####HTML####h########";

TEST_F(LanguageListTest, OwnFilesMakeARegisteredType) {
  Write("def.slf", kDefaultDefinition);
  Write("htm.slf", kHtmlDefinition);
  Write("htm.sct", "####Tag####Insert a tag####<p>####");
  int index = -1;
  EXPECT_TRUE(AssignLanguage(index, "/w/page.html"));
  ASSERT_EQ(index, 0);
  const LanguageDef& def = *LanguageAt(0);
  EXPECT_EQ(def.Registered, 1);
  EXPECT_EQ(def.LanguageName, "HTML");
  EXPECT_EQ(def.CommentEnd, "-->");
  EXPECT_EQ(def.Templates[0].Body, "<p>");
  EXPECT_EQ(def.ButtonCaption[0], "Tag"); // slot 10 is missing from the file
}

TEST_F(LanguageListTest, MissingFilesFallBackToTheDefaults) {
  Write("def.slf", kDefaultDefinition);
  // The default template file brings its own separator, and the record takes it over with the
  // templates.
  Write("def.sct", "!!!!One!!!!first!!!!1!!!!");
  int index = -1;
  AssignLanguage(index, "notes.txt");
  const LanguageDef& def = *LanguageAt(index);
  // The record keeps the key of the file it was made for even though its contents are the
  // defaults; Registered is what tells the two apart.
  EXPECT_EQ(def.Key, "txt");
  EXPECT_EQ(def.Registered, 0);
  EXPECT_EQ(def.LanguageName, "Default");
  EXPECT_EQ(def.Separator, "!!!!");
  EXPECT_EQ(def.Templates[0].Label, "One");
}

TEST_F(LanguageListTest, MissingDefaultsGiveEmptyFields) {
  int index = -1;
  AssignLanguage(index, "x.pl");
  const LanguageDef& def = *LanguageAt(index);
  EXPECT_EQ(def.Registered, 0);
  EXPECT_EQ(def.LanguageName, "");
  EXPECT_EQ(def.Separator, "####");
  for (const CodingTemplate& t : def.Templates)
    EXPECT_EQ(t.Body, "");
}

TEST_F(LanguageListTest, KeysDifferingInCaseReadTheSameFiles) {
  Write("htm.slf", kHtmlDefinition);
  int upper = -1, lower = -1;
  AssignLanguage(upper, "A.HTM");
  AssignLanguage(lower, "b.htm");
  // Keys are compared with their case, so "HTM" and "htm" get separate records, but the search for
  // htm.slf ignores case and serves both.
  EXPECT_NE(upper, lower);
  EXPECT_EQ(LanguageAt(upper)->LanguageName, "HTML");
  EXPECT_EQ(LanguageAt(upper)->Registered, 1);
  EXPECT_EQ(LanguageAt(lower)->LanguageName, "HTML");
}

TEST_F(LanguageListTest, WindowsOfOneTypeShareARecord) {
  int a = -1, b = -1;
  EXPECT_TRUE(AssignLanguage(a, "a.c"));
  // The result tells whether a new record was made. Here the second window finds the first one's
  // and raises its count to 2.
  EXPECT_FALSE(AssignLanguage(b, "b.c"));
  EXPECT_EQ(a, b);
  EXPECT_EQ(LanguageAt(a)->UseCount, 2);
  // Activating a window again does not count it again.
  EXPECT_FALSE(AssignLanguage(a, "a.c"));
  EXPECT_EQ(LanguageAt(a)->UseCount, 2);
  // The count goes from 2 to 1, so the record stays and the other window's index does not move;
  // the released index becomes -1.
  ReleaseLanguage(a, {&b});
  EXPECT_EQ(a, -1);
  EXPECT_EQ(LanguageDefList().size(), 1u);
  EXPECT_EQ(LanguageAt(b)->UseCount, 1);
}

TEST_F(LanguageListTest, FreeingARecordShiftsTheLaterIndexes) {
  int c = -1, py = -1, sh = -1;
  AssignLanguage(c, "a.c");
  AssignLanguage(py, "b.py");
  AssignLanguage(sh, "c.sh");
  // The indexes are 0, 1 and 2 before the call. Removing record 0 lowers the two passed by address
  // to 1 - 1 = 0 and 2 - 1 = 1.
  ReleaseLanguage(c, {&py, &sh});
  EXPECT_EQ(py, 0);
  EXPECT_EQ(sh, 1);
  EXPECT_EQ(LanguageAt(py)->Key, "py");
  EXPECT_EQ(LanguageAt(sh)->Key, "sh");
  int none = -1;
  ReleaseLanguage(none, {&py, &sh});
  EXPECT_EQ(py, 0);
}

TEST_F(LanguageListTest, SavedFilesReadBack) {
  Write("htm.slf", kHtmlDefinition);
  int index = -1;
  AssignLanguage(index, "p.HTM");
  LanguageDef& def = *LanguageAt(index);
  def.LanguageName = "Web page";
  def.Templates[3].Body = "<br>";
  Session.LastMessageIndex = -1;
  ASSERT_TRUE(WriteDefinitionFile(def));
  EXPECT_EQ(Session.LastMessageIndex, 27);
  ASSERT_TRUE(WriteTemplateFile(def));
  // The existing file is replaced under its own name, not beside it.
  EXPECT_FALSE(fs::exists(folder / "HTM.slf"));
  // Loading replaces the changed fields in memory with what the files hold, so the checks below
  // test what was written.
  LoadLanguage(def);
  EXPECT_EQ(def.LanguageName, "Web page");
  EXPECT_EQ(def.Templates[3].Body, "<br>");
  EXPECT_EQ(def.CommentStart, "<!-");
  EXPECT_EQ(def.CommentEnd, "-->");
  EXPECT_EQ(Read("htm.slf"), FormatDefinitionFile(def));
}

} // namespace
