// The system calls through which a save changes the disk, replaceable as one table.
#pragma once

// A test replaces an entry to make that step of a save fail as a faulty disk would; a benchmark
// replaces the flush to weigh what it costs. Everything else uses the system's own calls.
struct DiskCalls {
  int (*Flush)(int fd);                            // fsync
  int (*Rename)(const char* from, const char* to); // rename
  int (*Link)(const char* from, const char* to);   // link
};

DiskCalls& TheDiskCalls();
// The system's calls, as TheDiskCalls holds them at the start.
DiskCalls SystemDiskCalls();
