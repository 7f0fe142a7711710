// The shipped language definitions tree a typical file of their language as expected.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/line_rec.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "structure/language_list.h"
#include "structure/tree_engine.h"
#include "structure/tree_text.h"

namespace {

std::string ReadSample(const std::string& name) {
  std::ifstream in(std::string(QV_TEST_DIR) + "/structure/samples/" + name, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Trailing blanks are the padding treeing may add.
std::string WithoutTrailingBlanks(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    if (end == std::string::npos) return out;
    out += '\n';
    start = end + 1;
  }
}

struct SampleCase {
  const char* File;
  const char* Language;
  uint8_t BlockStyle;
};

const SampleCase kSamples[] = {
    {"page.htm", "HTML", 1},          {"menu.js", "JavaScript", 0}, {"order.vbs", "VBScript", 0},
    {"report.pl", "Perl", 0},         {"list.c", "C", 0},           {"list.h", "C/C++ header", 0},
    {"shape.cpp", "C++", 0},          {"Queue.java", "Java", 0},    {"stats.py", "Python", 0},
    {"backup.sh", "Shell script", 0}, {"sort.pas", "Pascal", 0},    {"schema.sql", "SQL", 0},
};

class SampleTest : public testing::TestWithParam<SampleCase> {
protected:
  void SetUp() override {
    Session = SessionOptions{};
    Session.ProgramFolder = std::string(QV_DATA_DIR) + "/";
    LanguageDefList().clear();
  }
  void TearDown() override {
    if (file.TopLine != nullptr) FreeAllLines(file);
    LanguageDefList().clear();
  }
  FileRec file;
  int languageIndex = -1;
};

TEST_P(SampleTest, TreesAsExpectedAndUntreesBack) {
  const SampleCase& c = GetParam();
  ASSERT_TRUE(AssignLanguage(languageIndex, c.File));
  const LanguageDef& def = *LanguageAt(languageIndex);
  EXPECT_EQ(def.Registered, 1);
  EXPECT_EQ(def.LanguageName, c.Language);
  const std::string source = ReadSample(c.File);
  FillFile(file, source);
  BlockTreeStyle = c.BlockStyle;
  TreeFile(file, languageIndex, "Terminal", 't');
  EXPECT_EQ(FileText(file), ReadSample(std::string(c.File) + ".treed"));
  TreeFile(file, languageIndex, "Terminal", 'u');
  EXPECT_EQ(WithoutTrailingBlanks(FileText(file)), source);
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleTest, testing::ValuesIn(kSamples), [](const auto& info) {
  std::string name = info.param.File;
  for (char& ch : name)
    if (ch == '.') ch = '_';
  return name;
});

TEST(ShippedDefaults, DefaultFilesHoldEveryTemplateSlot) {
  Session = SessionOptions{};
  Session.ProgramFolder = std::string(QV_DATA_DIR) + "/";
  LanguageDefList().clear();
  int index = -1;
  AssignLanguage(index, "notes.zzq");
  const LanguageDef& def = *LanguageAt(index);
  EXPECT_EQ(def.Registered, 0);
  EXPECT_EQ(def.LanguageName, "Default");
  EXPECT_EQ(def.CommentStart, ";");
  EXPECT_EQ(def.Templates[0].Label, "Date");
  EXPECT_EQ(def.ButtonCaption[0], "Date/");
  LanguageDefList().clear();
}

} // namespace
