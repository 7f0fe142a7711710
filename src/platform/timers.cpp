// The timers in use.
#include "platform/timers.h"

#include "platform/headless_timers.h"

namespace {
// Hands out one shared timer set; ids made before a switch belong to the old set.
Timers* installed = nullptr;
} // namespace

Timers& TheTimers() {
  static HeadlessTimers headless;
  return installed ? *installed : headless;
}

void InstallTimers(Timers* timers) {
  installed = timers;
}
