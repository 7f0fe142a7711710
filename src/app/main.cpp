// The program entry: batch mode when the first argument is --batch, else the windowed editor.
//
// Batch mode runs in this process, which links no Qt: loading the toolkit's libraries would cost
// more than opening a large file. The windowed editor is its own program beside this one.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "app/program_folder.h"
#include "app/program_version.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--version") {
      std::cout << VersionText() << "\n";
      return 0;
    }
  }
  const std::string self = ExecutablePath(argv[0]);
  if (!args.empty() && args.front() == "--batch")
    return RunBatch({args.begin() + 1, args.end()}, self, std::cout, std::cerr);
  const std::string gui = self.substr(0, self.rfind('/') + 1) + "quorvane-gui";
  execv(gui.c_str(), argv);
  std::cerr << "quorvane: cannot start " << gui << ": " << std::strerror(errno) << "\n";
  return 1;
}
