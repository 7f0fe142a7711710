// Carrying out a repaint request: rebuilding rows of the cache and having them drawn.
#include "editor/repaint.h"

#include "core/front_end.h"
#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/form_resize.h"
#include "editor/place_cursor.h"
#include "editor/repaint_flags.h"
#include "editor/window_list.h"

// Carries out repaints in two stages: rows of the cache are rebuilt from the lines, then the
// window's sink is told which rows changed. ApplyRepaint picks the stages and their extent from
// the flag bits. While Session.PaintSuspended is set, both stages are skipped, but the cursor is
// still placed.
void DrawRowRange(EditWindow& window, ScreenRow first, ScreenRow last, bool withMargin) {
  if (Session.PaintSuspended || !window.Screen.Sink || last < first) return;
  window.Screen.Sink->RowsChanged(first, last, withMargin);
}

void DrawAllRows(EditWindow& window, bool withMargin) {
  DrawRowRange(window, ScreenRow(1), ScreenRow(window.File.RowsVisible), withMargin);
}

void Refresh(EditWindow& window, bool withMargin) {
  if (Session.PaintSuspended) return;
  BuildRows(window);
  DrawAllRows(window, withMargin);
}

void ApplyRepaint(EditWindow& window, uint8_t flags) {
  FileRec& file = window.File;
  const bool cursorRowOnly = flags & kRepaintCursorRow;
  const bool withMargin = flags & kRepaintMargin;
  // Rebuilding comes before drawing, so that the sink is not sent to stale rows.
  if ((flags & kRepaintRebuild) && !Session.PaintSuspended) {
    if (!cursorRowOnly) {
      BuildRows(window);
    } else if (RowRec* row = RowOf(file, file.CurLine)) {
      RebuildRow(window, *row);
    }
  }
  if (flags & kRepaintDraw) {
    if (!cursorRowOnly) {
      DrawAllRows(window, withMargin);
    } else if (RowOf(file, file.CurLine)) {
      // A cursor line outside the cache has no row number, so nothing is drawn for it.
      const ScreenRow row = RowNumberOf(file, file.CurLine);
      DrawRowRange(window, row, row, withMargin);
    }
  }
  if (flags & kRepaintPlaceCursor) PlaceCursor(window);
}

void ApplyRepaint() {
  const uint8_t flags = Session.RepaintFlags;
  // The request is taken and cleared first, so it is dropped even when no window is active.
  Session.RepaintFlags = 0;
  if (flags == 0 || !Session.ActiveEdit) return;
  ApplyRepaint(*Session.ActiveEdit, flags);
}

void RefreshAllWindows(bool relayout) {
  if (relayout) TheFrontEnd().RelayoutWindows();
  // The mode holds for the whole loop and goes back to 0 afterwards, whatever it was before.
  Session.PaintMode = 2;
  for (EditWindow* window : OpenWindows()) {
    FormResize(*window);
    Refresh(*window, true);
  }
  Session.PaintMode = 0;
}
