// Moving the cursor line: the line and its number in one step.
#include "core/cursor_line.h"

#include "core/file_rec.h"
#include "core/line_store.h"

void SetCursorLine(FileRec& file, LineRec* line, int lineNo) {
  file.CurLine = CursorField<LineRec*>(line);
  file.CurLineNo = CursorField<uint16_t>(static_cast<uint16_t>(lineNo));
}

void RenumberCursorLine(FileRec& file) {
  if (file.CurLine) SetCursorLine(file, file.CurLine, LineNumberOf(file.CurLine));
}
