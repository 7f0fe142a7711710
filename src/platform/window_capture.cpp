// The window capture in use.
#include "platform/window_capture.h"

#include "platform/headless_window_capture.h"

namespace {
// Chooses the capture on each call, so a new install takes effect at once, except for references
// already held.
WindowCapture* installed = nullptr;
} // namespace

WindowCapture& TheWindowCapture() {
  static HeadlessWindowCapture headless;
  return installed ? *installed : headless;
}

void InstallWindowCapture(WindowCapture* capture) {
  installed = capture;
}
