// What the model asks of the main frame.
#include "qt/qt_front_end.h"

#include "qt/icon_arrangement.h"
#include "qt/main_frame.h"

void QtFrontEnd::ActivateWindow(EditWindow& window) {
  frame_.BringForward(window);
}

void QtFrontEnd::RelayoutWindows() {
  frame_.Relayout();
}

void QtFrontEnd::ArrangeIcons() {
  ArrangeMinimisedWindows(*frame_.Area());
}

void QtFrontEnd::Quit() {
  frame_.close();
}
