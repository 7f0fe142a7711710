// Which lines an edit window shows: every line, or in tree-trim mode those not folded away.
#include "editor/shown_lines.h"

#include "editor/edit_window.h"

const LineNote* TrimNoteOf(const LineRec* line) {
  for (const LineNote* note = line->Notes; note; note = note->Next)
    if (note->Kind == kNoteTreeLevel || note->Kind == kNoteTreeSpacer) return note;
  return nullptr;
}

bool IsShownLine(const EditWindow& window, const LineRec* line) {
  const int level = window.File.TrimLevel;
  if (level == 0) return true;
  const LineNote* note = TrimNoteOf(line);
  if (!note) return true;
  if (note->D2 > level) return false;
  return note->Kind != kNoteTreeSpacer || window.TrimSpacersShown;
}

LineRec* NextShownLine(const EditWindow& window, LineRec* line, int& passed) {
  passed = 0;
  for (line = line->Next; line; line = line->Next) {
    ++passed;
    if (IsShownLine(window, line)) return line;
  }
  return nullptr;
}

LineRec* PrevShownLine(const EditWindow& window, LineRec* line, int& passed) {
  passed = 0;
  for (line = line->Prev; line; line = line->Prev) {
    ++passed;
    if (IsShownLine(window, line)) return line;
  }
  return nullptr;
}
