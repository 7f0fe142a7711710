// Showing the editor's single-byte code page 437 text as Unicode.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

char16_t Cp437ToUnicode(uint8_t byte);
QString Cp437ToQString(std::string_view bytes);
// The same for text of several lines: line breaks and NUL stay themselves instead of the glyphs
// drawn for them, so that the text keeps its lines.
QString Cp437TextToQString(std::string_view bytes);
// Whether a character crosses between the two forms of such text as itself.
inline bool PassesAsIs(char16_t c) {
  return c == u'\r' || c == u'\n' || c == u'\0';
}
