// What every fixture benchmark does around Google Benchmark: find or generate the fixture, make a
// scratch program folder, start the session headless, run, report any box shown and clean up.
#pragma once

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/session_options.h"
#include "platform/headless_dialogs.h"

extern char** environ;

namespace bench {

// The fixture: --fixture=FILE, else QV_BENCH_FIXTURE, else bench/gen_fixture.py's output.
inline std::string FixturePath;
// Given to the generator when the fixture is generated ("--html" for the HTML page).
inline std::string FixtureOption;
// A scratch folder of this process, removed at the end.
inline std::filesystem::path WorkFolder;

// option, when not empty, goes to the generator before the target ("--utf8").
inline bool GenerateFixture(const std::string& target, const std::string& option = {}) {
  const std::string generator =
      (std::filesystem::path(__FILE__).parent_path() / "gen_fixture.py").string();
  std::vector<char*> argv{const_cast<char*>("python3"), const_cast<char*>(generator.c_str())};
  if (!option.empty()) argv.push_back(const_cast<char*>(option.c_str()));
  argv.push_back(const_cast<char*>(target.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "python3", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the registered benchmarks; ready runs after the session has its defaults and before the
// first benchmark, and may refuse to go on by returning false.
inline int Main(
    int argc, char** argv, const char* name,
    const std::function<bool()>& ready = [] { return true; }) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg.starts_with("--fixture="))
      FixturePath = std::string(arg.substr(10));
    else
      args.push_back(argv[i]);
  }
  if (FixturePath.empty() && std::getenv("QV_BENCH_FIXTURE"))
    FixturePath = std::getenv("QV_BENCH_FIXTURE");
  WorkFolder = std::filesystem::temp_directory_path() /
               (std::string("qv-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(WorkFolder);
  if (FixturePath.empty()) {
    FixturePath = (WorkFolder / "fixture.txt").string();
    if (!GenerateFixture(FixturePath, FixtureOption)) {
      std::fprintf(stderr, "cannot generate the fixture with bench/gen_fixture.py\n");
      return 1;
    }
  }
  InitSessionDefaults((WorkFolder / "quorvane").string());
  std::ostringstream boxes;
  HeadlessDialogs dialogs(boxes);
  InstallDialogs(&dialogs);
  int status = 1;
  if (ready()) {
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    status = 0;
  }
  InstallDialogs(nullptr);
  if (!boxes.str().empty()) std::fprintf(stderr, "boxes shown:\n%s", boxes.str().c_str());
  std::error_code ec;
  std::filesystem::remove_all(WorkFolder, ec);
  return status;
}

} // namespace bench
