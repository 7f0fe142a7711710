// The program entry: batch mode when the first argument is --batch, else the windowed editor.
#include <iostream>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "app/program_folder.h"
#include "qt/gui_main.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "--batch")
    return RunBatch({args.begin() + 1, args.end()}, ExecutablePath(argv[0]), std::cout, std::cerr);
  return RunGui(argc, argv);
}
