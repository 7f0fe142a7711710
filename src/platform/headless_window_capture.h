// Window pictures without a screen: plain black pictures of fixed sizes.
#pragma once

#include "platform/window_capture.h"

class HeadlessWindowCapture : public WindowCapture {
public:
  static constexpr uint32_t kBlack = 0xff000000;
  std::optional<ClipImage> MainWindowImage() override { return Blank(640, 480); }
  std::optional<ClipImage> ActiveWindowImage() override { return Blank(320, 240); }

private:
  static ClipImage Blank(int width, int height) {
    return {width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), kBlack)};
  }
};
