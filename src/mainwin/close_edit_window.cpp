// Closing edit windows.
#include "mainwin/close_edit_window.h"

#include <algorithm>

#include "core/overwrite_store.h"
#include "core/undo_store.h"
#include "editor/edit_window.h"
#include "mainwin/close_query.h"
#include "mainwin/file_tabs.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "structure/language_list.h"

// Closes edit windows and keeps the tab entries, languages and window list in MainWindow in step.
// CloseAskingFirst puts the question before CloseEditWindow does the work, and CloseAllEditWindows
// repeats the latter until the list is empty.
bool CloseAskingFirst(EditWindow& window) {
  if (!CloseQuery(window)) return false;
  CloseEditWindow(window);
  return true;
}

void CloseEditWindow(EditWindow& window) {
  auto& entries = MainWindow.OpenFileList;
  const auto entry = std::find_if(entries.begin(), entries.end(), [&](const OpenFileEntry& e) {
    return e.Window == window.Handle;
  });
  if (entry != entries.end()) {
    if (entry->LanguageIndex >= 0) {
      // Addresses of the other entries' indexes let ReleaseLanguage adjust them in place. This
      // must come before the erase below, which moves entries and would leave the pointers stale.
      std::vector<int*> others;
      for (OpenFileEntry& other : entries)
        if (&other != &*entry && other.LanguageIndex >= 0) others.push_back(&other.LanguageIndex);
      ReleaseLanguage(entry->LanguageIndex, others);
    }
    const int index = static_cast<int>(entry - entries.begin());
    entries.erase(entry);
    RenumberTabsFrom(index);
  }
  auto& windows = MainWindow.Windows;
  // The list owns the window, so the window reference must not be used after this.
  windows.erase(std::remove_if(windows.begin(), windows.end(),
                               [&](const auto& owned) { return owned.get() == &window; }),
                windows.end());
  if (windows.empty()) {
    ClearUndoStore();
    ClearOverwriteStore();
    MainWindow.Arrangement = WindowArrangement::Zoomed;
    if (MainWindow.MenuStage == HiddenMenuStage::Active)
      MainWindow.MenuStage = HiddenMenuStage::Ready;
  } else if (!Session.ActiveEdit) {
    ActivateEditWindow(*windows.back());
  }
}

void CloseAllEditWindows() {
  while (!MainWindow.Windows.empty())
    CloseEditWindow(*MainWindow.Windows.back());
}
