// The insert / overwrite toggle and the tree-trim-only refusal.
#include "commands/mode_commands.h"

#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/repaint_flags.h"
#include "editor/status_bar.h"

void InsertModeCommand(EditWindow& window, bool) {
  window.InsertMode = !window.InsertMode;
  window.File.CaretWidth = window.InsertMode ? 2 : window.File.CharWidth;
  // The cross-hair shows the mode too: the last attribute's foreground in overwrite mode, its
  // background in insert mode.
  const uint8_t attr = window.File.ExtraAttr;
  window.Screen.CrossColour = window.InsertMode ? (attr & 0x0F) : (attr >> 4);
  UpdateStatusBar(window);
  Session.RepaintFlags = kRepaintPlaceCursor;
}

void TrimGuardCommand(EditWindow& window, bool) {
  RefusedInTrimMode(window);
}
