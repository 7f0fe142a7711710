// Treeing a 65,535-line nested file and entering tree-trim mode, against one plain scan of
// every character of every line.
#include <benchmark/benchmark.h>

#include "core/line_rec.h"
#include "structure/tree_engine.h"
#include "tree_fixture_file.h"

namespace {

// Each benchmark function builds its own copy before its loop, so filling the file is not timed
// and no tree or notes carry over from another benchmark.
struct BenchFile {
  BenchFile() {
    language = BenchLanguage();
    FillNestedSource(file);
  }
  ~BenchFile() { FreeAllLines(file); }
  FileRec file;
  int language = -1;
};

// The floor: one pass that reads every character of every line once.
void BM_ScanEveryCharacter(benchmark::State& state) {
  BenchFile bench;
  for (auto _ : state) {
    unsigned sum = 0;
    for (const LineRec* line = FirstLine(bench.file); line != nullptr; line = line->Next)
      for (int col = 1; col <= Length(line); ++col)
        sum += CharAt(line, col);
    // Without a use of the sum the compiler could drop the whole scan.
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ScanEveryCharacter)->Unit(benchmark::kMillisecond);

void BM_TreeWholeFile(benchmark::State& state) {
  BenchFile bench;
  for (auto _ : state) {
    // The tree is taken off with the clock stopped, so that every timed pass starts from an
    // untreed file; otherwise later passes would repeat BM_RetreeWholeFile.
    state.PauseTiming();
    TreeFile(bench.file, bench.language, "Terminal", 'U');
    state.ResumeTiming();
    TreeFile(bench.file, bench.language, "Terminal", 't');
  }
}
BENCHMARK(BM_TreeWholeFile)->Unit(benchmark::kMillisecond);

void BM_RetreeWholeFile(benchmark::State& state) {
  BenchFile bench;
  // Treed once before the loop, so even the first timed pass meets a file that has its tree.
  TreeFile(bench.file, bench.language, "Terminal", 't');
  for (auto _ : state)
    TreeFile(bench.file, bench.language, "Terminal", 't');
}
BENCHMARK(BM_RetreeWholeFile)->Unit(benchmark::kMillisecond);

void BM_EnterTreeTrim(benchmark::State& state) {
  BenchFile bench;
  TreeFile(bench.file, bench.language, "Terminal", 't');
  int64_t notes = 0;
  for (auto _ : state) {
    TreeFile(bench.file, bench.language, {}, 's');
    state.PauseTiming();
    // Reset on each pass, so the counter describes the last entry alone, not a sum that grows with
    // the iterations.
    notes = 0;
    for (const LineRec* line = FirstLine(bench.file); line != nullptr; line = line->Next)
      for (const LineNote* note = line->Notes; note != nullptr; note = note->Next)
        ++notes;
    // Must follow the count, since it removes the notes; the next entry then starts without them.
    TreeFile(bench.file, -1, {}, 'X');
    state.ResumeTiming();
  }
  state.counters["notes_per_line"] = static_cast<double>(notes) / kMaxLineCount;
}
BENCHMARK(BM_EnterTreeTrim)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
