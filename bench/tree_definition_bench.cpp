// What the further syntax rules cost: treeing with a shipped definition against the same
// language's definition as it stood in the first layout, on the 65,535-line fixture and on the
// largest file of the definitions' corpus.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/line_rec.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "core/text_file.h"
#include "structure/language_files.h"
#include "structure/language_list.h"
#include "structure/tree_engine.h"
#include "tree_fixture_file.h"

namespace {

// The C definition as it shipped before it had further rules.
constexpr const char* kFirstLayoutC =
    "/b/e\\/c0/q\"/t ####/* _ */0/c0####C####Quorvane 0.1 shipped definition####A line ending "
    "in \\ (a macro) is continued on the next line.####\r\n";

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int LanguageFrom(const std::string& definition) {
  LanguageDefList().clear();
  auto def = std::make_unique<LanguageDef>();
  def->Key = "c";
  ParseDefinitionFile(*def, definition);
  LanguageDefList().push_back(std::move(def));
  return 0;
}

enum class Source { Fixture, Corpus };

void TreeWith(benchmark::State& state, Source source, const std::string& definition) {
  FileRec file;
  if (source == Source::Fixture) {
    FillNestedSource(file);
  } else {
    InitFileRec(file);
    file.FileName = std::string(QV_TEST_DIR) + "/structure/corpus/ringbuf.c";
    if (!ReadFile(file, file.FileName)) {
      state.SkipWithError("the corpus file cannot be read");
      return;
    }
  }
  const int language = LanguageFrom(definition);
  for (auto _ : state) {
    state.PauseTiming();
    TreeFile(file, language, "Terminal", 'U');
    state.ResumeTiming();
    TreeFile(file, language, "Terminal", 't');
  }
  state.counters["lines"] = file.LineCount;
  FreeAllLines(file);
}

void BM_FixtureFirstLayoutC(benchmark::State& state) {
  TreeWith(state, Source::Fixture, kFirstLayoutC);
}
void BM_FixtureShippedC(benchmark::State& state) {
  TreeWith(state, Source::Fixture, Slurp(std::string(QV_DATA_DIR) + "/c.slf"));
}
void BM_CorpusFirstLayoutC(benchmark::State& state) {
  TreeWith(state, Source::Corpus, kFirstLayoutC);
}
void BM_CorpusShippedC(benchmark::State& state) {
  TreeWith(state, Source::Corpus, Slurp(std::string(QV_DATA_DIR) + "/c.slf"));
}
// On a loaded machine the fastest repetition is the one least disturbed.
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

BENCHMARK(BM_FixtureFirstLayoutC)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_FixtureShippedC)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_CorpusFirstLayoutC)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_CorpusShippedC)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

} // namespace

BENCHMARK_MAIN();
