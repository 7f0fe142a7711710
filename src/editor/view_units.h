// Window rows and text columns as distinct kinds of number, so that one is never passed as the
// other.
#pragma once

#include <compare>
#include <cstdint>

template <class Tag> struct ViewUnit {
  int32_t Value = 0;
  constexpr ViewUnit() = default;
  constexpr explicit ViewUnit(int32_t value) : Value(value) {}
  friend constexpr auto operator<=>(ViewUnit, ViewUnit) = default;
  constexpr ViewUnit operator+(int32_t n) const { return ViewUnit(Value + n); }
  constexpr ViewUnit operator-(int32_t n) const { return ViewUnit(Value - n); }
};

// A shown row of a window, 1 = the top row.
using ScreenRow = ViewUnit<struct ScreenRowTag>;
// A text column, 1 = the first character of a line.
using TextCol = ViewUnit<struct TextColTag>;

// The cell under a pixel of the text area.
struct Cell {
  ScreenRow Row;
  TextCol Col;
};
