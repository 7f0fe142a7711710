// The colours and font of one display group of edit windows.
#pragma once

#include <cstdint>
#include <string>

struct ScreenAttr {
  // Text, chart, blank, block, tree, map, extra: yellow text on black, aqua treeing.
  uint8_t B[7] = {0xB0, 0xB0, 0xB0, 0x0B, 0xE0, 0x70, 0xB0};
  char Bold = 'N';
  std::string FontName = "Terminal";
  int FontSize = 9;
};

// Display groups of edit windows, the index into SessionOptions::KindAttr.
enum DisplayGroup { kGroupDesign = 0, kGroupLanguage = 1, kGroupMisc = 2, kGroupHtml = 3 };
