// A point in the screen's pixels, where a window or box may be placed.
#pragma once

#include <cstdint>

struct ScreenPoint {
  int32_t X = 0;
  int32_t Y = 0;
};
