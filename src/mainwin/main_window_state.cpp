// The main window's model state.
#include "mainwin/main_window_state.h"

#include "editor/edit_window.h"

// Defines the shared state; a pointer from EntryOf can go stale once OpenFileList changes.
MainWindowState MainWindow;

OpenFileEntry* EntryOf(WindowHandle window) {
  for (OpenFileEntry& entry : MainWindow.OpenFileList)
    if (entry.Window == window) return &entry;
  return nullptr;
}
