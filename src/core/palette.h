// The 16 standard colours in which every edit window is drawn, and the attribute byte's halves.
#pragma once

#include <array>
#include <cstdint>

struct Rgb {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum PaletteIndex : uint8_t {
  kBlack = 0,
  kMaroon = 1,
  kGreen = 2,
  kOlive = 3,
  kNavy = 4,
  kPurple = 5,
  kTeal = 6,
  kSilver = 7,
  kGray = 8,
  kRed = 9,
  kLime = 10,
  kYellow = 11,
  kBlue = 12,
  kFuchsia = 13,
  kAqua = 14,
  kWhite = 15,
};

inline constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},
    {0x80, 0x00, 0x00},
    {0x00, 0x80, 0x00},
    {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80},
    {0x80, 0x00, 0x80},
    {0x00, 0x80, 0x80},
    {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

// The colours' names, in palette order.
inline constexpr std::array<const char*, 16> kPaletteNames = {
    "black", "maroon", "green", "olive",  "navy", "purple",  "teal", "silver",
    "gray",  "red",    "lime",  "yellow", "blue", "fuchsia", "aqua", "white"};

// An attribute byte holds the foreground index in its high nibble, the background in its low.
inline constexpr uint8_t Foreground(uint8_t attr) {
  return attr >> 4;
}
inline constexpr uint8_t Background(uint8_t attr) {
  return attr & 0x0F;
}
inline constexpr uint8_t MakeAttr(uint8_t fg, uint8_t bg) {
  return static_cast<uint8_t>((fg << 4) | (bg & 0x0F));
}
inline constexpr Rgb ForegroundRgb(uint8_t attr) {
  return kPalette[Foreground(attr)];
}
inline constexpr Rgb BackgroundRgb(uint8_t attr) {
  return kPalette[Background(attr)];
}
