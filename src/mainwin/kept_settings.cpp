// The save-options question: one check around every command code a user issues.
#include "mainwin/kept_settings.h"

#include <string>

#include "commands/command_families.h"
#include "core/session_options.h"
#include "editor/process_key.h"
#include "mainwin/dialog_commands.h"
#include "mainwin/main_window_state.h"
#include "mainwin/option_flags.h"
#include "mainwin/options_file.h"
#include "platform/dialogs.h"

namespace {
constexpr std::string_view kSaveOptionsQuestion =
    "Select YES to save this setting as the new default, NO to keep local to this edit session.";
bool changedByProgram = false;

void RunInWindow(EditWindow& window, std::string_view code) {
  RunKeepingSettings(&window, code);
}
} // namespace

KeptSettings CurrentKeptSettings() {
  KeptSettings kept;
  kept.Flags = CurrentOptionFlags();
  kept.TabWidth = Session.TabWidth;
  kept.SaveTimeMinutes = Session.SaveTimeMinutes;
  kept.RecoveryLimit = Session.RecoveryLimit;
  kept.DefaultFolder = Session.DefaultFolder;
  for (size_t i = 0; i < kept.Attributes.size(); ++i)
    kept.Attributes[i] = AttrText(Session.KindAttr[i]);
  return kept;
}

void RunKeepingSettings(EditWindow* window, std::string_view code) {
  const KeptSettings before = CurrentKeptSettings();
  changedByProgram = false;
  if (window) {
    RunCommand(*window, code);
  } else {
    const std::string windowless(code);
    if (!RunWindowlessDialogCode(windowless)) RunWindowlessToggle(windowless);
  }
  if (MainWindow.SaveOptionsOnClose || changedByProgram || CurrentKeptSettings() == before) return;
  if (TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNo, kSaveOptionsQuestion) ==
      BoxAnswer::Yes)
    MainWindow.SaveOptionsOnClose = true;
}

void KeptSettingsChangedByProgram() {
  changedByProgram = true;
}

void InstallSaveOptionsQuestion() {
  SetCommandRunner(RunInWindow);
}
