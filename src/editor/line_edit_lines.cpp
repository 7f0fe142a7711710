// Whole-line deletion of the cursor line and undelete.
#include "editor/line_edit_lines.h"

#include <cstring>

#include "core/deleted_lines.h"
#include "core/line_store.h"
#include "editor/edit_window.h"
#include "editor/line_follow.h"

namespace {
// The block leaves a line that is about to go: its ends move to the line after it.
void MoveBlockOffLine(WindowHandle window, LineRec* gone, LineRec* next) {
  const bool begins = BlockBeginsOn(window, gone);
  const bool ends = BlockEndsOn(window, gone);
  if (begins && ends) {
    RemoveBlock();
    return;
  }
  if (begins) {
    Session.BlockBeginLine = next;
    Session.BlockBeginCol = 1;
  }
  if (ends) {
    if (gone->Next) {
      Session.BlockEndLine = next;
      Session.BlockEndCol = 1;
    } else if (!gone->Prev) {
      RemoveBlock();
    } else {
      Session.BlockEndLine = gone->Prev;
      Session.BlockEndCol = ContentLength(gone->Prev) + 1;
    }
  }
}

bool WorthKeeping(const LineRec* line) {
  return line->Next || ContentLength(line) > 0;
}

} // namespace

void DeleteCurrentLine(EditWindow& window, bool keep) {
  FileRec& file = window.File;
  LineRec* line = file.CurLine;
  file.Modified = 1;
  const bool keepIt = keep && WorthKeeping(line);
  LineRec* prev = line->Prev;
  LineRec* next = line->Next;
  if (!next) {
    // The last line gives way to a line of one space.
    next = NewLine(1);
    next->ChangeState = 1;
  } else if (file.LineCount > 1) {
    --file.LineCount;
  }
  MoveBlockOffLine(window.Handle, line, next);
  next->Prev = prev;
  if (prev) prev->Next = next;
  if (file.TopLine == line) file.TopLine = next;
  line->Next = nullptr;
  line->Prev = nullptr;
  SetCursorLine(file, next, file.CurLineNo); // the next line takes the deleted one's place

  ClearMarkersOnLine(line);
  // A line that comes back by undelete is a new edit place, not the one last recorded.
  if (Session.LastUndoLine == line) Session.LastUndoLine = nullptr;
  if (Session.EditLine == line) Session.EditLine = nullptr;
  SetFlag(line, kFlagInBlock, false);
  if (keepIt) {
    while (line->Notes)
      PopNote(line);
    StoreDeletedLine(line);
  } else {
    FreeLine(line);
  }
  file.CursorCol = 1;
}

bool UndeleteLine(EditWindow& window) {
  if (Session.DeletedLinesMax == 0) return false;
  LineRec* line = TakeDeletedLine();
  if (!line) return false;
  FileRec& file = window.File;
  line->Flags = 0;
  file.Modified = 1;
  // A file of one blank line takes the text instead of a second line.
  LineRec* first = file.TopLine;
  if (!first->Prev && !first->Next && ContentLength(first) == 0) {
    const int len = Length(line);
    if (EnsureCapacity(first, len, false)) {
      std::memcpy(first->Text, line->Text, static_cast<size_t>(len) + 1);
      first->ChangeState = line->ChangeState;
    }
    FreeLine(line);
    return true;
  }
  LineRec* cur = file.CurLine;
  line->Prev = cur->Prev;
  line->Next = cur;
  if (cur->Prev) cur->Prev->Next = line;
  cur->Prev = line;
  if (file.TopLine == cur) file.TopLine = line;
  SetCursorLine(file, line, file.CurLineNo); // in the cursor line's place, which moves down
  ++file.LineCount;
  return true;
}
