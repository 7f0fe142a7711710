// Loading the font configuration on a helper thread while the toolkit starts.
#pragma once

#include <thread>

// Reading the font configuration files and scanning the fonts is the largest single cost of
// start-up, and nothing needs fonts until the main window is built: a helper thread does it
// meanwhile. The toolkit's own initialisation then finds the configuration loaded.
class FontConfigWarmUp {
public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  // Waits for the helper; call before the first widget that measures text.
  void Wait();

private:
  std::thread helper_;
};
