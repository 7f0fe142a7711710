// The system calls a save makes, held in one replaceable table.
#include "core/disk_calls.h"

#include <unistd.h>

#include <cstdio>

DiskCalls SystemDiskCalls() {
  return {::fsync, ::rename, ::link};
}

DiskCalls& TheDiskCalls() {
  static DiskCalls calls = SystemDiskCalls();
  return calls;
}
