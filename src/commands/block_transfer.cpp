// Direct copy and direct move: the target checks, the source removal and the copy engine.
#include "commands/block_transfer.h"

#include <string>

#include "commands/block_copy_engine.h"
#include "commands/block_delete.h"
#include "commands/block_state.h"
#include "commands/block_text.h"
#include "core/line_store.h"
#include "core/message_table.h"
#include "editor/edit_window.h"
#include "editor/repaint_flags.h"
#include "platform/dialogs.h"

namespace {
constexpr std::string_view kOverwriteQuestion =
    "Target area for direct copy is in overwrite mode.       Do you wish to proceed ?";

bool RefusedInTrim(const EditWindow& window) {
  if (window.File.TrimLevel == 0) return false;
  ShowWarning(kMessageTrimBlock);
  return true;
}

// Compares line pointers from the block's begin to its end, both included, and pays no heed to
// columns.
bool OnBlockLine(const LineRec* line) {
  for (const LineRec* l = Session.BlockBeginLine; l; l = l->Next) {
    if (l == line) return true;
    if (l == Session.BlockEndLine) break;
  }
  return false;
}

// The block's window, the other window being repainted once the block's marks are off it.
void ClearDisplayElsewhere(const EditWindow& window) {
  if (Session.BlockWindow != window.Handle) ClearBlockDisplay(true);
}
// The cursor line's text as it will be once the block has been taken out of it.
std::string TargetTextAfterRemoval(const EditWindow& window, const BlockRows& rows) {
  // Foretells the line that DeleteBlockText will leave, without changing anything. For a line-wrap
  // block the cursor must already be off the end line, because the part before bc is read from the
  // cursor line and the tail from the end line.
  const LineRec* line = window.File.CurLine;
  if (Session.BlockWindow != window.Handle || !OnBlockLine(line)) return std::string(TextOf(line));
  const int bc = Session.BlockBeginCol;
  if (!rows.Rect)
    return ColumnText(line, 1, bc, true) +
           ColumnText(Session.BlockEndLine, Session.BlockEndCol, 0, false);
  // "abcdefgh" with columns 3 to 6 leaves "ab" and "fgh". A whole-line rectangle leaves just what
  // stands before its begin column.
  std::string text = ColumnText(line, 1, bc, false);
  if (!rows.WholeLine) text += ColumnText(line, Session.BlockEndCol, 0, false);
  return text;
}
} // namespace

bool TargetAccepted(const EditWindow& window, const BlockRows& rows, bool forMove) {
  const FileRec& file = window.File;
  const bool here = Session.BlockWindow == window.Handle;
  if (!rows.Rect) {
    // A move counts the end column as inside and a copy does not, so a copy may be laid down
    // directly behind the block where a move is refused.
    if (here && InsideBlock(file.CurLine, file.CursorCol, forMove)) {
      ShowWarning(kMessageCursorInBlock);
      return false;
    }
    return FitsAtCursor(window, rows);
  }
  if (!FitsAtCursor(window, rows)) return false;
  const int col = file.CursorCol;
  // For columns 5 to 9, column 5 is inside and column 9 outside. A whole-line rectangle has no
  // right edge, so just the columns before its begin are outside.
  const bool outside = rows.WholeLine ? col < Session.BlockBeginCol
                                      : col < Session.BlockBeginCol || col >= Session.BlockEndCol;
  // Being within the rectangle's columns matters just on one of its own lines in the same window;
  // elsewhere those columns are free to use.
  if (!outside && here && OnBlockLine(file.CurLine)) {
    ShowWarning(kMessageCursorInBlock);
    return false;
  }
  return true;
}

void DirectCopyCommand(EditWindow& window, bool) {
  if (RefusedInTrim(window) || BlockEmpty()) return;
  if (!window.InsertMode && TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNo,
                                             kOverwriteQuestion) != BoxAnswer::Yes)
    return;
  // The rows are a copy of the block's text, so laying them down does not read from lines that are
  // being changed.
  const BlockRows rows = RowsOfBlock();
  if (!TargetAccepted(window, rows, false)) {
    ShowWarning(kMessageCopyOutside);
    return;
  }
  if (!RowsFitFile(window, rows, 0)) return;
  ClearDisplayElsewhere(window);
  LayDownAtCursor(window, rows, "Block Copy");
}

void DirectMoveCommand(EditWindow& window, bool) {
  if (RefusedInTrim(window) || BlockEmpty()) return;
  // Taken before the deletion, which drops the block; from then on these rows are what holds the
  // moved text.
  const BlockRows rows = RowsOfBlock();
  if (!TargetAccepted(window, rows, true)) return;
  EditWindow* source = BlockHolder();
  // Lines leaving the source make room just when source and target are the same file; from another
  // window the rows count in full.
  if (!RowsFitFile(window, rows, source == &window ? LinesDeletedWithBlock() : 0)) return;
  ClearDisplayElsewhere(window);
  FileRec& file = window.File;
  // Where the target stands once the source text is gone, when both lie in this window.
  if (source == &window) {
    const LineRec* end = Session.BlockEndLine;
    const int bc = Session.BlockBeginCol;
    const int ec = Session.BlockEndCol;
    // A cursor right of the rectangle on one of its lines shifts left with its text: with columns
    // 5 to 9, column 12 becomes 8.
    if (rows.Rect && !rows.WholeLine && OnBlockLine(file.CurLine) && file.CursorCol >= ec)
      file.CursorCol -= ec - bc;
    // The end line will be released, so the target moves to the begin line, where the text behind
    // the block will join. With bc 4 and ec 10, column 13 becomes 7.
    if (!rows.Rect && file.CurLine == end) {
      SetCursorLine(file, Session.BlockBeginLine, LineNumberOf(Session.BlockBeginLine));
      file.CursorCol = bc + file.CursorCol - ec;
    }
  }
  // Remembered because the deletion places the cursor by its own rules. This line outlives the
  // deletion: targets inside the block were refused above, and one on a line-wrap block's end line
  // has just been moved to the begin line.
  LineRec* target = file.CurLine;
  const int targetCol = file.CursorCol;
  // Taking the source out can lengthen the target line (a line-wrap block's ends join on it).
  if (!RowsFitLine(TargetTextAfterRemoval(window, rows), targetCol, window.InsertMode, rows)) {
    ShowWarning(kMessageLinesTooLong);
    return;
  }
  DeleteBlockText("..Block Move");
  if (source && source != &window) source->File.Modified = 1;
  // Puts the cursor back on the target; its number is looked up again because lines above it may
  // have gone.
  SetCursorLine(file, target, LineNumberOf(target));
  file.CursorCol = targetCol;
  LayDownAtCursor(window, rows, "Block Move..");
}
