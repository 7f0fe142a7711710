// Character cells of the edit fonts as Qt measures them.
#pragma once

#include "platform/font_metrics.h"

class QtFontMetrics : public FontMetrics {
public:
  CellSize Measure(const FontSpec& font) override;
  std::vector<std::string> InstalledFonts() override;
};
