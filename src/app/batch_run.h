// Batch mode: a whole session run from the command line, with nothing on screen.
#pragma once

#include <ostream>
#include <string>
#include <vector>

inline constexpr int kBatchOk = 0;
inline constexpr int kBatchOptionFailed = 1;
inline constexpr int kBatchBadUsage = 2;
inline constexpr int kBatchUnanswered = 3;

// Runs the arguments that follow "--batch". executable is the program file (the default program
// folder is its folder). Returns the exit status.
int RunBatch(const std::vector<std::string>& args, const std::string& executable, std::ostream& out,
             std::ostream& err);
