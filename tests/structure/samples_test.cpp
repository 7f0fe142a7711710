// The shipped language definitions tree the files of their languages as their programmers read
// them: small samples, and a corpus of real-looking files whose tree-trim outlines are pinned too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

#include "core/line_rec.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "core/text_file.h"
#include "structure/language_list.h"
#include "structure/tree_engine.h"
#include "structure/tree_text.h"
#include "structure/tree_trim.h"

namespace {

// Runs the shipped definitions over sample files and compares the results with expected files
// stored beside them. For each sample the language is found from the file name, the text is read,
// an outline is checked where asked for, and then the file is treed, compared and untreed back to
// its source. These steps work on the same lines in turn, so each has to leave them fit for the
// next. The tests after that look up languages by name alone and check the defaults.
std::string PathOf(const std::string& name) {
  return std::string(QV_TEST_DIR) + "/structure/" + name;
}

std::string ReadText(const std::string& name) {
  std::ifstream in(PathOf(name), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Takes off the one line end that CheckAgainst puts after the text it writes, so a written file
  // compares equal to the text it came from.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// QV_WRITE_EXPECTED=1 writes what the definitions give as the expected files, for review.
void CheckAgainst(const std::string& name, const std::string& got) {
  // In this mode nothing is compared and the expected files are overwritten, so a passing run says
  // nothing about the trees until the files have been looked through.
  if (std::getenv("QV_WRITE_EXPECTED") != nullptr) {
    std::ofstream(PathOf(name), std::ios::binary) << got << '\n';
    return;
  }
  EXPECT_EQ(got, ReadText(name)) << name;
}

// Trailing blanks are the padding treeing may add.
std::string WithoutTrailingBlanks(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    // On a line of blanks the search gives npos, and npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    // The last line has no line end behind it and gets none, so the text keeps its number of line
    // ends.
    if (end == std::string::npos) return out;
    out += '\n';
    start = end + 1;
  }
}

struct SampleCase {
  const char* File; // under tests/structure/
  const char* Language;
  // Goes into BlockTreeStyle before the file is treed; the markup, CSS, JSON and YAML samples use
  // 1.
  uint8_t BlockStyle;
  bool Outline; // <file>.outline holds the lines tree-trim shows at levels 1 and 2
};

const SampleCase kSamples[] = {
    {"samples/page.htm", "HTML", 1, false},
    {"samples/menu.js", "JavaScript", 0, false},
    {"samples/order.vbs", "VBScript", 0, false},
    {"samples/report.pl", "Perl", 0, false},
    {"samples/list.c", "C", 0, false},
    {"samples/list.h", "C/C++ header", 0, false},
    {"samples/shape.cpp", "C++", 0, false},
    {"samples/Queue.java", "Java", 0, false},
    {"samples/stats.py", "Python", 0, false},
    {"samples/backup.sh", "Shell script", 0, false},
    {"samples/sort.pas", "Pascal", 0, false},
    {"samples/schema.sql", "SQL", 0, false},
    {"corpus/ringbuf.c", "C", 0, true},
    {"corpus/ringbuf.h", "C/C++ header", 0, true},
    {"corpus/inventory.hpp", "C++", 0, true},
    {"corpus/inventory.cc", "C++", 0, true},
    {"corpus/matrix.hh", "C++", 0, true},
    {"corpus/matrix.cxx", "C++", 0, true},
    {"corpus/LruCache.java", "Java", 0, true},
    {"corpus/tasks.js", "JavaScript", 0, true},
    {"corpus/router.ts", "TypeScript", 0, true},
    {"corpus/ratelimit.go", "Go", 0, true},
    {"corpus/config.rs", "Rust", 0, true},
    {"corpus/ledger.pas", "Pascal", 0, true},
    {"corpus/deploy.sh", "Shell script", 0, true},
    {"corpus/Inventory.pm", "Perl", 0, true},
    {"corpus/stockreport.pl", "Perl", 0, true},
    {"corpus/scheduler.py", "Python", 0, true},
    {"corpus/billing.sql", "SQL", 0, true},
    {"corpus/mailer.rb", "Ruby", 0, true},
    {"corpus/inventory.lua", "Lua", 0, true},
    {"corpus/theme.css", "CSS", 1, true},
    {"corpus/package.json", "JSON", 1, true},
    {"corpus/pipeline.yml", "YAML", 1, true},
    {"corpus/Makefile", "Makefile", 0, true},
    {"corpus/catalog.xml", "XML", 1, true},
    {"corpus/orders.vbs", "VBScript", 0, true},
    {"corpus/shop.htm", "HTML", 1, true},
};

class SampleTest : public testing::TestWithParam<SampleCase> {
protected:
  void SetUp() override {
    Session = SessionOptions{};
    Session.ProgramFolder = std::string(QV_DATA_DIR) + "/";
    LanguageDefList().clear();
  }
  void TearDown() override {
    // A test that stops at its first assertion has not read a file yet, and then there are no
    // lines to free.
    if (file.TopLine != nullptr) FreeAllLines(file);
    LanguageDefList().clear();
  }
  // The lines tree-trim shows, spacers hidden, at each level up to the deepest asked for.
  std::string Outline(int deepest) {
    // The levels are worked out on a treed file, so the tree is drawn first. It is taken off again
    // below and the trim level goes back to 0, because the caller goes on to tree the same lines
    // and compare them with the source.
    TreeFile(file, languageIndex, {}, 's');
    std::string out;
    for (int level = 1; level <= deepest; ++level) {
      file.TrimLevel = static_cast<uint8_t>(level);
      out += "== level " + std::to_string(level) + "\n";
      for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
        if (LineShownInTrim(file, line, false)) out += ToUtf8(TextOf(line)) + "\n";
    }
    TreeFile(file, languageIndex, {}, 'X');
    file.TrimLevel = 0;
    // Drops the final line end, which CheckAgainst adds itself. At least one level has to be asked
    // for, as out would be empty here otherwise.
    out.pop_back();
    return out;
  }
  FileRec file;
  int languageIndex = -1;
};

TEST_P(SampleTest, TreesAsExpectedAndUntreesBack) {
  const SampleCase& c = GetParam();
  // The list was cleared in SetUp, so the language has to be loaded anew, and that is what a true
  // result means.
  ASSERT_TRUE(AssignLanguage(languageIndex, c.File));
  const LanguageDef& def = *LanguageAt(languageIndex);
  EXPECT_EQ(def.Registered, 1);
  EXPECT_EQ(def.LanguageName, c.Language);
  InitFileRec(file);
  file.FileName = PathOf(c.File);
  ASSERT_TRUE(ReadFile(file, file.FileName));
  // Taken before the first treeing, as this is the text that untreeing has to give back.
  const std::string source = FileText(file);
  if (c.Outline) CheckAgainst(std::string(c.File) + ".outline", Outline(2));
  BlockTreeStyle = c.BlockStyle;
  TreeFile(file, languageIndex, "Terminal", 't');
  CheckAgainst(std::string(c.File) + ".treed", FileText(file));
  TreeFile(file, languageIndex, "Terminal", 'u');
  // Blanks are removed from the untreed text but not from the source, so a sample file must not
  // have blanks at the end of its lines.
  EXPECT_EQ(WithoutTrailingBlanks(FileText(file)), source);
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleTest, testing::ValuesIn(kSamples), [](const auto& info) {
  std::string name = info.param.File;
  // Test names may hold only letters, digits and underscores: "corpus/ringbuf.c" becomes
  // "corpus_ringbuf_c".
  for (char& ch : name)
    if (ch == '.' || ch == '/') ch = '_';
  return name;
});

// The extensions a language's files go by besides the ones of the corpus.
TEST(ShippedDefinitions, OtherExtensionsFindTheirLanguage) {
  Session = SessionOptions{};
  Session.ProgramFolder = std::string(QV_DATA_DIR) + "/";
  const std::pair<const char*, const char*> kNames[] = {
      {"build/GNUmakefile", "Makefile"}, {"rules.mk", "Makefile"}, {"site.yaml", "YAML"},
      {"tool.tsx", "TypeScript"},        {"x.cpp", "C++"},         {"legacy.js", "JavaScript"},
  };
  for (const auto& [name, language] : kNames) {
    // With the list emptied and a new index of -1, each name is looked up from the files and
    // cannot share the record of the name before it.
    LanguageDefList().clear();
    int index = -1;
    AssignLanguage(index, name);
    EXPECT_EQ(LanguageAt(index)->Registered, 1) << name;
    EXPECT_EQ(LanguageAt(index)->LanguageName, language) << name;
  }
  LanguageDefList().clear();
}

TEST(ShippedDefaults, DefaultFilesHoldEveryTemplateSlot) {
  Session = SessionOptions{};
  Session.ProgramFolder = std::string(QV_DATA_DIR) + "/";
  LanguageDefList().clear();
  int index = -1;
  // An extension without a definition of its own, so that the default files are loaded.
  AssignLanguage(index, "notes.zzq");
  const LanguageDef& def = *LanguageAt(index);
  EXPECT_EQ(def.Registered, 0);
  EXPECT_EQ(def.LanguageName, "Default");
  EXPECT_EQ(def.CommentStart, ";");
  EXPECT_EQ(def.Templates[0].Label, "Date");
  // The slash joins the labels of slots 1 and 10. It shows that the file goes on as far as slot
  // 10, whose label adds nothing; a file that ends earlier gives the bare label.
  EXPECT_EQ(def.ButtonCaption[0], "Date/");
  LanguageDefList().clear();
}

} // namespace
