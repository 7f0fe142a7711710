// The list of open edit windows.
#include "editor/window_list.h"

#include <algorithm>

#include "editor/edit_window.h"

namespace {
// Keeps the open edit windows as plain pointers in one function-local list, created on first use.
// Lookups scan it in order and return the first match. A window must be unregistered before it is
// destroyed, or lookups would read a dangling pointer.
std::vector<EditWindow*>& Windows() {
  static std::vector<EditWindow*> windows;
  return windows;
}
} // namespace

const std::vector<EditWindow*>& OpenWindows() {
  return Windows();
}

EditWindow* FindWindow(WindowHandle handle) {
  if (handle == 0) return nullptr;
  for (EditWindow* w : Windows())
    if (w->Handle == handle) return w;
  return nullptr;
}

EditWindow* FindWindowBySerial(int fileSerial) {
  for (EditWindow* w : Windows())
    if (w->FileSerial == fileSerial) return w;
  return nullptr;
}

void RegisterWindow(EditWindow* window) {
  Windows().push_back(window);
}

void UnregisterWindow(EditWindow* window) {
  auto& windows = Windows();
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
  // Clears the active window too, so it cannot outlive its list entry.
  if (Session.ActiveEdit == window) {
    Session.ActiveEdit = nullptr;
  }
}
