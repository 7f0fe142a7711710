// Mouse clicks, drags with automatic scrolling, and double clicks in an edit window's client area.
#include "editor/mouse.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/place_cursor.h"
#include "editor/repaint.h"
#include "editor/scroll.h"
#include "editor/shown_lines.h"
#include "structure/tree_trim.h"

// Turns pixel positions into cursor moves, block extension and scrolling. MouseDown notes the
// starting cell; MouseDrag sorts the position into a zone kept in Session.MouseAnchor, and
// AutoScrollTick scrolls by that zone. Inside the text a drag goes to ExtendSelectionHook instead.
// MouseUp ends the drag, places the cursor and leaves the pixel column in Session.ClickX, which
// DoubleClick negates to tell the next MouseUp to resume painting.
SelectionExtender ExtendSelectionHook = nullptr;
WordSelector SelectWordHook = nullptr;

namespace {

constexpr uint8_t kPanelSilver = 7;

void Extend(EditWindow& window, int row, int col) {
  if (ExtendSelectionHook) ExtendSelectionHook(window, row, col);
}

void ShowTrimInfo(EditWindow& window, const RowRec& row, int y) {
  const FileRec& file = window.File;
  InfoBox& box = window.Screen.TreeLineBox;
  // TrimBelow 5 at trim level 3 gives 2 hidden levels; a TrimBelow of 0 means nothing is hidden.
  const int hidden = row.TrimBelow ? row.TrimBelow - file.TrimLevel : 0;
  box.Text = "Line " + std::to_string(row.LineNo) + " :  " + std::to_string(hidden) +
             " Hidden lower levels";
  if (SpacersShown(window)) {
    box.Width = 200;
  } else {
    box.Width = 450;
    box.Text +=
        "  &  " + std::to_string(SpacerLinesAbove(row.Line)) + " Comment/Blank spacer lines above";
  }
  box.X = file.TextLeft - 6;
  box.Y = y;
  box.Shown = true;
  if (window.Screen.Sink) window.Screen.Sink->CursorPlaced();
}

} // namespace

Cell CellAt(const FileRec& file, int x, int y) {
  const int lineHeight = std::max(file.LineHeight, 1);
  // Integer division truncates toward zero, so negative y is rounded down by hand. With a line
  // height of 16, y 0 gives row 1, y -1 gives row 0 and y -17 gives row -1.
  const int row = (y >= 0 ? y / lineHeight : -((-y + lineHeight - 1) / lineHeight)) + 1;
  const int col = (x - file.TextLeft) / std::max(file.CharWidth, 1) + file.LeftCol;
  // Right of the last column a line can have, the mouse stands on that column.
  return {ScreenRow(row), TextCol(std::clamp(col, 1, kMaxLineLength))};
}

void MouseDown(EditWindow& window, int x, int y) {
  FileRec& file = window.File;
  // Wherever the press falls (the margin, or during a pan), a drag that follows starts here.
  const Cell cell = CellAt(file, x, y);
  Session.MouseRow = cell.Row.Value;
  Session.MouseCol = cell.Col.Value;
  Session.DragLine = nullptr;
  // During a pan no drag zone may stay set, or the timer would scroll as well.
  if (Session.SpinRow != 0) {
    Session.MouseAnchor = 0;
    return;
  }
  if (x < file.TextLeft) {
    // The info box belongs to a trimmed view; at trim level 0 a margin press shows nothing.
    if (file.TrimLevel == 0) return;
    const size_t index = static_cast<size_t>(Session.MouseRow - 1);
    if (Session.MouseRow >= 1 && index < file.RowCache.size())
      ShowTrimInfo(window, file.RowCache[index], y);
    return;
  }
}

void MouseDrag(EditWindow& window, int x, int y) {
  // Painting stays suspended between a double click and its release, so moves in between do not
  // disturb the selected word.
  if (Session.PaintSuspended) return;
  FileRec& file = window.File;
  const Cell cell = CellAt(file, x, y);
  const int r = cell.Row.Value;
  const int c = cell.Col.Value;
  int zone = 0;
  // Rows are tested before columns, so a corner counts as above or below. The last visible row
  // already belongs to the lower zone.
  if (r <= 0)
    zone = kDragAbove;
  else if (r >= file.RowsVisible)
    zone = kDragBelow;
  else if (x < file.TextLeft)
    zone = kDragLeft;
  else if (c >= file.LeftCol + file.ColsVisible)
    zone = kDragRight;
  // Zone 0 is stored too, which stops the automatic scrolling when the mouse returns to the text.
  Session.MouseAnchor = zone;
  // The timer has no mouse position of its own, so the coordinate along the edge is kept for it: a
  // column for the upper and lower zones, a row for the side zones.
  if (zone == kDragAbove || zone == kDragBelow) Session.DragColumnOrRow = c;
  if (zone == kDragLeft || zone == kDragRight) Session.DragColumnOrRow = r;
  if (zone == kDragAbove) {
    CursorLineToRow(file, ScreenRow(1));
    file.CursorRow = 1;
  } else if (zone == kDragBelow) {
    int row = std::min<int>(r, static_cast<int>(file.RowCache.size()));
    // Rows below the last line have no line to put the cursor on, so the search steps up to one
    // that has.
    while (row > 1 && !LineOfRow(file, ScreenRow(row)))
      --row;
    CursorLineToRow(file, ScreenRow(row));
    file.CursorRow = std::max(row, 1);
  } else if (zone != 0) {
    file.CursorRow = r;
  }
  if (zone != 0) {
    file.CursorCol = c;
    PlaceCursor(window);
    return;
  }
  // Moves within the cell held in MouseRow and MouseCol extend nothing, so a slight shake during a
  // click starts no block.
  if (r != Session.MouseRow || c != Session.MouseCol) Extend(window, r, c);
}

void AutoScrollTick(EditWindow& window) {
  if (Session.PaintSuspended) return;
  FileRec& file = window.File;
  switch (Session.MouseAnchor) {
  case kDragAbove:
    ScrollRowsDown(window);
    Extend(window, 1, Session.DragColumnOrRow);
    break;
  case kDragBelow:
    ScrollRowsUp(window);
    Extend(window, file.RowsVisible, Session.DragColumnOrRow);
    break;
  case kDragLeft:
    if (file.LeftCol >= 2) {
      CursorLeft(window);
      Extend(window, Session.DragColumnOrRow, file.LeftCol);
    }
    break;
  case kDragRight:
    // The sum is the column just right of the view. It may reach 256, the exclusive end column of
    // a block that takes in column 255.
    if (file.LeftCol + file.ColsVisible <= 256) {
      CursorRight(window);
      Extend(window, Session.DragColumnOrRow, file.LeftCol + file.ColsVisible);
      // The cursor may have moved past the right edge, so it is pulled back to the last visible
      // column.
      file.CursorCol = std::min(file.CursorCol, file.LeftCol + file.ColsVisible - 1);
    }
    break;
  default:
    break;
  }
}

void MouseUp(EditWindow& window, int x, int y) {
  FileRec& file = window.File;
  InfoBox& box = window.Screen.TreeLineBox;
  // The release that closes the info box does nothing else; the cursor stays where it was.
  if (box.Shown) {
    box.Shown = false;
    if (window.Screen.Sink) window.Screen.Sink->CursorPlaced();
    return;
  }
  if (Session.DragLine || Session.MouseAnchor != 0) {
    Session.PaintSuspended = false;
    Session.DragLine = nullptr;
    Session.MouseAnchor = 0;
  }
  if (Session.ClickX < 0) {
    Session.PaintSuspended = false;
    Session.ClickX = 0;
  }
  const Cell cell = CellAt(file, x, y);
  const int r = cell.Row.Value;
  LineRec* rowLine = LineOfRow(file, ScreenRow(r));
  if (Session.SpinRow != 0) {
    // The sign of SpinRow holds the direction and its size the row. At -10, a click on row 8
    // stores -8; at 10, a click on row 12 stores 12.
    const bool down = Session.SpinRow < 0;
    const bool stays = down ? r <= -Session.SpinRow : r >= Session.SpinRow;
    file.CursorCol = cell.Col.Value;
    if (stays) {
      Session.SpinRow = down ? -r : r;
      EndPan(window);
      return;
    }
    // A click outside the pan's rows ends it where the view now stands.
    Session.SpinRow = 0;
    window.Screen.PanTopLine = nullptr;
    window.Screen.Status.LineNo.Bg = kPanelSilver;
    if (CursorLineToRow(file, ScreenRow(r))) file.CursorRow = r;
    Session.ClickX = x;
    DrawAllRows(window, true);
    PlaceCursor(window);
    return;
  }
  // A click below the last line leaves the cursor and ClickX alone.
  if (!rowLine) return;
  Session.ClickX = x;
  if (x < file.TextLeft) {
    if (file.TrimLevel == 0) DrawRowRange(window, ScreenRow(r), ScreenRow(r), true);
    return;
  }
  CursorLineToRow(file, ScreenRow(r));
  file.CursorRow = r;
  // Here x is not left of TextLeft, so the quotient cannot be negative and only the upper limit is
  // applied.
  file.CursorCol =
      std::min((x - file.TextLeft) / std::max(file.CharWidth, 1) + file.LeftCol, kMaxLineLength);
  PlaceCursor(window);
}

void DoubleClick(EditWindow& window) {
  // This also turns away a ClickX that is 0 or already negated.
  if (Session.ClickX <= window.File.TextLeft) return;
  Session.ClickX = -Session.ClickX;
  if (SelectWordHook) SelectWordHook(window);
  // Must come before the suspension below, since Refresh does nothing while painting is suspended.
  Refresh(window, false);
  Session.PaintSuspended = true;
}
