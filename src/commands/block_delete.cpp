// Block deletion in both styles and the block-replace option.
#include "commands/block_delete.h"

#include <algorithm>

#include "commands/block_copy_engine.h"
#include "commands/block_state.h"
#include "commands/block_text.h"
#include "core/line_store.h"
#include "core/message_table.h"
#include "core/undo_store.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"

namespace {
// Markers on line: inside [from, to) cleared, at or after to moved left by the range's width;
// to 0 clears every marker from from on.
void FollowMarkers(WindowHandle window, const LineRec* line, int from, int to) {
  // A line without the marker flag is passed by at once, so the marker table is searched just for
  // lines that carry one.
  if (!(line->Flags & kFlagMarker)) return;
  for (int i = 0; i < static_cast<int>(Session.MarkerTable.size()); ++i) {
    MarkerEntry& m = Session.MarkerTable[static_cast<size_t>(i)];
    if (m.Window != window || m.Line != line || m.Col < from) continue;
    // With from 5 and to 9, a marker at column 6 is cleared and one at column 12 moves to 8,
    // staying on the same character.
    if (to == 0 || m.Col < to)
      ClearMarker(i);
    else
      m.Col -= to - from;
  }
}

// Removes columns from..to-1 of line (to 0: to its end).
void RemoveColumns(EditWindow& window, LineRec* line, int from, int to) {
  const std::string text(TextOf(line));
  // A line that ends before from has nothing in the range, so short lines under a rectangle keep
  // their text and their markers.
  if (from > static_cast<int>(text.size())) return;
  // Columns count from 1 and string offsets from 0: "abcdefgh" with from 3 and to 6 keeps "ab" and
  // then "fgh" from offset 5.
  std::string out = text.substr(0, static_cast<size_t>(from - 1));
  if (to > 0 && to <= static_cast<int>(text.size()))
    out += text.substr(static_cast<size_t>(to - 1));
  FollowMarkers(window.Handle, line, from, to);
  SetLineText(window, line, out);
}

// Counts both ends, so a range of one line gives 1; if to is not met, the count runs to the last
// line of the list.
int CountUpTo(const LineRec* from, const LineRec* to) {
  int n = 0;
  for (const LineRec* l = from; l; l = l->Next) {
    ++n;
    if (l == to) break;
  }
  return n;
}

// The cursor line lies after line: the removed lines no longer count.
bool CursorAfter(const FileRec& file, const LineRec* line) {
  return Reaches(line, file.CurLine) && file.CurLine != line;
}
} // namespace

std::string_view BlockDeleteDescription() {
  return Session.BlockRect ? "Rect Block Del" : "Wrap Block Del";
}

// The refusals come before the first change, so a false answer leaves the text and the block as
// they were. The block's ends are copied to locals, and the shape then picks the path: columns of
// one line, whole lines, a rectangle of columns, or a line-wrap range whose outer parts are
// joined. Where lines are rewritten, a 'W' record is taken before the edit and an 'R' record with
// the description after it.
bool DeleteBlockText(std::string_view description) {
  EditWindow* holder = BlockHolder();
  if (!holder || BlockEmpty()) return false;
  EditWindow& window = *holder;
  FileRec& file = window.File;
  LineRec* begin = Session.BlockBeginLine;
  LineRec* end = Session.BlockEndLine;
  const int bc = Session.BlockBeginCol;
  const int ec = Session.BlockEndCol;
  const bool rect = Session.BlockRect;
  // Joining happens just for a line-wrap block over several lines. With begin column 201 and a
  // 100-character end line cut from column 41, 200 + 60 = 260 characters would remain, which is
  // refused.
  if (!rect && begin != end &&
      ColumnText(begin, 1, bc, true).size() + ColumnText(end, ec, 0, false).size() >
          static_cast<size_t>(kMaxLineLength)) {
    ShowWarning(kMessageLinesTooLong);
    return false;
  }
  // Has to run while the session still names the block's lines, because the flags are taken off by
  // walking from its begin to its end line.
  ClearBlockDisplay(true);

  if (begin == end) {
    RecordUndo(window.FileSerial, begin, begin, 'W', "");
    RemoveColumns(window, begin, bc, ec);
    RecordUndo(window.FileSerial, begin, begin, 'R', description);
    if (file.CurLine == begin) file.CursorCol = bc;
  } else if (rect && bc == ec && bc == 1) {
    // Taking every line leaves the file one blank line, which the undo record must replace.
    const bool wholeFile = !begin->Prev && !end->Next;
    RecordUndo(window.FileSerial, begin, end, wholeFile ? 'W' : 'I', wholeFile ? "" : description);
    // The count and the cursor's position relative to the block are worked out while the lines are
    // still linked; after the release there is nothing left to walk.
    const int count = CountUpTo(begin, end);
    const bool after = CursorAfter(file, end);
    const bool within = Reaches(begin, file.CurLine) && !after;
    ReleaseLines(window, begin, end);
    if (wholeFile) RecordUndo(window.FileSerial, file.TopLine, file.TopLine, 'R', description);
    if (after) SetCursorLine(file, file.CurLine, std::max(1, file.CurLineNo - count));
    // The release has put the cursor on a neighbouring line, so its column restarts at 1 and its
    // number is found afresh.
    if (within) {
      file.CursorCol = 1;
      RenumberCursorLine(file);
    }
  } else if (rect) {
    RecordUndo(window.FileSerial, begin, end, 'W', "");
    const bool cursorInside = Reaches(begin, file.CurLine) && !CursorAfter(file, end);
    for (LineRec* line = begin; line; line = line->Next) {
      // Equal begin and end columns mean the rectangle runs to each line's end, which
      // RemoveColumns is told by passing 0.
      RemoveColumns(window, line, bc, bc == ec ? 0 : ec);
      if (line == end) break;
    }
    RecordUndo(window.FileSerial, begin, end, 'R', description);
    // A cursor right of the rectangle follows its text: with columns 5 to 9, column 12 becomes 8.
    // One left of the end column stays where it is.
    if (cursorInside && bc != ec && file.CursorCol >= ec) file.CursorCol -= ec - bc;
  } else {
    RecordUndo(window.FileSerial, begin, end, 'W', "");
    // One less than the lines spanned, because the begin line survives and takes the joined text.
    const int count = CountUpTo(begin, end) - 1;
    const bool after = CursorAfter(file, end);
    const bool onEnd = file.CurLine == end;
    const bool within = !after && !onEnd && CursorAfter(file, begin);
    const int cursorCol = file.CursorCol;
    // Built before the end line is released. Padding the first part makes the tail start at bc
    // even when the begin line is shorter: "abc" with bc 6 gives five characters, and the tail
    // follows at column 6.
    const std::string joined = ColumnText(begin, 1, bc, true) + ColumnText(end, ec, 0, false);
    FollowMarkers(window.Handle, begin, bc, 0);
    ReleaseLines(window, begin->Next, end);
    SetLineText(window, begin, joined);
    RecordUndo(window.FileSerial, begin, begin, 'R', description);
    if (after) SetCursorLine(file, file.CurLine, std::max(1, file.CurLineNo - count));
    // The cursor's line is among those released, so the cursor goes to the begin line, which now
    // holds what is left.
    if (onEnd || within) {
      SetCursorLine(file, begin, LineNumberOf(begin));
      // Text after the block on the end line now follows bc: with bc 4 and ec 10, cursor column 13
      // becomes 7. Other positions lay in the removed text and fall back to bc.
      file.CursorCol = onEnd && cursorCol >= ec ? bc + cursorCol - ec : bc;
    }
  }
  ClearBlockFields();
  Session.BlockWindow = 0;
  Session.LastUndoLine = nullptr; // later typing on these lines records after the deletion
  file.Modified = 1;
  CenterTopOnCursor(file);
  // The active window repaints after its command; another one's rows must drop the lines now.
  if (&window != Session.ActiveEdit) Refresh(window, true);
  return true;
}

// Follows the same shapes as DeleteBlockText, so that a move can count the freed lines before
// anything is removed. A line-wrap block over 4 lines gives 3, and a rectangle that takes just
// columns gives 0.
int LinesDeletedWithBlock() {
  if (BlockEmpty() || Session.BlockBeginLine == Session.BlockEndLine) return 0;
  const int count = CountUpTo(Session.BlockBeginLine, Session.BlockEndLine);
  if (!Session.BlockRect) return count - 1;
  if (Session.BlockBeginCol != 1 || Session.BlockEndCol != 1) return 0;
  // A file never goes below one line.
  const bool wholeFile = !Session.BlockBeginLine->Prev && !Session.BlockEndLine->Next;
  return wholeFile ? count - 1 : count;
}

bool BlockReplaceApplies(const EditWindow& window) {
  if (!Session.BlockReplace || !BlockShownIn(window)) return false;
  const FileRec& file = window.File;
  const bool atBegin =
      file.CurLine == Session.BlockBeginLine && file.CursorCol == Session.BlockBeginCol;
  const bool atEnd = file.CurLine == Session.BlockEndLine && file.CursorCol == Session.BlockEndCol;
  return atBegin || atEnd;
}

bool ReplaceBlockBeforeInsert(EditWindow& window) {
  if (!BlockReplaceApplies(window)) return false;
  FileRec& file = window.File;
  // Whole lines go with their records: the cursor takes the line now in their place.
  const bool wholeLines = Session.BlockRect && Session.BlockBeginCol == 1 &&
                          Session.BlockEndCol == 1 &&
                          Session.BlockBeginLine != Session.BlockEndLine;
  // Null stands for a begin line that will be released with the block; the pointer must not be
  // used after the deletion, so the cursor line the deletion left is taken instead.
  LineRec* begin = wholeLines ? nullptr : Session.BlockBeginLine;
  const int bc = Session.BlockBeginCol;
  // When the deletion is refused the block is still there, and false tells the caller that nothing
  // was replaced.
  if (!DeleteBlockText(BlockDeleteDescription())) return false;
  LineRec* cursor = begin ? begin : file.CurLine;
  SetCursorLine(file, cursor, LineNumberOf(cursor));
  file.CursorCol = bc;
  MarkEdited(window, file.CurLine);
  CenterTopOnCursor(file);
  return true;
}

bool ReplaceBlockBeforeTyping(EditWindow& window) {
  if (!ReplaceBlockBeforeInsert(window)) return false;
  // The typing undoes together with the block it replaced.
  RecordUndo(window.FileSerial, window.File.CurLine, window.File.CurLine, 'X',
             "Block Inline edits..", CursorLineNumberText(window));
  return true;
}

namespace {
void DeleteBlockChecked(EditWindow& window, bool checkReference) {
  // Tested first, so that a delete without a block does nothing and shows no message, even in a
  // reference file or in tree-trim mode.
  if (BlockEmpty()) return;
  if (checkReference && RefusedInReferenceFile(window)) return;
  if (window.File.TrimLevel != 0) {
    ShowWarning(kMessageTrimBlock);
    return;
  }
  DeleteBlockText(BlockDeleteDescription());
  Session.RepaintFlags = kRepaintAll;
}
} // namespace

void DeleteBlockCommand(EditWindow& window, bool) {
  DeleteBlockChecked(window, false);
}

void DeleteBlockKeyCommand(EditWindow& window, bool) {
  DeleteBlockChecked(window, true);
}
