// The dialog commands and their bindings.
#include "mainwin/dialog_commands.h"

#include <fstream>

#include "commands/command_table.h"
#include "core/front_end.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "core/text_file.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/repaint_flags.h"
#include "mainwin/about_box.h"
#include "mainwin/clipboard_viewer.h"
#include "mainwin/file_dialog_model.h"
#include "mainwin/kept_settings.h"
#include "mainwin/main_window_state.h"
#include "mainwin/new_file_dialog.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/options_session.h"
#include "mainwin/toolbar.h"

namespace {

// Runs the open, new-file, clipboard and About dialogs. Two routes lead to the same functions:
// codes bound by InstallDialogCommands, which receive an edit window, and RunWindowlessDialogCode,
// which needs none. A dialog code meant for both cases has to be entered in both places. OpenChild
// takes the path to insert from MainWindow.FileNameBuffer once the file dialog has returned.
constexpr int kMessageWrapped = 59;

void InsertIntoActiveFile(const std::string& path) {
  EditWindow* window = Session.ActiveEdit;
  if (!window || RefusedInTrimMode(*window) || RefusedInReferenceFile(*window)) return;
  // As when opening, a file that cannot be read leaves the text as it was.
  if (!CanOpenForReading(path) ||
      !InsertFile(window->File, path, {window->Handle, window->FileSerial}))
    return;
  // The report is session-wide, so it is cleared once shown; otherwise the next command that tests
  // it would show it again.
  if (!Session.LongLineReport.empty()) {
    ShowWarning(kMessageWrapped, Session.LongLineReport);
    Session.LongLineReport.clear();
  }
  Session.RepaintFlags = kRepaintAll;
}

void OpenCommand(EditWindow&, bool) {
  OpenChild();
}
void NewCommand(EditWindow&, bool) {
  NewChild();
}
void ClipboardCommand(EditWindow&, bool) {
  RunClipboardViewer();
}
void AboutCommand(EditWindow&, bool) {
  ShowAboutBox();
}

} // namespace

void OpenChild() {
  FileDialogForm form = NewFileDialog(FileDialogMode::Open);
  // Inserting needs a file to insert into, so the box is offered only while a window is active,
  // and its tick counts below only when it was visible.
  form.BlockInsertVisible = Session.ActiveEdit != nullptr;
  switch (RunFileDialog(form)) {
  case kFileDialogSecond:
    if (form.BlockInsertVisible && form.BlockInsertChecked)
      InsertIntoActiveFile(MainWindow.FileNameBuffer);
    else
      OpenEditWindow(true);
    break;
  case kFileDialogFirst:
    OpenEditWindow(false);
    break;
  default:
    break;
  }
}

void NewChild() {
  NewFileForm form;
  if (RunNewFileDialog(form) != kNewFileOk || !OpenEditWindow(false)) return;
  // A new file is typed from scratch: the assist line's keys help with that.
  if (!Toolbar.AssistOn) {
    ToggleAssistLine();
    KeepAsBaseline();
  }
}

// A missing file and one with fewer than three lines both fail in getline and give the fixed
// caption. An empty third line is returned as it is.
std::string AboutCaption() {
  std::ifstream in(OptionsFileToRead(), std::ios::binary);
  std::string line;
  // Lines count from 0: the caption is line 2, after two lines of the file's own.
  for (int number = 0; number <= 2; ++number)
    if (!std::getline(in, line)) return "About Quorvane";
  // Binary reading leaves the CR of a CR LF ending on the line, where it would show up in the
  // caption.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void ShowAboutBox() {
  RunAboutBox(AboutCaption());
}

void InstallDialogCommands() {
  BindCommand("FC", OpenCommand);
  BindCommand("fC", NewCommand);
  BindCommand("FL", ClipboardCommand);
  BindCommand("CM", AboutCommand);
}

// Codes are case-sensitive: "FC" opens a file and "fC" makes a new one. "AQ" is handled here but
// not bound by InstallDialogCommands.
bool RunWindowlessDialogCode(const std::string& code) {
  if (code == "FC") {
    OpenChild();
  } else if (code == "fC") {
    NewChild();
  } else if (code == "FL") {
    RunClipboardViewer();
  } else if (code == "CM") {
    ShowAboutBox();
  } else if (code == "AQ") {
    TheFrontEnd().Quit();
  } else {
    return false;
  }
  return true;
}
