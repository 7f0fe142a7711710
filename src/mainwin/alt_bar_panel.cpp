// The Alt-template bar's form, kept in step with the active window's language.
#include "mainwin/alt_bar_panel.h"

#include <memory>
#include <string>

#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/process_key.h"
#include "mainwin/assist_line.h"
#include "mainwin/main_window_state.h"
#include "mainwin/toolbar.h"
#include "platform/form.h"

namespace {

// Builds the session's Alt-button form and refills it from the active window. CreateAltBarPanel
// adds nine buttons, and Refresh, run through the form's OnRefresh, then overwrites their captions
// and hints and sets the form's visibility. A click goes through Play as a key code to the active
// window. The form sits in a function-local static and is made on the first call of AltBarPanel.
std::unique_ptr<Form>& Panel() {
  static std::unique_ptr<Form> panel;
  return panel;
}

void Play(int n, bool leftButton) {
  if (Session.ActiveEdit) ProcessKey(*Session.ActiveEdit, AltButtonCode(n, leftButton));
}

void Refresh(Form& panel) {
  const OpenFileEntry* entry = EntryOf(Session.ActiveEdit ? Session.ActiveEdit->Handle : 0);
  const auto buttons = AltTemplateButtons(entry ? entry->LanguageIndex : -1);
  for (const AltTemplateButton& button : buttons) {
    // Found by name, so the names built here and in CreateAltBarPanel must stay the same.
    Control* control = panel.Find(button.Name);
    control->Caption = button.Caption;
    control->Hint = button.Hint;
  }
  // The assist line shows while it is switched on and a file is open.
  panel.Visible = Toolbar.AssistOn && !MainWindow.Windows.empty() && !Toolbar.FunctionBar;
}

} // namespace

void CreateAltBarPanel() {
  Panel() = std::make_unique<Form>("pnlAltBar", "");
  Form& panel = *Panel();
  for (int n = 1; n <= 9; ++n) {
    Control& button = panel.Add(ControlKind::Button, "cmdAlt" + std::to_string(n));
    button.Left = 31 + kAltButtonWidth * (n - 1);
    button.Width = kAltButtonWidth;
    button.Height = kAltButtonHeight;
    button.OnClick = [n] { Play(n, true); };
    button.OnRightClick = [n] { Play(n, false); };
  }
  // The handler belongs to the form it refers to, so renewing the panel drops both together.
  panel.OnRefresh = [&panel] { Refresh(panel); };
}

Form& AltBarPanel() {
  if (!Panel()) CreateAltBarPanel();
  return *Panel();
}
