// Loading the font configuration on a helper thread while the toolkit starts.
#include "qt/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp() : helper_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() {
  Wait();
}

void FontConfigWarmUp::Wait() {
  if (helper_.joinable()) helper_.join();
}
