// The command-sequence run as a program: a short seeded run in the sanitizer suite, long runs by
// hand or from bench/command_fuzz.sh.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "command_fuzz.h"

namespace {
// Turns the command line into FuzzOptions, calls RunCommandFuzz once and prints the totals.
// Options not given keep their defaults, and without --folder the run works in a temporary folder
// of its own. A broken invariant or a hang ends the process inside RunCommandFuzz, so the closing
// message is reached only when no step failed.
const char kUsage[] =
    "usage: command_fuzz [--seed N] [--first N] [--sequences N] [--seconds S] [--steps N]\n"
    "                    [--no-line-numbers] [--verbose] [--folder DIR] [--data DIR]\n";
}

int main(int argc, char** argv) {
  FuzzOptions options;
  options.DataFolder = QV_DATA_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Null for the last argument, so an option that lacks its value falls through to the usage
    // text and status 2.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--no-line-numbers") {
      options.LineNumbers = false;
    } else if (arg == "--verbose") {
      options.Verbose = true;
    } else if (value && arg == "--seed") {
      options.Seed = std::strtoull(value, nullptr, 10), ++i;
    } else if (value && arg == "--first") {
      options.First = std::strtoll(value, nullptr, 10), ++i;
    } else if (value && arg == "--sequences") {
      options.Sequences = std::strtoll(value, nullptr, 10), ++i;
    } else if (value && arg == "--seconds") {
      options.Seconds = std::strtod(value, nullptr), ++i;
    } else if (value && arg == "--steps") {
      options.Steps = std::atoi(value), ++i;
    } else if (value && arg == "--folder") {
      options.Folder = value, ++i;
    } else if (value && arg == "--data") {
      options.DataFolder = value, ++i;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  namespace fs = std::filesystem;
  const bool ownFolder = options.Folder.empty();
  if (ownFolder) {
    // mkdtemp writes the final name over the X characters, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "command-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    options.Folder = pattern;
  }
  const FuzzReport report = RunCommandFuzz(options);
  std::printf("command fuzz: %lld sequences, %lld steps, nothing broken\n",
              static_cast<long long>(report.Sequences), static_cast<long long>(report.Steps));
  // A folder named by the caller is kept. An aborted run never gets here and leaves its temporary
  // files behind.
  if (ownFolder) {
    std::error_code ec;
    fs::remove_all(options.Folder, ec);
  }
  return 0;
}
