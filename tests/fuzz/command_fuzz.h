// Random command sequences over the whole editing model, with the line store checked after each
// step.
#pragma once

#include <cstdint>
#include <string>

struct FuzzOptions {
  uint64_t Seed = 1;
  int64_t First = 0;       // the number of the first sequence (each has a generator of its own)
  int64_t Sequences = 100; // how many sequences, unless Seconds ends the run first
  double Seconds = 0;      // 0: no time limit
  int Steps = 60;          // steps per sequence
  bool LineNumbers = true; // also check that CurLineNo is the cursor line's position
  bool Verbose = false;    // print every step
  std::string Folder;      // a scratch folder for the program folder and the files
  std::string DataFolder;  // the shipped data files, copied into the program folder
};

struct FuzzReport {
  int64_t Sequences = 0;
  int64_t Steps = 0;
};

// Runs the sequences. A broken invariant, a crash found by the sanitizers or a step that does not
// end within seconds prints the seed, the sequence number and its steps so far, and aborts.
FuzzReport RunCommandFuzz(const FuzzOptions& options);
