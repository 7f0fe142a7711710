// The editor's own file dialog as a model: its modes, its named controls and what they do.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

enum class FileDialogMode { Open = 0, SaveAs = 1, SaveAsHtml = 3, Delete = 4, Rename = 6 };

// Results of a run: 1 and 2 carry a chosen file (their meaning depends on the mode), 3 is Cancel.
// Open: 1 a new file (the buffer holds the bare name), 2 an existing file. Save modes: 1 overwrite
// an existing file, 2 create a new one. Delete and rename: 1.
inline constexpr int kFileDialogFirst = 1;
inline constexpr int kFileDialogSecond = 2;
inline constexpr int kFileDialogCancelled = 3;

inline constexpr int kFileDialogHeight = 285;
inline constexpr int kFileDialogHeightNoDetails = 260;
inline constexpr size_t kPreviewLimit = 32 * 1024;

// The controls of the dialog, named as the form names them.
struct FileDialogForm {
  FileDialogMode Mode = FileDialogMode::Open;
  std::string Caption = "Open an existing file";
  int HelpNumber = 110;
  bool StartInProgramFolder = false; // the caller asks for the program folder instead of LastFolder
  int Height = kFileDialogHeight;

  std::string Folder;                   // lblOpenpath: the folder shown, ending in "/"
  std::string Name = "*.*";             // txtOpenfilename: a name or a mask
  std::string ListMask = "*.*";         // the file list's mask
  std::vector<FileFilterEntry> Filters; // cboFilter
  int FilterIndex = 0;
  std::string CurrentFileName; // the saved file's name without its folder (save modes)

  std::vector<std::string> Selected; // the names selected in the file list
  bool MultiSelect = false;

  std::string Details; // txtDetails
  bool DetailsChecked = true;
  bool PreviewVisible = false;
  int PreviewWidth = 255;
  std::string Preview; // memPreview
  std::string DefDirCaption = " Default &Dir";

  bool OptionsVisible = true;
  bool BackupVisible = false;
  bool BackupChecked = false;
  std::string LineNosCaption = "Delete Line Nos.";
  bool LineNosChecked = true;
  bool BlockInsertVisible = false;
  bool BlockInsertChecked = false;
  bool CaseVisible = false;
  bool LowerChecked = false;
  bool UpperChecked = false;
};

// The type list as the form is designed.
std::vector<FileFilterEntry> DefaultFileFilters();
// The caption of the filter chosen last in this session ("HTML files" at start).
const std::string& RememberedFilter();
void ResetRememberedFilter();

// A form set up for the mode: caption, help number and the mode's options.
FileDialogForm NewFileDialog(FileDialogMode mode, const std::string& currentPath = {});
// The save-as preset: backup shown, "Add line nos" unchecked, and the mask of the saved file
// (treeTrim: the file is in tree-trim mode) chosen in the type list, added when not there.
void PresetSaveAs(FileDialogForm& form, const std::string& path, bool asHtml, bool treeTrim);
// What the dialog does when it is shown.
void ActivateFileDialog(FileDialogForm& form);

// The folders below the one shown and the files of the file list, sorted by name.
std::vector<std::string> ListedFolders(const FileDialogForm& form);
std::vector<std::string> ListedFiles(const FileDialogForm& form);
// True when name matches one of the masks ("*.txt;*.asc"): "*" any run, "?" any one character,
// letters compared ignoring case.
bool MatchesMask(const std::string& name, const std::string& masks);

void ChooseFilter(FileDialogForm& form, int index);
// Enter in, or leaving, the name field: a mask becomes the list's mask.
void ApplyNameField(FileDialogForm& form);
void SelectFiles(FileDialogForm& form, const std::vector<std::string>& names);
void EnterFolder(FileDialogForm& form, const std::string& folder);
void RefreshDetails(FileDialogForm& form);
void ToggleDetails(FileDialogForm& form);
void TogglePreview(FileDialogForm& form);
void ClickPreview(FileDialogForm& form);
// The default-folder button with the left (or any other) mouse button.
void DefaultFolderButton(FileDialogForm& form, bool leftButton);
void CheckLineNos(FileDialogForm& form, bool checked);
void CheckCase(FileDialogForm& form, bool lower, bool checked);

// "&OK": the result, with MainWindow.FileNameBuffer and Session.LastFolder set; nothing while the
// dialog stays open.
std::optional<int> FileDialogOk(FileDialogForm& form);
// "&Cancel": result 3 and an empty name field.
int FileDialogCancel(FileDialogForm& form);

// A front end's own window for the form: it runs the activated form and returns the result of
// FileDialogOk or FileDialogCancel.
using FileDialogView = int (*)(FileDialogForm& form);
void InstallFileDialogView(FileDialogView view);
// Activates the form and runs it: in the installed view, or else through the file picker of the
// dialogs in use.
int RunFileDialog(FileDialogForm& form);
