// Save as and save as HTML through the file dialog.
#include "mainwin/save_file_as.h"

#include "core/text_file.h"
#include "editor/edit_window.h"
#include "mainwin/file_dialog_model.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/save_context.h"
#include "structure/language_list.h"

namespace {

// The window now stands for the file of the new name: its type may have changed with it.
void Rename(EditWindow& window, const std::string& path) {
  // The tab list entry is found by the window's handle and may be null, in which case only the
  // file name and the window kind change.
  OpenFileEntry* entry = EntryOf(window.Handle);
  window.File.FileName = path;
  if (entry) {
    entry->Name = path.substr(path.rfind('/') + 1);
    if (entry->LanguageIndex >= 0) {
      // The old language is given up first. ReleaseLanguage gets pointers to the indices the other
      // windows hold, so it can change those in place.
      std::vector<int*> others;
      for (OpenFileEntry& other : MainWindow.OpenFileList)
        if (&other != entry && other.LanguageIndex >= 0) others.push_back(&other.LanguageIndex);
      ReleaseLanguage(entry->LanguageIndex, others);
    }
    AssignLanguage(entry->LanguageIndex, path);
  }
  AssignWindowKind(window);
}

} // namespace

bool SaveFileAs(EditWindow& window, bool asHtml) {
  FileRec& file = window.File;
  const bool treeTrim = file.TrimLevel > 0;
  FileDialogForm form =
      NewFileDialog(asHtml ? FileDialogMode::SaveAsHtml : FileDialogMode::SaveAs, file.FileName);
  PresetSaveAs(form, file.FileName, asHtml, treeTrim);
  if (RunFileDialog(form) == kFileDialogCancelled) return false;
  // Copied at once, because FileNameBuffer belongs to the main window and other code writes it
  // too.
  const std::string target = MainWindow.FileNameBuffer;
  bool trimIndex = false;
  if (treeTrim && !form.LineNosChecked)
    trimIndex = TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNo,
                                 "Line-number index the saved file ?") == BoxAnswer::Yes;
  if (!WriteFile(file, target, trimIndex, form.BackupChecked, form.LineNosChecked, asHtml,
                 SaveContextOf(window)))
    return false;
  // An HTML copy leaves the window standing for its own file. The comparison must come before
  // Rename, as file refers to the record whose name Rename changes.
  if (!asHtml && target != file.FileName) {
    AddSessionFile(target);
    if (!treeTrim) Rename(window, target);
  }
  return true;
}
