// Random pages through restructuring, as long as the benchmark runs: a line past 255
// characters, a character lost or moved out of order, a broken line or a wrong line count aborts
// with the page that caused it. Each page is restructured as text twice, then as a file with
// its tree and, on every other page, with nested elements joined onto shared lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_rec.h"
#include "structure/html_restructure.h"
#include "structure/html_split_pass.h"
#include "structure/html_tag_join.h"
#include "structure/html_unstructure.h"
#include "structure/tree_chars.h"
#include "structure/tree_engine.h"
#include "tree_fixture_file.h"

namespace {

using Lines = std::vector<std::string>;

using namespace std::string_view_literals;

const std::string_view kPieces[] = {
    "<"sv,       ">"sv,        " "sv,         "  "sv,        "\""sv,
    "'"sv,       "\\\""sv,     "="sv,         "<p>"sv,       "</p>"sv,
    "<b>"sv,     "</b>"sv,     "<td>"sv,      "</td>"sv,     "<tr>"sv,
    "</tr>"sv,   "<br>"sv,     "<!--"sv,      "-->"sv,       "<!"sv,
    "<script"sv, "<SCRIPT>"sv, "</script>"sv, "</SCRIPT>"sv, "<x "sv,
    "<y"sv,      "word"sv,     "text here"sv, "a"sv,         "3<4"sv,
    "<div"sv,    " class="sv,  "\"v w\""sv,   "href"sv,      "onclick='f(1)'"sv,
    "</"sv,      "\x01"sv,     "\x0e"sv,      "\xff"sv,      "\0"sv,
};

void Fail(const char* what, const Lines& page, int step) {
  std::fprintf(stderr, "restructure fuzz: %s (step %d)\n", what, step);
  for (const std::string& line : page) {
    for (unsigned char c : line)
      std::fprintf(stderr, "%02x", c);
    std::fprintf(stderr, "\n");
  }
  std::abort();
}

Lines RandomPage(std::mt19937& rng) {
  std::uniform_int_distribution<int> lineCount(1, 60), pick(0, std::size(kPieces) - 1),
      pieces(0, 40), runs(0, 30);
  Lines page(static_cast<size_t>(lineCount(rng)));
  for (std::string& line : page) {
    const int count = pieces(rng);
    for (int i = 0; i < count; ++i) {
      // Now and then a long run of one character: long words, tags and values.
      std::string piece = rng() % 9 == 0 ? std::string(static_cast<size_t>(runs(rng)) * 8, 'q')
                                         : std::string(kPieces[pick(rng)]);
      line += piece;
    }
    if (rng() % 5 == 0) line.insert(0, static_cast<size_t>(runs(rng)), ' ');
    if (line.size() > 255) line.resize(255);
    // "<x " at the start of a line marks the continuation of a long tag, which this check tells
    // from the page's own text by it: the page holds no "<x".
    for (size_t at = line.find("<x"); at != std::string::npos; at = line.find("<x", at))
      line[at + 1] = 'y';
  }
  return page;
}

// The characters of the page that are not blanks, with what restructuring adds left out: the
// header, the long-tag warnings and the "<x " of continuation lines. Tree characters, and the
// lines they are drawn on, count as blanks.
std::string Content(const Lines& lines, bool restructured) {
  std::string text;
  for (size_t i = restructured ? 1 : 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    for (char& c : line)
      if (IsTreeChar(static_cast<uint8_t>(c))) c = ' ';
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    if (restructured && line.compare(start, std::string::npos, kLongTagWarning) == 0) continue;
    if (restructured && line.compare(start, 3, "<x ") == 0) line.erase(start, 3);
    for (char c : line)
      if (c != ' ') text += c;
  }
  return text;
}

Lines LinesOfFile(const FileRec& file) {
  Lines lines;
  for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
    lines.emplace_back(TextOf(line));
  return lines;
}

void CheckFile(const FileRec& file, const Lines& page, int step) {
  int count = 0;
  for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next) {
    ++count;
    if (line->Notes != nullptr || Length(line) > line->Capacity || line->Capacity > 255)
      Fail("a line of the file is broken or keeps a note", page, step);
  }
  if (count != file.LineCount) Fail("the line count is wrong", page, step);
}

void BM_RestructureFuzz(benchmark::State& state) {
  const int language = BenchLanguage();
  std::mt19937 rng(static_cast<unsigned>(state.range(0)));
  std::uniform_int_distribution<int> steps(1, 10);
  const std::string header = std::string(kRestructureHeaderPrefix) + "12:00:00 01/01/2027.>";
  int64_t pages = 0;
  for (auto _ : state) {
    Lines page = RandomPage(rng);
    for (std::string& line : page)
      for (char& c : line)
        if (IsTreeChar(static_cast<uint8_t>(c))) c = '#';
    const int step = steps(rng);
    const Lines once = RestructureHtml(page, step, header);
    for (const std::string& line : once)
      if (line.size() > 255) Fail("a line passes 255 characters", page, step);
    const std::string content = Content(page, false);
    if (Content(once, true) != content) Fail("restructuring lost or moved text", page, step);
    const Lines twice = RestructureHtml(once, step, header);
    if (Content(twice, true) != content) Fail("a second restructure lost text", page, step);

    FileRec file;
    InitFileRec(file);
    file.LineCount = 1;
    ReplaceAllLines(file, once);
    BlockTreeStyle = 1;
    TreeFile(file, language, "Terminal", 'T');
    if (pages % 2 == 1) {
      JoinNestedTags(file, step);
      TreeFile(file, language, "Terminal", 't');
    }
    CheckFile(file, page, step);
    if (Content(LinesOfFile(file), true) != content) Fail("joining lost or moved text", page, step);
    TreeFile(file, language, "Terminal", 'U');
    RemoveIndentation(file);
    for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
      if (Length(line) > 0 && CharAt(line, 1) == ' ') Fail("unstructure left a blank", page, step);
    FreeAllLines(file);
    ++pages;
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_RestructureFuzz)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
