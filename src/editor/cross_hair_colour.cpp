// The colour of the cross-hair cursor's two lines.
#include "editor/cross_hair_colour.h"

#include "core/file_rec.h"

namespace {
constexpr uint8_t kRed = 9;
}

uint8_t CrossHairColour(const FileRec& file, bool insertMode) {
  const uint8_t attr = file.ExtraAttr;
  // The low four bits hold the background, the high four the foreground. With both attributes
  // 0xF0, insert mode wants 0, which equals the text background, so red is returned; overwrite
  // mode gets 15.
  const uint8_t wanted = insertMode ? (attr & 0x0F) : (attr >> 4);
  const uint8_t textBackground = file.TextAttr & 0x0F;
  if (wanted != textBackground) return wanted;
  return textBackground == kRed ? static_cast<uint8_t>(file.TextAttr >> 4) : kRed;
}
