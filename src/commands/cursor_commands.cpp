// Cursor movement commands of the edit window.
#include "commands/cursor_commands.h"

#include <algorithm>

#include "core/line_store.h"
#include "editor/build_rows.h"
#include "editor/cursor_steps.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/repaint_flags.h"
#include "editor/shown_lines.h"
#include "editor/word_class.h"

namespace {
// Moves the cursor and the view of an edit window and chooses how much to repaint. A command first
// settles the Shift-selection through StartMove, then changes the line, row, column or view, and
// sets Session.RepaintFlags, in many cases by comparing LeftCol or TopLine with their values
// before the move. CurLine, CurLineNo, CursorRow and TopLine describe one position together, so
// code that changes one has to bring the others along.
constexpr uint8_t kRepaintCursorRowPlace = kRepaintDraw | kRepaintCursorRow | kRepaintPlaceCursor;

// A plain movement ends a Shift-selection before it moves.
void StartMove(bool plain) {
  if (plain) Session.MouseAnchor = 0;
}

// With LeftCol unchanged the text on the screen has not shifted sideways, and placing the cursor
// is enough; otherwise the rows are drawn again.
uint8_t ColumnRepaint(const FileRec& file, int oldLeft) {
  return file.LeftCol == oldLeft ? kRepaintPlaceCursor : kRepaintRedraw;
}

// Keeps the cursor on its row after the view moved, on the nearest row above that has a line.
void TakeLineOfCursorRow(FileRec& file) {
  while (file.CursorRow > 1 && !LineOfRow(file, ScreenRow(file.CursorRow)))
    --file.CursorRow;
  CursorLineToRow(file, ScreenRow(file.CursorRow));
}

// Tells whether no shown line follows the last cached row. An empty cache counts as the end, which
// also keeps back() from being called on an empty container. The answer is only as current as
// RowCache.
bool EndOfFileShown(const EditWindow& window) {
  const FileRec& file = window.File;
  if (file.RowCache.empty()) return true;
  int passed = 0;
  return !NextShownLine(window, file.RowCache.back().Line, passed);
}
} // namespace

void CursorLeftCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  const int oldLeft = window.File.LeftCol;
  CursorLeft(window);
  Session.RepaintFlags = window.File.LeftCol == oldLeft ? kRepaintCursorRowPlace : kRepaintRedraw;
}

void CursorRightCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  const int oldLeft = window.File.LeftCol;
  CursorRight(window);
  Session.RepaintFlags = window.File.LeftCol == oldLeft ? kRepaintCursorRowPlace : kRepaintRedraw;
}

void CursorUpCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  const LineRec* oldTop = window.File.TopLine;
  RowUp(window);
  // A different top line means that the view scrolled, so drawing the cursor row alone would not
  // do.
  Session.RepaintFlags = window.File.TopLine == oldTop ? kRepaintCursorRowPlace : kRepaintRedraw;
}

void CursorDownCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  const LineRec* oldTop = window.File.TopLine;
  RowDown(window);
  Session.RepaintFlags = window.File.TopLine == oldTop ? kRepaintCursorRowPlace : kRepaintRedraw;
}

void LineStartCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  const int oldLeft = file.LeftCol;
  file.CursorCol = 1;
  BringColumnIntoView(file, 1);
  Session.RepaintFlags = ColumnRepaint(file, oldLeft);
}

void LineEndCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  const int oldLeft = file.LeftCol;
  file.CursorCol = EndOfTextColumn(file.CurLine);
  BringColumnIntoView(file, 1);
  Session.RepaintFlags = ColumnRepaint(file, oldLeft);
}

void PageDownCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  bool moved = false;
  // Takes at most RowsVisible - 1 scroll steps, 19 for 20 rows. It stops earlier at the end of the
  // file or when a step leaves TopLine where it was.
  for (int i = 1; i < file.RowsVisible && !EndOfFileShown(window); ++i) {
    const LineRec* oldTop = file.TopLine;
    ScrollRowsUp(window);
    if (file.TopLine == oldTop) break;
    moved = true;
  }
  // The cursor line is taken from its row only after a real move; when the end was already shown,
  // the cursor stays on its line.
  if (moved) TakeLineOfCursorRow(file);
  Session.RepaintFlags = kRepaintRedraw;
}

void PageUpCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  bool moved = false;
  for (int i = 1; i < file.RowsVisible; ++i) {
    const LineRec* oldTop = file.TopLine;
    ScrollRowsDown(window);
    // The only test for the start of the file: a step that cannot move TopLine ends the loop.
    if (file.TopLine == oldTop) break;
    moved = true;
  }
  if (moved) TakeLineOfCursorRow(file);
  Session.RepaintFlags = kRepaintRedraw;
}

void WordLeftCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  const int oldLeft = file.LeftCol;
  if (file.CursorCol <= 1) {
    // At column 1 the next word to the left is on a row above, so the cursor goes to the end of
    // that text. The first line has nothing above it, and the command returns without setting
    // repaint flags.
    if (!file.CurLine->Prev) return;
    RowUp(window);
    file.CursorCol = EndOfTextColumn(file.CurLine);
  } else {
    file.CursorCol = WordStartLeftOf(file.CurLine, file.CursorCol);
  }
  BringColumnIntoView(file, 1);
  Session.RepaintFlags = ColumnRepaint(file, oldLeft);
}

void WordRightCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  const int oldLeft = file.LeftCol;
  LineRec* line = file.CurLine;
  // On the last line there is nowhere further to go once the cursor is at or past the end of the
  // content.
  if (!line->Next && file.CursorCol >= ContentLength(line)) return;
  const int next = NextWordColumn(line, file.CursorCol);
  // Three cases in order: a further word on this line is taken; from within the last word the
  // cursor goes to the end of the text; from any other character it goes to column 1 of the row
  // below.
  if (next > 0) {
    file.CursorCol = next;
  } else if (IsWordChar(CharOf(line, file.CursorCol))) {
    file.CursorCol = EndOfTextColumn(line);
  } else {
    RowDown(window);
    file.CursorCol = 1;
  }
  BringColumnIntoView(file, 1);
  Session.RepaintFlags = ColumnRepaint(file, oldLeft);
}

void FileTopCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  // Going to the top does not leave tree-trim mode: that is the trim command's, with its panels.
  const uint8_t trimLevel = window.File.TrimLevel;
  GoToFirstLine(window.File);
  window.File.TrimLevel = trimLevel;
  Session.RepaintFlags = kRepaintAll;
}

void FileBottomCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  // Goes line by line so that CurLineNo stays in step. The cursor row grows until it reaches the
  // bottom, after which TopLine moves instead: from row 18 of 20, two steps bring the row to 20
  // and each later one moves the top line.
  while (file.CurLine->Next) {
    SetCursorLine(file, file.CurLine->Next, file.CurLineNo + 1);
    if (file.CursorRow < file.RowsVisible)
      ++file.CursorRow;
    else
      file.TopLine = file.TopLine->Next;
  }
  // The walk above counts hidden lines as rows too, so its row and top line do not fit a trimmed
  // view and are set anew. If no line is shown, the way back ends at the first line.
  if (file.TrimLevel != 0) {
    // The last line shown at this level goes to the top row.
    while (!IsShownLine(window, file.CurLine) && file.CurLine->Prev)
      SetCursorLine(file, file.CurLine->Prev, file.CurLineNo - 1);
    file.TopLine = file.CurLine;
    file.CursorRow = 1;
  }
  file.CursorCol = EndOfTextColumn(file.CurLine);
  BringColumnIntoView(file, 1);
  Session.RepaintFlags = kRepaintAll;
}

void WindowTopCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  CursorLineToTop(file);
  file.CursorRow = 1;
  Session.RepaintFlags = kRepaintPlaceCursor;
}

void WindowBottomCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  // A short file fills fewer rows than the window offers, so the cached rows limit the move; with
  // an empty cache the cursor stays where it is.
  const int rows = std::min(file.RowsVisible, static_cast<int>(file.RowCache.size()));
  if (rows > 0) {
    file.CursorRow = rows;
    CursorLineToRow(file, ScreenRow(rows));
  }
  Session.RepaintFlags = kRepaintPlaceCursor;
}

void PanLeftCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  // Cursor and view go left by one window width, and each stops at 1 by itself. With 80 columns, a
  // view at 101 and the cursor at 120 become 21 and 40, but 41 and 60 both become 1.
  file.CursorCol = std::max(1, file.CursorCol - file.ColsVisible);
  file.LeftCol = std::max(1, file.LeftCol - file.ColsVisible);
  Session.RepaintFlags = kRepaintRedraw;
}

void PanRightCommand(EditWindow& window, bool plain) {
  StartMove(plain);
  FileRec& file = window.File;
  // When the next view would start beyond kMaxCursorCol the view stays, and the limit below then
  // puts the cursor on kMaxCursorCol.
  if (file.LeftCol + file.ColsVisible > kMaxCursorCol) {
    file.CursorCol = file.LeftCol + file.ColsVisible;
  } else {
    // The cursor keeps its distance from the left edge: with 80 columns, a view at 1 and the
    // cursor at 10 become 81 and 90.
    const int fromLeft = file.CursorCol - file.LeftCol;
    file.LeftCol += file.ColsVisible;
    file.CursorCol = file.LeftCol + fromLeft;
  }
  file.CursorCol = std::min(kMaxCursorCol, file.CursorCol);
  Session.RepaintFlags = kRepaintRedraw;
}
