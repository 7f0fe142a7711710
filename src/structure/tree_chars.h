// The box-drawing characters of the tree drawn into a file's indentation.
#pragma once

#include <array>
#include <cstdint>

inline constexpr uint8_t kTreeBar = 179;    // │
inline constexpr uint8_t kTreeCorner = 192; // └
inline constexpr uint8_t kTreeTee = 195;    // ├
inline constexpr uint8_t kTreeDash = 196;   // ─
inline constexpr uint8_t kTreeStop = 255;   // no tree character after this one is touched

// The thirteen characters a re-tree or untree erases; only 179, 192, 195 and 196 are drawn.
// A table, because every character of every line is tested in each pass.
inline constexpr auto kTreeCharTable = [] {
  std::array<bool, 256> table{};
  for (int c : {174, 175, 179, 180, 191, 192, 193, 194, 195, 196, 197, 217, 218})
    table[c] = true;
  return table;
}();
inline constexpr bool IsTreeChar(uint8_t c) {
  return kTreeCharTable[c];
}

// Characters that do not count as the content end of a line when comments are matched.
inline constexpr bool IsTrailingDrawChar(uint8_t c) {
  return c == 179 || c == 180 || (c >= 191 && c <= 197) || c == 217 || c == 218;
}
