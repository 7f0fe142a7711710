// One row's drawing as data: margin marks and text runs with their pixel places and colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/row_rec.h"
#include "editor/window_screen.h"

class EditWindow;

struct PixelPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

enum class MarginShapeKind : uint8_t { Dot, Triangle };

// A filled circle (its bounding box's top-left corner and diameter) or a filled triangle.
struct MarginShape {
  MarginShapeKind Kind = MarginShapeKind::Dot;
  uint8_t Colour = 0; // palette index
  PixelPoint At;
  int32_t Diameter = 0;
  std::array<PixelPoint, 3> Points{};
};

// One text-out: a string of cells starting at (X, Y) in the attribute's colours.
struct TextRun {
  int32_t X = 0;
  std::string Text;
  uint8_t Attr = 0;
  bool Upright = false; // drawn upright in an italic window font
};

struct RowDrawing {
  int32_t Y = 0;
  bool ClearMargin = false;         // the margin cell is cleared to black first
  PixelRect Margin;                 // the margin cell of the row
  std::vector<TextRun> UprightFill; // italic clearing before the runs
  std::vector<MarginShape> Shapes;
  TextRun MarkerNumber; // the jump-to marker's number over the margin marks; empty for none
  std::vector<TextRun> Runs;
};

inline constexpr int32_t kDotColumnOffset = 12; // the dot column begins this far left of TextLeft

int32_t DotDiameter(int32_t lineHeight);
// The drawing of row (none: an empty row below the end of the file) at pixel row y.
RowDrawing DrawRow(const EditWindow& window, int32_t y, const RowRec* row, bool withMargin);
