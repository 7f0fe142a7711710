// Setting the block's ends, going to them, selecting words, lines and all, hiding and the options.
#include "commands/block_commands.h"

#include <algorithm>
#include <utility>

#include "commands/block_state.h"
#include "commands/edit_menu_state.h"
#include "core/line_store.h"
#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "editor/scroll.h"
#include "editor/window_list.h"
#include "editor/word_class.h"

namespace {
// Sets, selects, shows and hides the one block that all windows share through Session. Each end
// has its own window, line and column, and SetEnd pairs them only when both lie in the same
// window. The selection commands set both ends at once through SetBlockRange. Commands ask for a
// repaint through Session.RepaintFlags, and those that may affect a block in a window other than
// the active one refresh that window themselves.
void SetEnd(EditWindow& window, bool begin) {
  FileRec& file = window.File;
  ClearBlockDisplay(true);
  Session.BlockWindow = window.Handle;
  if (begin) {
    Session.BlockBeginWin = window.Handle;
    Session.BlockBeginLine = file.CurLine;
    Session.BlockBeginCol = file.CursorCol;
  } else {
    Session.BlockEndWin = window.Handle;
    Session.BlockEndLine = file.CurLine;
    Session.BlockEndCol = file.CursorCol;
  }
  Session.RepaintFlags = kRepaintAll;
  // An end left by an earlier block in another window cannot pair with this one.
  if (!(begin ? Session.BlockEndLine : Session.BlockBeginLine) ||
      Session.BlockBeginWin != Session.BlockEndWin) {
    // Half a block is remembered but stays hidden until the other end is set in the same window.
    Session.BlockHidden = true;
    return;
  }
  Session.BlockHidden = false;
  // Ends set in reverse order trade places, line and column together, so that begin comes before
  // end.
  if (!Reaches(Session.BlockBeginLine, Session.BlockEndLine)) {
    std::swap(Session.BlockBeginLine, Session.BlockEndLine);
    std::swap(Session.BlockBeginCol, Session.BlockEndCol);
  }
  if (Session.BlockRect && Session.BlockBeginCol > Session.BlockEndCol)
    std::swap(Session.BlockBeginCol, Session.BlockEndCol);
  ShowBlock();
}

void GoToEnd(bool begin) {
  // The end's own window: an end set in another window leaves BlockWindow on that one.
  EditWindow* holder = FindWindow(begin ? Session.BlockBeginWin : Session.BlockEndWin);
  LineRec* line = begin ? Session.BlockBeginLine : Session.BlockEndLine;
  // An end that was never set, or whose window is not found, leaves everything as it is.
  if (!holder || !line) return;
  GoToPosition(*holder, line, begin ? Session.BlockBeginCol : Session.BlockEndCol);
  ShowBlock();
  Session.RepaintFlags = kRepaintAll;
  if (holder != Session.ActiveEdit) Refresh(*holder, true);
}
} // namespace

void BlockBeginCommand(EditWindow& window, bool) {
  SetEnd(window, true);
}

void BlockEndCommand(EditWindow& window, bool) {
  SetEnd(window, false);
}

void GoToBlockBeginCommand(EditWindow&, bool) {
  GoToEnd(true);
}

void GoToBlockEndCommand(EditWindow&, bool) {
  GoToEnd(false);
}

void SelectWord(EditWindow& window) {
  FileRec& file = window.File;
  LineRec* line = file.CurLine;
  const int content = ContentLength(line);
  if (content == 0) return;
  // A cursor beyond the text counts as standing on its last character: with content of 5 and the
  // cursor at 20, the scan starts at 5.
  const int scan = std::min(file.CursorCol, content);
  int begin = scan;
  // Inside a word the scan goes back to its start; between words it goes forward to the next one,
  // and without one the block stays unchanged.
  if (IsWordChar(CharOf(line, scan))) {
    while (begin > 1 && IsWordChar(CharOf(line, begin - 1)))
      --begin;
  } else {
    while (begin <= content && !IsWordChar(CharOf(line, begin)))
      ++begin;
    if (begin > content) return;
  }
  // Stops one column past the word: in "ab cd" with the cursor at 3, begin is 4 and end is 6.
  int end = begin;
  while (end <= content && IsWordChar(CharOf(line, end)))
    ++end;
  SetBlockRange(window, line, begin, line, end);
  // A word that ends the longest line leaves the cursor on its last character.
  file.CursorCol = std::min(end, kMaxLineLength);
  Session.RepaintFlags = kRepaintAll;
}

void SelectWordCommand(EditWindow& window, bool) {
  SelectWord(window);
}

void SelectLineCommand(EditWindow& window, bool) {
  LineRec* line = window.File.CurLine;
  // The end column lies one past the last character, so an empty line gives 1 to 1.
  SetBlockRange(window, line, 1, line, Length(line) + 1);
  Session.RepaintFlags = kRepaintAll;
}

void SelectAllCommand(EditWindow& window, bool) {
  LineRec* first = FirstLine(window.File);
  LineRec* last = LastLine(window.File);
  // One line cannot hold a whole-line rectangle: it would be empty.
  const bool wholeLines = Session.BlockRect && first != last;
  // A rectangle with both columns at 1 stands for whole lines; otherwise the end goes past the
  // last character of the last line.
  SetBlockRange(window, first, 1, last, wholeLines ? 1 : Length(last) + 1);
  Session.RepaintFlags = kRepaintAll;
}

void HideBlockCommand(EditWindow&, bool) {
  EditWindow* holder = BlockHolder();
  if (Session.BlockHidden) {
    // A block is shown again only when a window holds it and its begin still leads to its end;
    // otherwise it stays hidden.
    if (holder && Reaches(Session.BlockBeginLine, Session.BlockEndLine)) {
      Session.BlockHidden = false;
      ShowBlock();
    }
  } else if (holder) {
    ClearBlockDisplay(false);
    Session.BlockHidden = true;
    // The caption's first character is overwritten as the mark of a hidden block, so an empty
    // caption has no place for it.
    if (!holder->Caption.empty()) holder->Caption[0] = kCaptionBlockHidden;
    SetBlockMenu(BlockMenuMode::Hidden);
  }
  SyncPasteWithClipboard();
  Session.RepaintFlags = kRepaintAll;
  if (holder && holder != Session.ActiveEdit) Refresh(*holder, true);
}

void BlockStyleCommand(EditWindow&, bool) {
  // The ends stay where they are; only the way the text between them is taken changes, so a holder
  // that is not active has to be redrawn too.
  Session.BlockRect = !Session.BlockRect;
  Session.RepaintFlags = kRepaintAll;
  if (EditWindow* holder = BlockHolder(); holder && holder != Session.ActiveEdit)
    Refresh(*holder, true);
}

void BlockReplaceCommand(EditWindow&, bool) {
  Session.BlockReplace = !Session.BlockReplace;
  Session.RepaintFlags = kRepaintAll;
}
