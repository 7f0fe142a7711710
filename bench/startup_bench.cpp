// Opening many files at once: twenty edit windows whose files total a given size, so that the
// cost can be seen to grow with the total size alone (the reported complexity should be O(N)).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/session_start.h"

namespace {

constexpr int kFiles = 20;

// Twenty files sharing totalLines lines of 60 characters.
std::vector<std::string> WriteFiles(const std::filesystem::path& folder, int totalLines) {
  std::vector<std::string> paths;
  const std::string line = std::string(56, 'x') + " = y;\r\n";
  for (int f = 0; f < kFiles; ++f) {
    const std::string path = (folder / ("f" + std::to_string(f) + ".txt")).string();
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < totalLines / kFiles; ++i) out << line;
    paths.push_back(path);
  }
  return paths;
}

void BM_OpenTwentyFiles(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("qv-startup-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::vector<std::string> paths = WriteFiles(folder, static_cast<int>(state.range(0)));
  StartSession((folder / "quorvane").string());
  for (auto _ : state) {
    for (const std::string& path : paths) {
      MainWindow.FileNameBuffer = path;
      benchmark::DoNotOptimize(OpenEditWindow(true));
    }
    state.PauseTiming();
    EndSession();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0) * 60);
  EndSession();
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_OpenTwentyFiles)
    ->RangeMultiplier(4)
    ->Range(2000, 512000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
