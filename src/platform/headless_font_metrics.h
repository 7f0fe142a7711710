// Font metrics without fonts: every font has the same cell size.
#pragma once

#include "platform/font_metrics.h"

class HeadlessFontMetrics : public FontMetrics {
public:
  explicit HeadlessFontMetrics(CellSize size = {}) : Size(size) {}
  CellSize Measure(const FontSpec&) override { return Size; }
  // A fixed set, the same on every machine.
  std::vector<std::string> InstalledFonts() override {
    return {"Arial", "Courier New", "MS LineDraw", "Terminal", "Times New Roman"};
  }

private:
  CellSize Size;
};
