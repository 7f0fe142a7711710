// The clipboard viewer and editor.
#include "mainwin/clipboard_viewer.h"

#include <optional>

#include "platform/dialogs.h"
#include "platform/window_capture.h"

namespace {

ClipboardViewerView installed = nullptr;

void LoadClipboard(ClipboardViewerForm& form) {
  form.Changed = false;
  form.HasImage = false;
  form.Image = {};
  if (std::optional<std::string> text = TheClipboard().Text()) {
    form.TextView = true;
    form.Text = std::move(*text);
  } else if (std::optional<ClipImage> image = TheClipboard().Image()) {
    form.TextView = false;
    form.Image = std::move(*image);
    form.HasImage = true;
    form.Text.clear();
  } else {
    form.TextView = true;
    form.Text = "CLipboard is empty";
    form.Size = "0";
    return;
  }
  form.Size = std::to_string(form.Text.size());
}

void ShowPicture(ClipboardViewerForm& form, std::optional<ClipImage> image) {
  form.TextView = false;
  form.HasImage = image.has_value();
  form.Image = image ? std::move(*image) : ClipImage{};
  form.Changed = true;
}

} // namespace

void ActivateClipboardViewer(ClipboardViewerForm& form) {
  if (form.Activated) return;
  form.Activated = true;
  LoadClipboard(form);
}

void ChooseClipDisplay(ClipboardViewerForm& form, ClipDisplay display) {
  form.Display = display;
  switch (display) {
  case ClipDisplay::Clipboard:
    LoadClipboard(form);
    break;
  case ClipDisplay::MainWindow:
    ShowPicture(form, TheWindowCapture().MainWindowImage());
    break;
  case ClipDisplay::ActiveWindow:
    ShowPicture(form, TheWindowCapture().ActiveWindowImage());
    break;
  case ClipDisplay::NewText:
    form.Text.clear();
    form.Size = "0";
    form.TextView = true;
    form.Changed = true;
    break;
  }
}

void EditClipText(ClipboardViewerForm& form, std::string text) {
  if (text == form.Text) return;
  form.Text = std::move(text);
  form.Size = std::to_string(form.Text.size());
  form.Changed = true;
}

void ClipboardViewerOk(const ClipboardViewerForm& form) {
  if (!form.Changed) return;
  if (!form.TextView) {
    if (form.HasImage) TheClipboard().SetImage(form.Image);
    return;
  }
  if (form.Text.empty())
    TheClipboard().Clear();
  else
    TheClipboard().SetText(form.Text);
}

void InstallClipboardViewerView(ClipboardViewerView view) {
  installed = view;
}

void RunClipboardViewer() {
  ClipboardViewerForm form;
  ActivateClipboardViewer(form);
  if (installed) {
    if (installed(form)) ClipboardViewerOk(form);
    return;
  }
  const std::optional<std::string> text = TheDialogs().Prompt("Clipboard text", "", form.Text);
  if (!text) return;
  EditClipText(form, *text);
  ClipboardViewerOk(form);
}
