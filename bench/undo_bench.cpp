// Undo store costs: recording with spilling to backup files, and loading the records back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/file_rec.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "core/undo_store.h"

namespace {

constexpr int64_t kMegabyte = 1'000'000;

std::string TempFolder() {
  char pattern[] = "/tmp/qv-undo-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  return made ? std::string(made) + "/" : std::string();
}

// A file of lines of 20..255 characters, as edits save them.
struct Text {
  Text() {
    LineRec* after = nullptr;
    for (int i = 0; i < 64; ++i) {
      const int len = 20 + (i * 37) % 236;
      LineRec* line = NewLine(len);
      std::memset(line->Text + 1, 'a' + i % 26, static_cast<size_t>(len));
      InsertAfter(after, line);
      if (!after) {
        File.TopLine = line;
        SetCursorLine(File, line, 1);
      }
      after = line;
    }
  }
  ~Text() { FreeAllLines(File); }
  LineRec* Line(int n) {
    LineRec* line = File.TopLine;
    for (int i = 1; i < n; ++i)
      line = line->Next;
    return line;
  }
  FileRec File;
};

int64_t LargestRecord(const UndoStore& store) {
  int64_t largest = 0;
  int64_t current = 0;
  for (const std::string& line : store.Text()) {
    if (IsUndoHeader(line)) current = 0;
    current += static_cast<int64_t>(line.size()) + 2;
    largest = std::max(largest, current);
  }
  return largest;
}

// Records a megabyte of undo text (a mix of one-line edits and deletions of 1..8 lines) with the
// in-memory limit given; reports the most characters memory held against limit + one record.
void BM_SpillMegabyte(benchmark::State& state) {
  InitSessionDefaults("/tmp/quorvane");
  Session.RecoveryLimit = static_cast<int32_t>(state.range(0));
  Text text;
  int64_t peakOver = 0;
  int64_t peak = 0;
  int files = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string folder = TempFolder();
    {
      UndoStore store(folder);
      state.ResumeTiming();
      int64_t recorded = 0;
      for (int i = 0; recorded < kMegabyte; ++i) {
        const int first = 1 + i % 56;
        const bool block = i % 3 == 0;
        LineRec* line = text.Line(first);
        store.Record(1, line, block ? text.Line(first + i % 8) : line, block ? 'I' : 'X',
                     "Inline edits", "");
        recorded = store.MemoryChars() + store.SpilledChars();
        peak = std::max(peak, store.MemoryChars());
        peakOver = std::max(peakOver, store.MemoryChars() - LargestRecord(store));
      }
      files = store.BackupFiles();
      state.PauseTiming();
    }
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  if (peakOver > Session.RecoveryLimit) state.SkipWithError("memory passed the limit + one record");
  state.SetBytesProcessed(state.iterations() * kMegabyte);
  state.counters["limit"] = static_cast<double>(Session.RecoveryLimit);
  state.counters["peak_memory_chars"] = static_cast<double>(peak);
  state.counters["peak_minus_largest_record"] = static_cast<double>(peakOver);
  state.counters["backup_files"] = files;
}
BENCHMARK(BM_SpillMegabyte)->Arg(1000)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);

// Takes back every record of a spilled megabyte, loading each backup file in turn.
void BM_LoadBackMegabyte(benchmark::State& state) {
  InitSessionDefaults("/tmp/quorvane");
  Session.RecoveryLimit = static_cast<int32_t>(state.range(0));
  Text text;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string folder = TempFolder();
    {
      UndoStore store(folder);
      for (int i = 0; store.MemoryChars() + store.SpilledChars() < kMegabyte; ++i) {
        LineRec* line = text.Line(1 + i % 56);
        store.Record(1, line, line, 'X', "Inline edits", "");
      }
      state.ResumeTiming();
      while (store.EnsureLoaded())
        store.DropNewestRecord();
      state.PauseTiming();
    }
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * kMegabyte);
}
BENCHMARK(BM_LoadBackMegabyte)->Arg(5000)->Unit(benchmark::kMillisecond);

// One "Inline edits" record while memory sits at the limit: the cost a typed key pays when it
// starts a new record.
void BM_RecordOneLineEdit(benchmark::State& state) {
  InitSessionDefaults("/tmp/quorvane");
  Text text;
  const std::string folder = TempFolder();
  {
    UndoStore store(folder);
    int i = 0;
    for (auto _ : state) {
      LineRec* line = text.Line(1 + i++ % 56);
      store.Record(1, line, line, 'X', "Inline edits", "");
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordOneLineEdit);

} // namespace

BENCHMARK_MAIN();
