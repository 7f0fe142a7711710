// The recording canvas.
#include "platform/headless_canvas.h"

#include <cstdio>

namespace {
// Masking to one byte keeps the result at two digits, which fits the buffer with its terminator.
std::string Hex2(unsigned value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}
} // namespace

// A negative size becomes 0 and gives an empty grid. The cells start as spaces with attribute 0.
HeadlessCanvas::HeadlessCanvas(int rows, int cols)
    : RowCount(rows > 0 ? rows : 0), ColCount(cols > 0 ? cols : 0),
      Chars(static_cast<size_t>(RowCount) * ColCount, ' '),
      Attrs(static_cast<size_t>(RowCount) * ColCount, 0) {}

// Clips the text to the row, skipping what lies left of column 1 and stopping past the last
// column. "HELLO" at column -1 loses "HE" and puts the first "L" in column 1.
void HeadlessCanvas::Text(int row, int col, std::string_view text, uint8_t attr) {
  if (row < 1 || row > RowCount) return;
  for (size_t i = 0; i < text.size(); ++i) {
    const long c = col + static_cast<long>(i);
    if (c < 1) continue;
    if (c > ColCount) break;
    Chars[Index(row, static_cast<int>(c))] = text[i];
    Attrs[Index(row, static_cast<int>(c))] = attr;
  }
}

// Shapes are logged in call order and leave the character cells alone; this one reads like "circle
// 10,20 d5 c3".
void HeadlessCanvas::Circle(int centreX, int centreY, int diameter, uint8_t colour) {
  ShapeLog.push_back("circle " + std::to_string(centreX) + "," + std::to_string(centreY) + " d" +
                     std::to_string(diameter) + " c" + std::to_string(colour));
}

void HeadlessCanvas::Rectangle(int left, int top, int width, int height, uint8_t colour) {
  ShapeLog.push_back("rect " + std::to_string(left) + "," + std::to_string(top) + " " +
                     std::to_string(width) + "x" + std::to_string(height) + " c" +
                     std::to_string(colour));
}

void HeadlessCanvas::Polygon(const std::vector<CanvasPoint>& points, uint8_t colour) {
  std::string entry = "polygon";
  for (const CanvasPoint& p : points)
    entry += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
  ShapeLog.push_back(entry + " c" + std::to_string(colour));
}

std::string HeadlessCanvas::RowText(int row) const {
  if (row < 1 || row > RowCount) return {};
  return Chars.substr(Index(row, 1), static_cast<size_t>(ColCount));
}

// Describes the row as runs of equal attributes, each a hex attribute and a length: five cells of
// 07 and then three of 1F give "07x5 1Fx3".
std::string HeadlessCanvas::RowRuns(int row) const {
  std::string runs;
  if (row < 1 || row > RowCount) return runs;
  int col = 1;
  while (col <= ColCount) {
    const uint8_t attr = AttrAt(row, col);
    int end = col;
    // The bound is tested first, so the cell after the last column is never read.
    while (end < ColCount && AttrAt(row, end + 1) == attr)
      ++end;
    if (!runs.empty()) runs += ' ';
    runs += Hex2(attr) + "x" + std::to_string(end - col + 1);
    col = end + 1;
  }
  return runs;
}
