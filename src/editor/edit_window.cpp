// The edit window model's life cycle.
#include "editor/edit_window.h"

#include "core/line_store.h"
#include "editor/window_list.h"

namespace {
WindowHandle lastHandle = 0;
}

EditWindow::EditWindow() : Handle(++lastHandle) { RegisterWindow(this); }

EditWindow::~EditWindow() {
  UnregisterWindow(this);
  FreeAllLines(File);
}
