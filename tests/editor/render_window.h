// A test edit window holding given lines, and a printout of what its rows draw.
#pragma once

#include <cstring>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/draw_row.h"
#include "editor/edit_window.h"
#include "editor/paint_rows.h"
#include "platform/headless_canvas.h"
#include "support/file_text.h"

class ViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    Session = SessionOptions{};
    Session.ActiveEdit = &Window;
    Session.RedDots = true;
    Session.GoldDots = true;
    // Fixed colours, so that the literals below do not follow the shipped defaults.
    FileRec& file = Window.File;
    file.TextAttr = file.BlankAttr = 0xE0;
    file.BlockAttr = 0x0E;
    file.TreeAttr = 0xB0;
  }

  // Replaces the window's text; the view is rows by cols cells of 8 by 16 pixels.
  void Load(const std::vector<std::string>& texts, int rows = 4, int cols = 20) {
    FileRec& file = Window.File;
    FillFile(file, texts);
    file.CursorRow = 1;
    file.CursorCol = 1;
    file.LeftCol = 1;
    file.RowsVisible = rows;
    file.ColsVisible = cols;
    file.LineHeight = 16;
    file.CharWidth = 8;
    file.TextLeft = 14;
  }

  LineRec* Line(int n) {
    LineRec* line = Window.File.TopLine;
    while (line && line->Prev)
      line = line->Prev;
    for (int i = 1; i < n && line; ++i)
      line = line->Next;
    return line;
  }

  void AddNote(LineRec* line, uint8_t kind, uint8_t d0, uint8_t d1, uint8_t d2) {
    LineNote* note = PushNote(line);
    note->Kind = kind;
    note->D0 = d0;
    note->D1 = d1;
    note->D2 = d2;
  }

  EditWindow Window;
};

// One text line per shown row: the margin mark, the cells and the attribute runs, as
//   "G |text                |E0x20"
// Marks: R red dot, G gold dot, < text left of the view, > text right of it, ^ hidden spacers
// above, v hidden levels below, 1..9 the number of a jump-to marker on the row. A last line gives
// the caret's cell or the cross-hair's pixels.
inline std::string MarginMarks(const EditWindow& window, const RowDrawing& drawing) {
  const FileRec& file = window.File;
  const int dotCol = file.TextLeft - kDotColumnOffset;
  std::string marks;
  for (const MarginShape& shape : drawing.Shapes) {
    if (shape.Kind == MarginShapeKind::Dot) {
      marks += shape.Colour == 9 ? 'R' : 'G';
    } else if (shape.Points[0].Y == drawing.Y - 1) {
      marks += '^';
    } else if (shape.Points[0].X == dotCol + 5) {
      marks += 'v';
    } else {
      marks += shape.Points[2].X == dotCol ? '<' : '>';
    }
  }
  marks += drawing.MarkerNumber.Text;
  marks.resize(2, ' ');
  return marks;
}

inline std::string RenderGrid(const EditWindow& window) {
  const FileRec& file = window.File;
  HeadlessCanvas canvas(file.RowsVisible, file.ColsVisible);
  PaintRows(window, ScreenRow(1), ScreenRow(file.RowsVisible), true, canvas);
  std::string out;
  for (int r = 1; r <= file.RowsVisible; ++r) {
    const size_t index = static_cast<size_t>(r - 1);
    const RowRec* row = index < file.RowCache.size() ? &file.RowCache[index] : nullptr;
    const RowDrawing drawing = DrawRow(window, (r - 1) * file.LineHeight, row, true);
    out += MarginMarks(window, drawing) + "|" + canvas.RowText(r) + "|" + canvas.RowRuns(r) + "\n";
  }
  if (file.CaretState == 3)
    out += "cross " + std::to_string(window.Screen.CrossVertical.X) + "," +
           std::to_string(window.Screen.CrossHorizontal.Y) + "\n";
  else if (file.CaretState == 2)
    out += "caret " + std::to_string(file.CursorRow) + "," + std::to_string(file.CursorCol) + "\n";
  return out;
}
