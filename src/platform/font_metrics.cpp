// The font metrics in use.
#include "platform/font_metrics.h"

#include "platform/headless_font_metrics.h"

namespace {
FontMetrics* installed = nullptr;
} // namespace

// The headless metrics answer whenever the installed pointer is null.
FontMetrics& TheFontMetrics() {
  static HeadlessFontMetrics headless;
  return installed ? *installed : headless;
}

// Only the pointer is kept, so the metrics must stay alive while installed.
void InstallFontMetrics(FontMetrics* metrics) {
  installed = metrics;
}
