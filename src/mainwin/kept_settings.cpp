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

// Adapts RunKeepingSettings to the dispatcher's runner, which passes a window by reference, so a
// null window never comes from here.
void RunInWindow(EditWindow& window, std::string_view code) {
  RunKeepingSettings(&window, code);
}
// What the running user command started from; a change the program makes on its own moves it.
KeptSettings* baseline = nullptr;
} // namespace

// A setting takes part in the question only if it is copied here, since the comparison sees
// nothing but this snapshot.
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
  KeptSettings before = CurrentKeptSettings();
  // Kept for a command that runs inside another: each level has its own snapshot, and baseline
  // must not point at before once this call returns.
  KeptSettings* outer = baseline;
  baseline = &before;
  if (window) {
    RunCommand(*window, code);
  } else {
    const std::string windowless(code);
    if (!RunWindowlessDialogCode(windowless)) RunWindowlessToggle(windowless);
  }
  baseline = outer;
  // KeepAsBaseline may have replaced before during the run. A tab width that goes from 4 to 8 and
  // back to 4 also asks nothing, as only the end state is compared.
  if (MainWindow.SaveOptionsOnClose || CurrentKeptSettings() == before) return;
  if (TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNo, kSaveOptionsQuestion) ==
      BoxAnswer::Yes)
    MainWindow.SaveOptionsOnClose = true;
}

void KeepAsBaseline() {
  // Between commands baseline is null and there is nothing to move.
  if (baseline) *baseline = CurrentKeptSettings();
}

void InstallSaveOptionsQuestion() {
  SetCommandRunner(RunInWindow);
}
