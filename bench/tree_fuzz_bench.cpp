// Random text through every treeing mode, as long as the benchmark runs: any broken line, left
// note or untree that does not give the text back aborts with the input that caused it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/line_rec.h"
#include "structure/tree_engine.h"
#include "tree_fixture_file.h"

namespace {

// Each round fills a new file from one seeded generator, gives the single language definition
// random settings and sends the file through TreeFile in several modes. Text snapshots taken
// between the passes are compared, and the lines and their notes are checked, so a failure stops
// the run at the pass that showed it. The order matters: the definition must be in the list before
// it is altered, and each check relies on the passes before it.
const uint8_t kAlphabet[] = {' ', ' ', ' ', ' ', 'a', 'x', '#', '/', '*', '\\', ';',  '&', '(',
                             '{', 'C', 1,   2,   14,  174, 175, 179, 180, 191,  192,  193, 194,
                             195, 196, 197, 217, 218, 255, '-', '<', '!', '>',  '\'', '_'};

void Fail(const char* what, const FileRec& file) {
  std::fprintf(stderr, "tree fuzz: %s\n", what);
  for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next) {
    for (int col = 1; col <= Length(line); ++col)
      std::fprintf(stderr, "%02x", CharAt(line, col));
    std::fprintf(stderr, "\n");
  }
  std::abort();
}

std::string Snapshot(const FileRec& file) {
  std::string out;
  for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next) {
    std::string text(TextOf(line));
    // On an all-blank line the search gives npos, and adding 1 wraps to 0, so the whole text goes;
    // "ab  " gives 1 + 1 and keeps two characters. Comparisons therefore ignore trailing blanks.
    text.erase(text.find_last_not_of(' ') + 1);
    out += text + '\n';
  }
  return out;
}

void FillRandom(FileRec& file, std::mt19937& rng) {
  std::uniform_int_distribution<int> lineCount(1, 200), pick(0, sizeof kAlphabet - 1),
      length(0, 255), indent(0, 60);
  LineRec* last = nullptr;
  const int lines = lineCount(rng);
  for (int n = 0; n < lines; ++n) {
    // Every seventh line, starting with the first, may reach 255 characters; the others stay at 0
    // to 69.
    const int len = length(rng) % (n % 7 == 0 ? 256 : 70);
    LineRec* line = NewLine(len);
    // With length 40 and indent 60 this gives 40, so the loop writes nothing and the line stays as
    // NewLine made it.
    const int blanks = std::min(len, indent(rng));
    for (int col = blanks + 1; col <= len; ++col)
      CharAt(line, col) = kAlphabet[pick(rng)];
    InsertAfter(last, line);
    if (last == nullptr) file.TopLine = line;
    last = line;
  }
  SetCursorLine(file, file.TopLine, 1);
}

void ConfigureRandomLanguage(std::mt19937& rng) {
  // Edits the entry in place, so BenchLanguage must have run first and its index stays valid.
  LanguageDef& def = *LanguageDefList()[0];
  const char* starts[] = {"", "#", "/*", "//", "C", "<!-", "{"};
  const char* ends[] = {"", "*/", "}", "-->"};
  const char* columns[] = {"0", "0", "1", "6", "99"};
  // These bounds must match the last index of each array above.
  std::uniform_int_distribution<int> s(0, 6), e(0, 3), c(0, 4), coin(0, 1);
  def.CommentStart = starts[s(rng)];
  def.CommentEnd = ends[e(rng)];
  def.CommentColumn = columns[c(rng)];
  def.ContColumn = columns[c(rng)];
  def.ContEnd = coin(rng) ? "\\_" : "";
  def.ContStart = coin(rng) ? "&" : "";
  def.Terminator = coin(rng) ? ';' : ' ';
  def.Singles = coin(rng) ? "if \r\nbegin \r\nC " : "";
}

void BM_TreeFuzz(benchmark::State& state) {
  const int language = BenchLanguage();
  std::mt19937 rng(static_cast<unsigned>(state.range(0)));
  int64_t files = 0;
  for (auto _ : state) {
    FileRec file;
    FillRandom(file, rng);
    ConfigureRandomLanguage(rng);
    BlockTreeStyle = static_cast<uint8_t>(rng() & 1);
    // The baseline is taken after this pass, so what it changes in the random text is not blamed
    // on the later untree.
    TreeFile(file, language, "Terminal", 'U');
    const std::string plain = Snapshot(file);
    TreeFile(file, language, "Terminal", 't');
    for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
      if (line->Notes != nullptr || Length(line) > line->Capacity || line->Capacity > 255)
        Fail("tree left a note or broke a line", file);
    const std::string treed = Snapshot(file);
    TreeFile(file, language, "Terminal", 't');
    if (Snapshot(file) != treed) Fail("second tree differs from the first", file);
    // This pass must leave exactly one note on each line, with a nonzero D2.
    TreeFile(file, language, {}, 's');
    for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
      if (line->Notes == nullptr || line->Notes->Next != nullptr || line->Notes->D2 == 0)
        Fail("level pass left no single level note", file);
    TreeFile(file, -1, {}, 'X');
    TreeFile(file, language, "Terminal", 'u');
    if (Snapshot(file) != plain) Fail("untree did not give the text back", file);
    FreeAllLines(file);
    ++files;
  }
  state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_TreeFuzz)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
