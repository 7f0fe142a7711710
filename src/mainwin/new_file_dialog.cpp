// The new-file dialog's OK and its run.
#include "mainwin/new_file_dialog.h"

#include "core/message_table.h"
#include "mainwin/main_window_state.h"
#include "platform/dialogs.h"

namespace {
NewFileDialogView installed = nullptr;
} // namespace

std::optional<std::string> NewFileOk(const NewFileForm& form) {
  const bool other = form.Type < 0 || form.Type >= kNewFileOther;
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
  if (installed) return installed(form);
  for (;;) {
    const std::optional<std::string> entry = TheDialogs().Prompt("New file's name", "", form.Name);
    if (!entry) return kNewFileCancel;
    form.Name = *entry;
    if (const std::optional<std::string> name = NewFileOk(form)) {
      MainWindow.FileNameBuffer = *name;
      return kNewFileOk;
    }
  }
}
