// File commands of the main window: save, reload, close, rename, delete, print a window image.
#include "mainwin/file_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "commands/block_state.h"
#include "core/front_end.h"
#include "core/line_store.h"
#include "core/message_table.h"
#include "core/text_file.h"
#include "editor/edit_window.h"
#include "editor/form_resize.h"
#include "editor/repaint_flags.h"
#include "editor/status_bar.h"
#include "mainwin/close_edit_window.h"
#include "mainwin/file_dialog_model.h"
#include "mainwin/main_window_state.h"
#include "mainwin/save_context.h"
#include "mainwin/save_file_as.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/window_capture.h"
#include "structure/tree_trim_mode.h"

namespace {
// Carries out the main window's commands to save, reload, close, rename and delete files and to
// print a window's picture. The save commands meet in Save, which refuses reference files and then
// chooses between writing straight to the known path and the save-as dialog. Rename and delete run
// the same file dialog and let SelectedPaths turn its outcome into full paths. Reload empties the
// window's file record, reads it again and then brings the status bar, scrolling and repaint up to
// date.
constexpr int kMessageReferenceSave = 8;
constexpr int kMessageLongLines = 59;
constexpr uint8_t kBlack = 0;
constexpr uint8_t kSilver = 7;

// The length test keeps size() - 4 from wrapping round on short names. Case does not matter:
// "notes.REF" counts as a reference file.
bool EndsWithRef(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == ".ref";
}

void ShowSaved(EditWindow& window) {
  StatusPanel& panel = window.Screen.Status.Timeout;
  panel.Caption = "Saved";
  panel.Fg = kBlack;
  panel.Bg = kSilver;
}

// True only when the write succeeded and Modified is 0 afterwards; the "Saved" panel follows the
// same test. A refused reference file is also noted as a failed save.
bool Save(EditWindow& window, bool saveAs, bool asHtml) {
  FileRec& file = window.File;
  if (EndsWithRef(file.FileName) || file.FileKind == kFileKindReference) {
    ShowWarning(kMessageReferenceSave, " " + file.FileName);
    NoteFailedSave();
    return false;
  }
  bool saved = false;
  // A name that was never saved to a full path, and the folded view of tree-trim mode, need the
  // dialog to choose where the file goes.
  if (saveAs || asHtml || file.FileName.empty() || file.FileName.front() != '/' ||
      file.TrimLevel != 0)
    saved = SaveFileAs(window, asHtml);
  else
    saved = WriteFile(file, file.FileName, false, MainWindow.BackupFiles, false, false,
                      SaveContextOf(window));
  if (saved && file.Modified == 0) ShowSaved(window);
  // Saving may have untreed the file: the treed-status panel follows.
  UpdateStatusBar(window);
  return saved && file.Modified == 0;
}

// The lambda takes unsigned char because toupper and tolower are undefined for negative values,
// which a plain char above 127 may have.
std::string CaseOf(std::string text, bool upper) {
  std::transform(text.begin(), text.end(), text.begin(), [upper](unsigned char c) {
    return static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
  });
  return text;
}

// The files picked in the list, else the one file the dialog chose; a mask picks none by itself.
std::vector<std::string> SelectedPaths(const FileDialogForm& form, const std::string& chosen) {
  // Folder and name are joined without a separator, so Folder must end in '/': "/src/" and "a.c"
  // give "/src/a.c". With nothing picked and a mask such as "*.c" chosen, the list stays empty and
  // the caller does nothing.
  std::vector<std::string> paths;
  for (const std::string& name : form.Selected)
    paths.push_back(name.starts_with('/') ? name : form.Folder + name);
  if (paths.empty() && chosen.find_first_of("*?") == std::string::npos) paths.push_back(chosen);
  return paths;
}

bool Exists(const std::string& path) {
  // With an error code the call does not throw; a path that cannot be examined counts as absent.
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

void RenameTo(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) TheDialogs().Box(BoxKind::Warning, BoxButtons::Ok, "Cannot rename " + from + " to " + to);
}
} // namespace

bool SaveActiveFile(EditWindow& window) {
  return Save(window, false, false);
}

// The flag is inverted: the plain form saves under the present name, the other one asks for a
// name.
void SaveCommand(EditWindow& window, bool plain) {
  Save(window, !plain, false);
}

void SaveAsHtmlCommand(EditWindow& window, bool) {
  Save(window, false, true);
}

void ReloadCommand(EditWindow& window, bool) {
  FileRec& file = window.File;
  if (file.Modified != 0 &&
      TheDialogs().Box(BoxKind::Warning, BoxButtons::OkCancel,
                       "The file " + file.FileName +
                           " has been modified. OK to continue with reload, or CANCEL reload.") !=
          BoxAnswer::Ok)
    return;
  // A block that begins or ends in this window marks places in the text about to be replaced, so
  // it is dropped first.
  if (Session.BlockBeginWin == window.Handle || Session.BlockEndWin == window.Handle) {
    ClearBlockDisplay(false);
    ClearBlockFields();
  }
  // Tested before the record is emptied, so that a file that cannot be read leaves the text in
  // place.
  if (!CanOpenForReading(file.FileName)) return;
  // A copy, because InitFileRec resets the record that holds the name; the name is put back right
  // after.
  const std::string name = file.FileName;
  InitFileRec(file);
  file.FileName = name;
  // If the read fails even so, the record is left with a line count of 1.
  if (!ReadFile(file, name)) file.LineCount = 1;
  // A reference file stays locked in tree-trim mode, folded to its outer level, as it opened.
  if (file.FileKind == kFileKindReference) {
    const OpenFileEntry* entry = EntryOf(window.Handle);
    if (entry && EnterTreeTrim(file, entry->LanguageIndex))
      ShowTrimLevels(file, window.TrimSpacersShown, 1);
  }
  ShowSaved(window);
  window.Screen.Status.Tree.Caption = file.Treed ? "  Treed" : "UnTreed";
  UpdateStatusBar(window);
  FixScroll(window);
  if (!Session.LongLineReport.empty()) {
    ShowWarning(kMessageLongLines, Session.LongLineReport);
    Session.LongLineReport.clear();
  }
  if (window.WindowKind == kWindowKindHtml) window.RecolourMark = 2;
  Session.RepaintFlags = kRepaintAll;
}

void CloseFileCommand(EditWindow& window, bool) {
  TheFrontEnd().CloseWindow(window);
}

void RenameFileCommand(EditWindow& window, bool) {
  FileDialogForm form = NewFileDialog(FileDialogMode::Rename, window.File.FileName);
  if (RunFileDialog(form) == kFileDialogCancelled) return;
  const std::string chosen = MainWindow.FileNameBuffer;
  // A ticked case box renames all picked files at once without a prompt; with both boxes ticked,
  // upper case wins. Without a tick only the one chosen file is renamed, through the prompt below.
  if (form.LowerChecked || form.UpperChecked) {
    for (const std::string& path : SelectedPaths(form, chosen)) {
      // Only the part after the last slash changes case: in "/src/Main.c" the slash is at 4, so
      // name is 5 and lower case gives "/src/main.c". Without a slash, npos + 1 wraps to 0 and the
      // whole text is the name.
      const size_t name = path.rfind('/') + 1;
      RenameTo(path, path.substr(0, name) + CaseOf(path.substr(name), form.UpperChecked));
    }
    return;
  }
  std::string initial = chosen.substr(chosen.rfind('/') + 1);
  if (initial.find('*') != std::string::npos) return;
  // Asks until the name is free or the user cancels or empties the entry; a taken name is offered
  // again for editing. An entry starting with '/' is used as a full path, any other goes into the
  // dialog's folder.
  for (;;) {
    const std::optional<std::string> entry =
        TheDialogs().Prompt("new name for file " + chosen, "", initial);
    if (!entry || entry->empty()) return;
    const std::string target = entry->front() == '/' ? *entry : form.Folder + *entry;
    // std::filesystem::rename replaces an existing file without asking, hence the test beforehand.
    if (!Exists(target)) {
      RenameTo(chosen, target);
      return;
    }
    TheDialogs().Box(BoxKind::Warning, BoxButtons::Ok, *entry + " already exists");
    initial = *entry;
  }
}

void DeleteFileCommand(EditWindow& window, bool) {
  FileDialogForm form = NewFileDialog(FileDialogMode::Delete, window.File.FileName);
  if (RunFileDialog(form) == kFileDialogCancelled) return;
  for (const std::string& path : SelectedPaths(form, MainWindow.FileNameBuffer)) {
    // The error code keeps a failed removal from throwing, so the remaining paths still get their
    // turn.
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
}

// With edit set, the active window's picture is printed under the file's name, otherwise the main
// window's under a fixed title. Yes scales to the page and No keeps the size; any other answer
// ends before a picture is taken.
void PrintWindowImage(EditWindow& window, bool edit) {
  const BoxAnswer answer =
      TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNoCancel,
                       "YES to scale to full page, NO for \"as is\" size, or CANCEL print");
  if (answer != BoxAnswer::Yes && answer != BoxAnswer::No) return;
  WindowCapture& capture = TheWindowCapture();
  const std::optional<ClipImage> image =
      edit ? capture.ActiveWindowImage() : capture.MainWindowImage();
  if (!image) return;
  Printer& printer = ThePrinter();
  bool printed = printer.Begin(edit ? window.File.FileName : std::string("Quorvane"), FontSpec{});
  // End is called only after a successful Begin, and a failure of either leads to the same error
  // box.
  if (printed) {
    printer.Picture(*image, answer == BoxAnswer::Yes);
    printed = printer.End();
  }
  if (!printed)
    TheDialogs().Box(BoxKind::Error, BoxButtons::Ok,
                     "I/O error: the picture could not be written to the printer");
}

void PrintEditImageCommand(EditWindow& window, bool) {
  PrintWindowImage(window, true);
}

void PrintMainImageCommand(EditWindow& window, bool) {
  PrintWindowImage(window, false);
}
