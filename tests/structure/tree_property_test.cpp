// Treeing random and hostile text: lines stay within 255 characters, untreeing gives the text
// back, treeing twice equals treeing once, and the level pass leaves one note per line.
#include <gtest/gtest.h>

#include <random>

#include "core/line_rec.h"
#include "structure/tree_fixture.h"
#include "structure/tree_trim.h"

namespace {

// Feeds random files and a few extreme lines through the engine and, for the random ones, checks
// properties instead of fixed drawings. RandomFile joins lines from RandomLine, SetUp loads one
// language shape into the definition, and Text fills the file and runs one pass. One property test
// trees, trees again and untrees in both styles; the other records levels and drops them. The
// generators start from fixed seeds, so a failure comes back on the next run with the same
// standard library, and the trace shows the source text.
std::string RandomLine(std::mt19937& rng) {
  static const std::string pieces[] = {
      " ",    " ",    " ",    "  ", "    ", "a",     "if",    "x = 1;", "#",
      "/*",   "*/",   "\\",   ";",  "\xb3", "\xc0",  "\xc3",  "\xc4",   "\xda",
      "\xae", "\xff", "\x01", "&",  "C",    "begin", "\"s\"", "(",      "{",
      "]",    "<<E",  "E",    "'",  "//",   "THEN",  "\t",
  };
  // On average one line in ten is empty, one is a run of bars, one is a full 255 characters, and
  // the rest are 1 to 80 long.
  std::uniform_int_distribution<int> kind(0, 9);
  const int shape = kind(rng);
  if (shape == 0) return {};
  if (shape == 1) return std::string(std::uniform_int_distribution<int>(1, 20)(rng), '\xb3');
  const size_t limit = shape == 2 ? 255 : std::uniform_int_distribution<size_t>(1, 80)(rng);
  std::string line(std::uniform_int_distribution<int>(0, 40)(rng), ' ');
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
  while (line.size() < limit)
    line += pieces[pick(rng)];
  // The indent may already exceed the limit and the last piece may overshoot it, so the cut comes
  // last: a limit of 10 with an indent of 30 gives ten blanks.
  line.resize(std::min<size_t>(limit, 255));
  return line;
}

std::string RandomFile(std::mt19937& rng) {
  std::string text;
  const int lines = std::uniform_int_distribution<int>(1, 60)(rng);
  for (int i = 0; i < lines; ++i) {
    if (i > 0) text += '\n';
    text += RandomLine(rng);
  }
  return text;
}

// Drops the blanks at each line's end, so that two texts differing only there compare equal. The
// last line gets a newline too, on both sides alike.
std::string WithoutTrailingBlanks(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    // For a line of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the
    // whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + '\n';
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

struct LanguageShape {
  const char* Name;
  const char* CommentStart;
  const char* CommentEnd;
  const char* CommentColumn;
  const char* ContEnd;
  const char* ContStart;
  const char* ContColumn;
  char Terminator;
  const char* Syntax;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const LanguageShape& shape, std::ostream* out) {
  *out << shape.Name;
}

const LanguageShape kShapes[] = {
    {"LineComments", "#", "", "0", "", "", "0", ' ', ""},
    {"BlockComments", "/*", "*/", "0", "\\", "", "0", ' ', ""},
    {"FixedColumns", "C", "", "1", "", "", "6", ' ', ""},
    {"Terminated", "--", "", "0", "", "&", "0", ';', ""},
    {"ScannedBlockComments", "//", "", "0", "\\", "", "0", ' ', "/m/* */\n/s\"'\n/p#\n/k([\n/e&&"},
    {"ScannedHereDocuments", "#", "", "0", "\\", "", "0", ' ', "/m^=begin =end\n/h<<\n/k([{\n/oor"},
    {"ScannedBlockWords", "--", "", "0", "", "", "0", ';', "/m/* */\n/wTHEN begin"},
};

class TreePropertyTest : public TreeFixture, public testing::WithParamInterface<LanguageShape> {
protected:
  void SetUp() override {
    // The base creates the definition that Lang() returns, so it has to run first.
    TreeFixture::SetUp();
    const LanguageShape& shape = GetParam();
    Lang().CommentStart = shape.CommentStart;
    Lang().CommentEnd = shape.CommentEnd;
    Lang().CommentColumn = shape.CommentColumn;
    Lang().ContEnd = shape.ContEnd;
    Lang().ContStart = shape.ContStart;
    Lang().ContColumn = shape.ContColumn;
    Lang().Terminator = shape.Terminator;
    Lang().Syntax = shape.Syntax;
    Lang().Singles = "begin \r\nif ";
  }
  void ExpectSoundLines() {
    for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next) {
      ASSERT_LE(Length(line), line->Capacity);
      ASSERT_LE(line->Capacity, kMaxLineLength);
    }
  }
  std::string Text(const std::string& text, char mode) {
    FillFile(file, text);
    Run(mode);
    return FileText(file);
  }
};

TEST_P(TreePropertyTest, TreeUntreeAndRetreeOverRandomFiles) {
  std::mt19937 rng(20261222);
  for (int round = 0; round < 300; ++round) {
    const std::string source = RandomFile(rng);
    SCOPED_TRACE(source);
    for (uint8_t style : {0, 1}) {
      BlockTreeStyle = style;
      const std::string treed = Text(source, 't');
      ExpectSoundLines();
      for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
        ASSERT_EQ(line->Notes, nullptr);
      Run('t');
      ASSERT_EQ(FileText(file), treed);
      Run('u');
      const std::string untreed = WithoutTrailingBlanks(FileText(file));
      // The random source may hold tree characters of its own, which untreeing removes too, so the
      // yardstick is the source untreed and not the source itself. Text refills the file, so the
      // earlier result must already be copied out.
      ASSERT_EQ(untreed, WithoutTrailingBlanks(Text(source, 'u')));
    }
  }
}

TEST_P(TreePropertyTest, LevelPassLeavesOneNotePerLineAndNoChange) {
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    const std::string source = RandomFile(rng);
    SCOPED_TRACE(source);
    // The source holds raw bytes while FileText gives UTF-8. Converting first lets the two be
    // compared, and FillFile turns the glyphs back into the same bytes.
    const std::string text = Text(ToUtf8(source), 's');
    ASSERT_EQ(text, ToUtf8(source));
    int deepest = 0;
    for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next) {
      ASSERT_NE(line->Notes, nullptr);
      ASSERT_EQ(line->Notes->Next, nullptr);
      ASSERT_TRUE(line->Notes->Kind == kNoteTreeLevel || line->Notes->Kind == kNoteTreeSpacer);
      ASSERT_GE(line->Notes->D2, 1);
      deepest = std::max<int>(deepest, line->Notes->D2);
    }
    ASSERT_EQ(file.TrimLevel, deepest);
    Run('X');
    for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
      ASSERT_EQ(line->Notes, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TreePropertyTest, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.Name); });

class TreeHostileTest : public TreeFixture {};

TEST_F(TreeHostileTest, DeepestIndentFillsAFullLine) {
  // 254 blanks and x fill a line, so the branch has to replace blanks and add nothing: one corner,
  // 253 dashes and x make 255 again. The line of bars between reads as blank, has a bar in column
  // 1 while treed and comes out empty.
  const std::string deep = std::string(254, ' ') + "x";
  FillFile(file, "p\n" + deep + "\n" + std::string(255, '\xb3') + "\n" + deep);
  Run('t');
  const std::string connector = std::string("\xc3") + std::string(253, '\xc4') + "x";
  EXPECT_EQ(std::string(TextOf(LineAt(file, 2))), connector);
  EXPECT_EQ(Length(LineAt(file, 3)), 255);
  EXPECT_EQ(CharAt(LineAt(file, 3), 1), 179);
  EXPECT_EQ(Length(LineAt(file, 4)), 255);
  Run('u');
  EXPECT_EQ(FileText(file), "p\n" + deep + "\n\n" + deep);
}

TEST_F(TreeHostileTest, NothingIsDrawnBehindA255) {
  // A line that starts with a 255 gets no bar: untreeing could never take it away again.
  FillFile(file, "p\n  a\n\xff\n    x\n  b");
  Run('t');
  EXPECT_EQ(FileText(file), "p\n├─a\n\xff\n│ └─x\n└─b");
  Run('u');
  EXPECT_EQ(FileText(file), "p\n  a\n\xff\n    x\n  b");
}

} // namespace
