// The box-drawing characters of the tree drawn into a file's indentation.
#pragma once

#include <cstdint>

inline constexpr uint8_t kTreeBar = 179;    // │
inline constexpr uint8_t kTreeCorner = 192; // └
inline constexpr uint8_t kTreeTee = 195;    // ├
inline constexpr uint8_t kTreeDash = 196;   // ─
inline constexpr uint8_t kTreeStop = 255;   // no tree character after this one is touched

// The thirteen characters a re-tree or untree erases; only 179, 192, 195 and 196 are drawn.
inline constexpr bool IsTreeChar(uint8_t c) {
  return c == 174 || c == 175 || c == 179 || c == 180 || c == 191 || c == 192 || c == 193 ||
         c == 194 || c == 195 || c == 196 || c == 197 || c == 217 || c == 218;
}

// Characters that do not count as the content end of a line when comments are matched.
inline constexpr bool IsTrailingDrawChar(uint8_t c) {
  return c == 179 || c == 180 || (c >= 191 && c <= 197) || c == 217 || c == 218;
}
