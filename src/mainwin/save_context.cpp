// The save context of an edit window.
#include "mainwin/save_context.h"

#include "editor/edit_window.h"
#include "structure/tree_engine.h"

SaveContext SaveContextOf(const EditWindow& window) {
  SaveContext context;
  context.WindowKind = window.WindowKind;
  context.TrimShowsSpacers = window.TrimSpacersShown;
  context.Untree = UntreeFile;
  return context;
}
