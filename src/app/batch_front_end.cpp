// What the model asks of batch mode.
#include "app/batch_front_end.h"

#include "mainwin/close_edit_window.h"
#include "mainwin/close_query.h"
#include "mainwin/open_edit_window.h"

// Hands activation and closing to the edit-window routines, does nothing for layout requests, and
// marks the run as quitting once CloseQueryAll returns true.
void BatchFrontEnd::ActivateWindow(EditWindow& window) {
  ActivateEditWindow(window);
}

void BatchFrontEnd::RelayoutWindows() {}

void BatchFrontEnd::CloseWindow(EditWindow& window) {
  CloseAskingFirst(window);
}

void BatchFrontEnd::ArrangeIcons() {}

void BatchFrontEnd::Quit() {
  if (CloseQueryAll()) quitting_ = true;
}
