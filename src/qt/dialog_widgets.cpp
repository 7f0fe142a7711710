// The Qt windows of the file, new-file, clipboard viewer and About dialogs.
#include "qt/dialog_widgets.h"

#include "qt/about_box_widget.h"
#include "qt/clipboard_viewer_widget.h"
#include "qt/file_dialog_widget.h"
#include "qt/new_file_dialog_widget.h"

void InstallDialogWidgets() {
  InstallFileDialogView(RunFileDialogWidget);
  InstallNewFileDialogView(RunNewFileDialogWidget);
  InstallClipboardViewerView(RunClipboardViewerWidget);
  InstallAboutBoxView(RunAboutBoxWidget);
}
