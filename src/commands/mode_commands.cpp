// The insert / overwrite toggle and the tree-trim-only refusal.
#include "commands/mode_commands.h"

#include "editor/cross_hair_colour.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/repaint_flags.h"
#include "editor/status_bar.h"

void InsertModeCommand(EditWindow& window, bool) {
  // Toggled first, because the caret width and the cross-hair colour below are derived from the
  // new mode.
  window.InsertMode = !window.InsertMode;
  window.File.CaretWidth = window.InsertMode ? 2 : window.File.CharWidth;
  window.Screen.CrossColour = CrossHairColour(window.File, window.InsertMode);
  UpdateStatusBar(window);
  Session.RepaintFlags = kRepaintPlaceCursor;
}

// The result is dropped because no action follows the check.
void TrimGuardCommand(EditWindow& window, bool) {
  RefusedInTrimMode(window);
}
