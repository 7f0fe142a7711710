// The new-file dialog as a model: a name and the type that gives it its extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kNewFileOk = 1;
inline constexpr int kNewFileCancel = 2;

struct NewFileType {
  std::string_view Caption;
  std::string_view Extension; // empty for "Other"
};

inline constexpr NewFileType kNewFileTypes[] = {
    {"HTML web page file (*.htm)", ".htm"},
    {"Java/JavaScript file (*.js)", ".js"},
    {"VBScript file (*.vbs)", ".vbs"},
    {"Perl script file (*.pl)", ".pl"},
    {"Other (you must provide an appropriate file extension)", ""},
};
inline constexpr int kNewFileOther = 4;

// The controls of the dialog.
struct NewFileForm {
  std::string Caption = "                         New file open dialogue";
  std::string Name; // txtName
  int Type = kNewFileOther;
};

// OK (also Enter or a double click in the name field): the name to open, with the type's
// extension added; nothing while the dialog stays open.
std::optional<std::string> NewFileOk(const NewFileForm& form);
// A front end's own window for the form: result 1 with the name of NewFileOk in
// MainWindow.FileNameBuffer, or 2.
using NewFileDialogView = int (*)(NewFileForm& form);
void InstallNewFileDialogView(NewFileDialogView view);
// Runs the dialog, in the installed view or else as the modal form "TfrmOpenNewFile" (txtName,
// rdoHtml, rdoJs, rdoVbs, rdoPerl, rdoOther, cmdOK, cmdCancel): result 1 with the new name (no
// folder) in MainWindow.FileNameBuffer, or 2 on Cancel.
int RunNewFileDialog(NewFileForm& form);
