// Pictures of the windows as they are drawn on the screen.
#pragma once

#include <optional>

#include "platform/clipboard.h"

class WindowCapture {
public:
  virtual ~WindowCapture() = default;
  // The main window, or the active edit window; nothing when there is none to take.
  virtual std::optional<ClipImage> MainWindowImage() = 0;
  virtual std::optional<ClipImage> ActiveWindowImage() = 0;
};

// The capture in use: a headless one until a front end installs its own.
WindowCapture& TheWindowCapture();
void InstallWindowCapture(WindowCapture* capture);
