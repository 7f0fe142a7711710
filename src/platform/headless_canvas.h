// A canvas that records what is drawn: a grid of character cells and a log of the shapes.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

class HeadlessCanvas : public Canvas {
public:
  // A grid of rows by cols cells, all spaces in attribute 0.
  HeadlessCanvas(int rows, int cols);

  void Text(int row, int col, std::string_view text, uint8_t attr) override;
  void Circle(int centreX, int centreY, int diameter, uint8_t colour) override;
  void Rectangle(int left, int top, int width, int height, uint8_t colour) override;
  void Polygon(const std::vector<CanvasPoint>& points, uint8_t colour) override;

  int Rows() const { return RowCount; }
  int Cols() const { return ColCount; }
  char CharAt(int row, int col) const { return Chars[Index(row, col)]; }
  uint8_t AttrAt(int row, int col) const { return Attrs[Index(row, col)]; }
  // The characters of a row (1-based), trailing spaces included.
  std::string RowText(int row) const;
  // The attribute runs of a row as "ATTRxCOUNT" items in hex, e.g. "E0x5 0Ex3".
  std::string RowRuns(int row) const;
  // One line per shape drawn, in order: "circle X,Y dD cC", "rect X,Y WxH cC",
  // "polygon X,Y X,Y ... cC".
  const std::vector<std::string>& Shapes() const { return ShapeLog; }
  void ClearShapes() { ShapeLog.clear(); }

private:
  size_t Index(int row, int col) const {
    return static_cast<size_t>(row - 1) * ColCount + (col - 1);
  }
  int RowCount;
  int ColCount;
  std::string Chars;
  std::vector<uint8_t> Attrs;
  std::vector<std::string> ShapeLog;
};
