// The code page 437 to Unicode table through which the edit view shows each byte.
#include "qt/cp437.h"

#include <array>

#include "core/cp437_unicode.h"

namespace {
// Bytes 0..31 and 127 show their graphic glyphs, as the text screen showed them (0 as a space);
// the other bytes show their characters.
constexpr std::array<char16_t, 32> kControlGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr char16_t kDeleteGlyph = 0x2302;

constexpr auto kCp437 = [] {
  std::array<char16_t, 256> table{};
  for (size_t b = 0; b < 256; ++b)
    table[b] = b < 32 ? kControlGlyphs[b] : static_cast<char16_t>(Cp437Char(uint8_t(b)));
  table[127] = kDeleteGlyph;
  return table;
}();
} // namespace

char16_t Cp437ToUnicode(uint8_t byte) {
  return kCp437[byte];
}

QString Cp437ToQString(std::string_view bytes) {
  QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* dst = out.data();
  for (char c : bytes)
    *dst++ = QChar(kCp437[static_cast<uint8_t>(c)]);
  return out;
}
