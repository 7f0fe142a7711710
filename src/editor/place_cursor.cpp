// Putting the caret or cross-hair, the status numbers and the scroll bars at the cursor.
#include "editor/place_cursor.h"

#include <algorithm>
#include <string>

#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/caret.h"
#include "editor/edit_window.h"
#include "editor/form_resize.h"

// Works out the cursor's pixel position from its column, its row and the first shown column, then
// publishes it in the window's Screen fields. With CursorCol 12, LeftCol 5, CharWidth 8 and
// TextLeft 40, the left edge is 7 * 8 + 40 = 96. PlaceCursor notifies the sink last, so the sink
// finds the fields already updated.
int32_t CaretLeft(const FileRec& file) {
  return (file.CursorCol - file.LeftCol) * file.CharWidth + file.TextLeft;
}

void PlaceCursor(EditWindow& window) {
  FileRec& file = window.File;
  WindowScreen& screen = window.Screen;
  const RowRec* row = RowOf(file, file.CurLine);
  // A cursor line outside the row cache has no number at hand, so 1 is shown.
  const int lineNo = row ? row->LineNo : 1;
  screen.Status.LineNo.Caption = std::to_string(lineNo);
  screen.VScroll.Max = std::max<int>(file.LineCount, 1);
  screen.VScroll.Position = lineNo;
  screen.FoundText.Shown = false;
  const int32_t x = CaretLeft(file);
  if (file.CaretState < kCaretCrossHair) {
    screen.CaretX = x;
    // The caret starts at the top of its row, the cross-hair line runs along the bottom: for row 3
    // at height 16, 32 against 48.
    screen.CaretY = (file.CursorRow - 1) * file.LineHeight;
    file.CaretState = kCaretShown;
  } else {
    Session.PaintMode = 1;
    screen.CrossVertical.X = x;
    screen.CrossHorizontal.Y = file.CursorRow * file.LineHeight;
  }
  screen.Status.ColNo.Caption = std::to_string(file.CursorCol);
  screen.HScroll.Position = file.CursorCol;
  if (screen.TabLineShown) FollowTabLine(window);
  if (screen.Sink) screen.Sink->CursorPlaced();
}

void PlaceCursor() {
  if (Session.ActiveEdit) PlaceCursor(*Session.ActiveEdit);
}

ScreenPoint CursorScreenPoint(const EditWindow& window) {
  const FileRec& file = window.File;
  const int32_t x = CaretLeft(file);
  const int32_t y = file.CursorRow * file.LineHeight;
  // Without a sink the point stays in window pixels.
  if (!window.Screen.Sink) return {x, y};
  return window.Screen.Sink->ToScreen(x, y);
}
