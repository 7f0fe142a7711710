// The launcher in use.
#include "platform/launcher.h"

#include "platform/headless_launcher.h"

namespace {
// Holds a borrowed launcher for the whole program; installing nullptr brings back the headless
// one.
Launcher* installed = nullptr;
} // namespace

Launcher& TheLauncher() {
  static HeadlessLauncher headless;
  return installed ? *installed : headless;
}

void InstallLauncher(Launcher* launcher) {
  installed = launcher;
}
