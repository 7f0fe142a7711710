// Which lines an edit window shows: every line, or in tree-trim mode those not folded away.
#include "editor/shown_lines.h"

#include "editor/edit_window.h"
#include "structure/tree_trim.h"

bool SpacersShown(const EditWindow& window) {
  return window.TrimSpacersShown;
}

bool IsShownLine(const EditWindow& window, const LineRec* line) {
  return LineShownInTrim(window.File, line, SpacersShown(window));
}

LineRec* NextShownLine(const EditWindow& window, LineRec* line, int& passed) {
  return NextShownLine(window.File, line, SpacersShown(window), passed);
}

LineRec* PrevShownLine(const EditWindow& window, LineRec* line, int& passed) {
  passed = 0;
  for (line = line->Prev; line; line = line->Prev) {
    ++passed;
    if (IsShownLine(window, line)) return line;
  }
  return nullptr;
}
