// Showing the editor's single-byte code page 437 text as Unicode.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

char16_t Cp437ToUnicode(uint8_t byte);
QString Cp437ToQString(std::string_view bytes);
