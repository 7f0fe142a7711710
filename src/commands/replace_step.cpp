// Replacing a found text in its line.
#include "commands/replace_step.h"

#include <cstring>
#include <string>

#include "core/line_rec.h"
#include "core/line_store.h"
#include "core/undo_store.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/line_follow.h"

bool ReplaceAt(EditWindow& window, LineRec* line, int lineNo, int col, int patternLength,
               std::string_view replacement, bool chained) {
  const int length = Length(line);
  const int replaceLength = static_cast<int>(replacement.size());
  const int delta = replaceLength - patternLength;
  // The line may have been edited since the hit was found: nothing is written past its end.
  if (col < 1 || col + patternLength - 1 > length || length + delta > kMaxLineLength) return false;
  if (delta > 0 && !EnsureCapacity(line, length + delta, true)) return false;
  if (line != Session.LastUndoLine) {
    const std::string description = std::string(kReplaceUndoDescription) + (chained ? ".." : "");
    RecordUndo(window.FileSerial, line, line, 'X', description, std::to_string(lineNo));
  }
  MarkEdited(window, line);
  uint8_t* text = line->Text + 1;
  const int behind = col + patternLength; // the first column after the hit
  if (delta != 0) {
    std::memmove(text + behind - 1 + delta, text + behind - 1,
                 static_cast<size_t>(length - behind + 1));
    // A shorter replacement leaves the line's length as it was, blank-filled at the end.
    if (delta < 0)
      std::memset(text + length + delta, ' ', static_cast<size_t>(-delta));
    else
      SetLength(line, length + delta);
    ShiftBlockEnds(window.Handle, line, behind - 1, delta);
    ShiftMarkers(window.Handle, line, behind, delta);
  }
  std::memcpy(text + col - 1, replacement.data(), replacement.size());
  return true;
}
