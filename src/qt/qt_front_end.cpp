// What the model asks of the main frame.
#include "qt/qt_front_end.h"

#include <QTimer>

#include "editor/edit_window.h"
#include "qt/icon_arrangement.h"
#include "qt/main_frame.h"

void QtFrontEnd::ActivateWindow(EditWindow& window) {
  frame_.BringForward(window);
}

void QtFrontEnd::RelayoutWindows() {
  frame_.Relayout();
}

void QtFrontEnd::CloseWindow(EditWindow& window) {
  frame_.CloseLater(window.Handle);
}

void QtFrontEnd::ArrangeIcons() {
  ArrangeMinimisedWindows(*frame_.Area());
}

// The main window closes from the event loop, after the command that asked for it has returned.
void QtFrontEnd::Quit() {
  MainFrame* frame = &frame_;
  QTimer::singleShot(0, frame, [frame] { frame->close(); });
}
