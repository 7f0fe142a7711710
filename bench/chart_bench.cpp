// Opening the structure chart at the deepest line near the end of a 65,535-line treed file,
// against one tree-trim entry of the same file.
#include <benchmark/benchmark.h>

#include "core/cursor_line.h"
#include "core/line_rec.h"
#include "structure/structure_chart.h"
#include "structure/tree_engine.h"
#include "structure/tree_trim_mode.h"
#include "tree_fixture_file.h"

namespace {

struct BenchFile {
  BenchFile() {
    language = BenchLanguage();
    FillNestedSource(file);
    TreeFile(file, language, "Terminal", 't');
    // The deepest line of the last thousand, by its indent.
    LineRec* deepest = LastLine(file);
    int deepestNo = kMaxLineCount;
    int lineNo = kMaxLineCount;
    for (LineRec* line = deepest; line != nullptr && lineNo > kMaxLineCount - 1000;
         line = line->Prev, --lineNo) {
      if (IndentEnd(line) > IndentEnd(deepest)) {
        deepest = line;
        deepestNo = lineNo;
      }
    }
    SetCursorLine(file, deepest, deepestNo);
  }
  ~BenchFile() { FreeAllLines(file); }
  FileRec file;
  int language = -1;
};

// The peer: one entry into tree-trim mode (the level pass), the notes removed untimed.
void BM_TreeTrimEntry(benchmark::State& state) {
  BenchFile bench;
  for (auto _ : state) {
    TreeFile(bench.file, bench.language, {}, 's');
    state.PauseTiming();
    TreeFile(bench.file, -1, {}, 'X');
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TreeTrimEntry)->Unit(benchmark::kMillisecond);

// Opening: entering tree-trim mode and building every level panel and the children list.
void BM_OpenChartAtDeepestLine(benchmark::State& state) {
  BenchFile bench;
  LineRec* cursor = bench.file.CurLine;
  const int cursorNo = bench.file.CurLineNo;
  int levels = 0;
  for (auto _ : state) {
    StructureChart chart;
    EnterTreeTrim(bench.file, bench.language);
    BuildChart(chart, bench.file);
    levels = chart.Depth();
    state.PauseTiming();
    LeaveTreeTrim(bench.file);
    SetCursorLine(bench.file, cursor, cursorNo);
    state.ResumeTiming();
  }
  state.counters["levels"] = levels;
}
BENCHMARK(BM_OpenChartAtDeepestLine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
