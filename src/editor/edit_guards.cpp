// Refusing edits in tree-trim mode, in reference files and past the line limit.
#include "editor/edit_guards.h"

#include "core/message_table.h"
#include "editor/edit_window.h"

bool RefusedInTrimMode(const EditWindow& window) {
  if (window.File.TrimLevel == 0) return false;
  ShowWarning(kMessageTrimMode);
  return true;
}

bool RefusedInReferenceFile(const EditWindow& window) {
  if (window.File.FileKind != kFileKindReference) return false;
  ShowWarning(kMessageReferenceFile);
  return true;
}

bool RefusedAtLineLimit(const EditWindow& window, int added) {
  if (window.File.LineCount + added <= kMaxLineCount) return false;
  ShowWarning(kMessageLineLimit);
  return true;
}
