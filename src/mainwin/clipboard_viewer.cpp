// The clipboard viewer and editor.
#include "mainwin/clipboard_viewer.h"

#include <optional>

#include "mainwin/help_pages.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/window_capture.h"

namespace {

// Shows the clipboard's text or picture in a ClipboardViewerForm, lets it be replaced or edited
// there, and writes it back only on OK. RunClipboardViewer loads the model, hands it to the
// installed view or else to the built-in form, and then applies the result. The built-in form's
// handlers change the model through ChooseClipDisplay and EditClipText and then copy it back into
// the controls. Changed joins the two halves: loading clears it, a snapshot, a new block or an
// edit sets it, and ClipboardViewerOk does nothing without it.
ClipboardViewerView installed = nullptr;

// Text is asked for first, so a clipboard that offers both text and a picture is shown as text.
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
    // The notice stands in Text but is not clipboard content: the early return keeps Size at "0"
    // instead of counting the notice's letters, and with Changed false an OK does not write it
    // back.
    form.TextView = true;
    form.Text = "CLipboard is empty";
    form.Size = "0";
    return;
  }
  form.Size = std::to_string(form.Text.size());
}

// When the capture gave nothing, HasImage is false and the image is empty. Changed is set all the
// same, and ClipboardViewerOk then leaves the clipboard alone because it also tests HasImage.
void ShowPicture(ClipboardViewerForm& form, std::optional<ClipImage> image) {
  form.TextView = false;
  form.HasImage = image.has_value();
  form.Image = image ? std::move(*image) : ClipImage{};
  form.Changed = true;
}

struct DisplayButton {
  const char* Name;
  const char* Caption;
  const char* Hint;
  ClipDisplay Display;
};

constexpr DisplayButton kDisplayButtons[] = {
    {"rdoClip", "Clipboard",
     "Display clipboard's current contents (and lose currently displayed option)",
     ClipDisplay::Clipboard},
    {"rdoMain", "Main Window", "Snapshot PELLORAND's Main window for clipboard",
     ClipDisplay::MainWindow},
    {"rdoActive", "Active Window", "Snapshot current active window in PELLORAND for clipboard",
     ClipDisplay::ActiveWindow},
    {"rdoNew", "New text block", "Start a new text block for Clipboard", ClipDisplay::NewText},
};

// The viewer as a form of named controls, for a run without a front end's window; true for OK.
bool RunClipboardForm(ClipboardViewerForm& model) {
  Form form("TfrmClipBrd", model.Caption);
  bool ok = false;
  Control& memo = form.Add(ControlKind::Memo, "memClip");
  memo.Hint = "This Clipboard text can be edited";
  form.Add(ControlKind::Panel, "grpDisplay", "  Display Option ");
  for (const DisplayButton& button : kDisplayButtons) {
    Control& radio = form.Add(ControlKind::Radio, button.Name, button.Caption);
    radio.Parent = "grpDisplay";
    radio.Group = "display";
    radio.Hint = button.Hint;
    radio.Checked = button.Display == model.Display;
  }
  Control& changed = form.Add(ControlKind::Label, "lblChange", "Changed");
  changed.Hint = "Display is different from Clipboard : Select Ok to replace clipboard contents";
  form.Add(ControlKind::Label, "lblSizeText", "Text size (characters)");
  Control& size = form.Add(ControlKind::Label, "lblSize");
  Control& fold = form.Add(ControlKind::Check, "chkFold", "Line Fold");
  Control& actual = form.Add(ControlKind::Check, "chkSize", "Actual Size");
  Control& okButton = form.Add(ControlKind::Button, "bitFileOpenOk", "&OK");
  okButton.Hint = "Save the currently displayed text/image as clipboard and exit";
  Control& cancel = form.Add(ControlKind::Button, "CancelBtn", "&Cancel");
  cancel.Hint = "Exit leaving clipboard intact";
  Control& help = form.Add(ControlKind::Button, "cmdHelp", "&Help");
  const auto show = [&] {
    memo.Text = model.Text;
    memo.Visible = fold.Visible = model.TextView;
    actual.Visible = !model.TextView;
    changed.Visible = model.Changed;
    size.Caption = model.Size;
  };
  memo.OnChange = [&] {
    EditClipText(model, memo.Text);
    show();
  };
  // A second loop, because the handlers need show, which is defined after the radios are added.
  // The display is captured by value since button ends with each pass; model and show outlive
  // ShowModal and can be held by reference.
  for (const DisplayButton& button : kDisplayButtons)
    form.Find(button.Name)->OnClick = [&model, &show, display = button.Display] {
      ChooseClipDisplay(model, display);
      show();
    };
  fold.OnClick = [&] { model.Fold = fold.Checked; };
  actual.OnClick = [&] { model.ActualSize = actual.Checked; };
  // OK only records the answer and closes; the caller does the writing, so Cancel merely leaves ok
  // false.
  okButton.OnClick = [&] {
    ok = true;
    form.Hide();
  };
  cancel.OnClick = [&] { form.Hide(); };
  help.OnClick = [] { FormHelp(kClipboardViewerHelp); };
  form.CloseControl = "CancelBtn";
  show();
  form.ShowModal();
  return ok;
}

} // namespace

// Loads once per form: a repeated activation would otherwise overwrite what the user has edited.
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
  // Equal text is no edit, so text that the form itself copied from the model into the memo cannot
  // set Changed.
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
  // An empty text that counts as changed clears the clipboard, as when "New text block" is
  // followed at once by OK.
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
  if (installed ? installed(form) : RunClipboardForm(form)) ClipboardViewerOk(form);
}
