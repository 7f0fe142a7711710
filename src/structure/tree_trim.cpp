// The tree-trim visibility rule and the trim marks of shown rows.
#include "structure/tree_trim.h"

#include "core/file_rec.h"
#include "core/line_rec.h"

namespace {

bool IsLevelNote(const LineNote* note) {
  return note->Kind == kNoteTreeLevel || note->Kind == kNoteTreeSpacer;
}

} // namespace

const LineNote* TreeNoteOf(const LineRec* line) {
  // The level note is pushed first, so colour notes recomputed later may sit above it.
  for (const LineNote* note = line->Notes; note != nullptr; note = note->Next)
    if (IsLevelNote(note)) return note;
  return nullptr;
}

uint8_t TreeLevelOf(const LineRec* line) {
  const LineNote* note = TreeNoteOf(line);
  return note == nullptr ? 0 : note->D2;
}

bool IsSpacerLine(const LineRec* line) {
  const LineNote* note = TreeNoteOf(line);
  return note != nullptr && note->Kind == kNoteTreeSpacer;
}

bool LineShownInTrim(const FileRec& file, const LineRec* line, bool spacersShown) {
  if (file.TrimLevel == 0) return true;
  const LineNote* note = TreeNoteOf(line);
  if (note == nullptr) return true;
  // Spacers take this test as well: the pass gave each one the level of the nearest line below
  // that has one, so it folds away with that line. At TrimLevel 2, a spacer above a level 3
  // statement stays hidden even while spacers are shown.
  if (note->D2 > file.TrimLevel) return false;
  return note->Kind != kNoteTreeSpacer || spacersShown;
}

LineRec* NextShownLine(const FileRec& file, LineRec* line, bool spacersShown, int& passed) {
  passed = 0;
  for (LineRec* next = line->Next; next != nullptr; next = next->Next) {
    // Counting comes before the test, so two hidden lines before the shown one give 3. When no
    // shown line follows, passed holds the number of lines left.
    ++passed;
    if (LineShownInTrim(file, next, spacersShown)) return next;
  }
  return nullptr;
}

uint8_t TrimBelowOf(const FileRec& file, const LineRec* line) {
  if (file.TrimLevel == 0 || IsSpacerLine(line)) return 0;
  uint8_t deepest = 0;
  for (const LineRec* next = line->Next; next != nullptr; next = next->Next) {
    const uint8_t level = TreeLevelOf(next);
    // A line without a level note reads as 0 and ends the scan too. With TrimLevel 1 and levels 2,
    // 3, 2, 1 following, the result is 3.
    if (level <= file.TrimLevel) break;
    if (level > deepest) deepest = level;
  }
  return deepest;
}

bool TrimHiddenAbove(const LineRec* line, bool spacersShown) {
  return !spacersShown && line->Prev != nullptr && IsSpacerLine(line->Prev);
}

int SpacerLinesAbove(const LineRec* line) {
  int count = 0;
  // A line without a level note ends the count just as a statement does.
  for (const LineRec* prev = line->Prev; prev != nullptr && IsSpacerLine(prev); prev = prev->Prev)
    ++count;
  return count;
}
