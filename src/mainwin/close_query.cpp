// The unsaved-changes question of a closing edit window.
#include "mainwin/close_query.h"

#include <vector>

#include "editor/edit_window.h"
#include "editor/window_list.h"
#include "mainwin/main_window_state.h"
#include "mainwin/save_context.h"
#include "mainwin/save_file_as.h"
#include "platform/dialogs.h"
#include "structure/tree_trim_mode.h"

bool CloseQuery(EditWindow& window) {
  FileRec& file = window.File;
  if (file.Modified == 0 || file.FileKind == kFileKindReference) return true;
  if (MainWindow.Arrangement == WindowArrangement::Tiled)
    MainWindow.Arrangement = WindowArrangement::Zoomed;
  // The question shows the whole file, not its folded view.
  LeaveTreeTrim(file);
  const std::string question =
      "The file " + file.FileName + " has been modified. Do you wish to save it ?";
  switch (TheDialogs().Box(BoxKind::Warning, BoxButtons::YesNoCancel, question)) {
  case BoxAnswer::No:
    return true;
  case BoxAnswer::Yes:
    break;
  default:
    return false;
  }
  // A file not yet named needs the save-as dialog; until the user picks a name it stays open.
  if (file.FileName.empty() || file.FileName.front() != '/') return SaveFileAs(window, false);
  // A failed save keeps the window, so that the changes are not lost with it.
  return WriteFile(file, file.FileName, false, true, false, false, SaveContextOf(window));
}

bool CloseQueryAll() {
  std::vector<WindowHandle> handles;
  for (const EditWindow* window : OpenWindows())
    handles.push_back(window->Handle);
  for (WindowHandle handle : handles)
    if (EditWindow* window = FindWindow(handle); window && !CloseQuery(*window)) return false;
  return true;
}
