// Window arrangement commands.
#include "mainwin/window_commands.h"

#include "core/front_end.h"
#include "editor/repaint.h"
#include "mainwin/main_window_state.h"

void SetArrangement(WindowArrangement arrangement) {
  // Set first, because the refresh lays the windows out by it.
  MainWindow.Arrangement = arrangement;
  RefreshAllWindows(true);
}

void CascadeCommand(EditWindow&, bool) {
  SetArrangement(WindowArrangement::Cascaded);
}

void TileCommand(EditWindow&, bool) {
  SetArrangement(WindowArrangement::Tiled);
}

void ZoomCommand(EditWindow&, bool) {
  SetArrangement(WindowArrangement::Zoomed);
}

// A single action handed to the front end; the current arrangement stays as it is and no refresh
// is asked for here.
void ArrangeIconsCommand(EditWindow&, bool) {
  TheFrontEnd().ArrangeIcons();
}
