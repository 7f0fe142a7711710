// The new-file dialog's OK and its run.
#include "mainwin/new_file_dialog.h"

#include "core/message_table.h"
#include "mainwin/main_window_state.h"
#include "platform/dialogs.h"
#include "platform/form.h"

namespace {

// Null until a front end installs its own window; while it is null, RunNewFileDialog builds the
// named-control form instead.
NewFileDialogView installed = nullptr;

// Same order as kNewFileTypes: one loop index picks the button name, its caption and the value
// stored in model.Type.
constexpr const char* kTypeButtons[] = {"rdoHtml", "rdoJs", "rdoVbs", "rdoPerl", "rdoOther"};

// The dialog as a form of named controls, for a run without a front end's window.
int RunNewFileForm(NewFileForm& model) {
  Form form("TfrmOpenNewFile", model.Caption);
  // Starts as cancel, so only an accepted OK can make the run return 1.
  int result = kNewFileCancel;
  const auto ok = [&] {
    // An empty result means the name was refused or the user answered No, so the form stays up
    // with its fields as they are.
    if (const std::optional<std::string> name = NewFileOk(model)) {
      MainWindow.FileNameBuffer = *name;
      result = kNewFileOk;
      form.Hide();
    }
  };
  form.Add(ControlKind::Label, "lblName", "New file's name");
  Control& name = form.Add(ControlKind::Edit, "txtName");
  name.Text = model.Name;
  name.Hint = "Enter the new file's name (an extension is needed only for non-standard files)";
  name.OnChange = [&] { model.Name = name.Text; };
  name.OnEnterKey = name.OnDblClick = ok;
  form.Add(ControlKind::Panel, "grpType", "Type of new file ");
  for (int i = 0; i < static_cast<int>(std::size(kTypeButtons)); ++i) {
    Control& type = form.Add(ControlKind::Radio, kTypeButtons[i],
                             std::string(kNewFileTypes[static_cast<size_t>(i)].Caption));
    type.Parent = "grpType";
    type.Group = "type";
    type.Checked = i == model.Type;
    type.OnClick = [&model, i] { model.Type = i; };
  }
  form.Add(ControlKind::Label, "lblNote",
           "Note : the directory for the file will be set when it is first saved");
  form.Add(ControlKind::Button, "cmdOK", "OK").OnClick = ok;
  form.Add(ControlKind::Button, "cmdCancel", "Cancel").OnClick = [&] {
    result = kNewFileCancel;
    form.Hide();
  };
  form.CloseControl = "cmdCancel";
  form.Focus(name);
  form.ShowModal();
  return result;
}

} // namespace

std::optional<std::string> NewFileOk(const NewFileForm& form) {
  // A type outside the table counts as "Other", which keeps the index into kNewFileTypes below
  // within 0 to 3.
  const bool other = form.Type < 0 || form.Type >= kNewFileOther;
  // A dot anywhere in the name counts as an extension. With type 0, "index" becomes "index.htm",
  // while "index.php" brings up the question and is returned unchanged on Yes. With "Other",
  // "index" is refused and "notes.txt" passes without a question.
  if (form.Name.find('.') == std::string::npos) {
    if (other) {
      TheDialogs().Box(BoxKind::Information, BoxButtons::Ok, "Must provide a file extension");
      return std::nullopt;
    }
    return form.Name + std::string(kNewFileTypes[form.Type].Extension);
  }
  if (!other && TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNo,
                                 "File extension defined.  YES to treat as Miscellaneous file, "
                                 "No to cancel") != BoxAnswer::Yes)
    return std::nullopt;
  return form.Name;
}

void InstallNewFileDialogView(NewFileDialogView view) {
  installed = view;
}

int RunNewFileDialog(NewFileForm& form) {
  return installed ? installed(form) : RunNewFileForm(form);
}
