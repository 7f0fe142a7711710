// The edit window model's life cycle.
#include "editor/edit_window.h"

#include "core/line_store.h"

EditWindow::EditWindow(WindowHandle handle) : Handle(handle) {}

EditWindow::~EditWindow() { FreeAllLines(File); }
