// The surface an edit window draws on: text in colour cells, and filled shapes in pixels.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct CanvasPoint {
  int X = 0;
  int Y = 0;
};

class Canvas {
public:
  virtual ~Canvas() = default;
  // Draws text from the character cell (row, col), both 1-based, in a colour attribute (foreground
  // palette index in the high four bits, background in the low four).
  virtual void Text(int row, int col, std::string_view text, uint8_t attr) = 0;
  // Filled shapes in a palette colour (0..15), in pixel coordinates of the same surface.
  virtual void Circle(int centreX, int centreY, int diameter, uint8_t colour) = 0;
  virtual void Rectangle(int left, int top, int width, int height, uint8_t colour) = 0;
  virtual void Polygon(const std::vector<CanvasPoint>& points, uint8_t colour) = 0;
};
