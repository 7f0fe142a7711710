// Drawing rows of the row cache onto a canvas, one text-out per attribute run.
#include "editor/paint_rows.h"

#include <vector>

#include "editor/edit_window.h"
#include "platform/canvas.h"

namespace {
// Replays laid-out rows on a canvas, turning pixel positions back into text cells. PaintRows finds
// each row's cache record, has DrawRow lay it out and passes the result to PaintRowDrawing. Later
// layers cover earlier ones there, so the order of the steps is part of the picture.
constexpr uint8_t kMarginBlack = 0;

int FloorDiv(int a, int b) {
  // Rounds down for negative a too: -3 over 8 gives -1, hence cell 0, where plain division would
  // give 0 and put margin text in cell 1.
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

void PaintRowDrawing(const EditWindow& window, const RowDrawing& drawing, ScreenRow row,
                     Canvas& canvas) {
  const FileRec& file = window.File;
  // A width not yet set counts as 1, which keeps the divisions below valid.
  const int charWidth = file.CharWidth > 0 ? file.CharWidth : 1;
  for (const TextRun& run : drawing.UprightFill)
    canvas.Text(row.Value, FloorDiv(run.X - file.TextLeft, charWidth) + 1, run.Text, run.Attr);
  // Clearing has to precede the shapes and the marker number, or it would wipe them out.
  if (drawing.ClearMargin)
    canvas.Rectangle(drawing.Margin.X, drawing.Margin.Y, drawing.Margin.Width,
                     drawing.Margin.Height, kMarginBlack);
  for (const MarginShape& shape : drawing.Shapes) {
    if (shape.Kind == MarginShapeKind::Dot) {
      // At is the corner of the dot's box, while the circle is given its centre, half a diameter
      // further on.
      canvas.Circle(shape.At.X + shape.Diameter / 2, shape.At.Y + shape.Diameter / 2,
                    shape.Diameter, shape.Colour);
    } else {
      std::vector<CanvasPoint> points;
      for (const PixelPoint& p : shape.Points)
        points.push_back({p.X, p.Y});
      canvas.Polygon(points, shape.Colour);
    }
  }
  if (!drawing.MarkerNumber.Text.empty())
    canvas.Text(row.Value, FloorDiv(drawing.MarkerNumber.X - file.TextLeft, charWidth) + 1,
                drawing.MarkerNumber.Text, drawing.MarkerNumber.Attr);
  for (const TextRun& run : drawing.Runs)
    canvas.Text(row.Value, FloorDiv(run.X - file.TextLeft, charWidth) + 1, run.Text, run.Attr);
}

void PaintRows(const EditWindow& window, ScreenRow first, ScreenRow last, bool withMargin,
               Canvas& canvas) {
  const FileRec& file = window.File;
  for (ScreenRow row = first; row <= last; row = row + 1) {
    const size_t index = static_cast<size_t>(row.Value - 1);
    // Row 1 is cache index 0; a null record makes DrawRow lay out a blank row.
    const RowRec* rec = index < file.RowCache.size() ? &file.RowCache[index] : nullptr;
    const int32_t y = (row.Value - 1) * file.LineHeight;
    PaintRowDrawing(window, DrawRow(window, y, rec, withMargin), row, canvas);
  }
}
