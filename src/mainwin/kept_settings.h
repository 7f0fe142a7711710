// The settings the options file keeps only with "Save &Options on Close", and the question asked
// when one of them changes while that is not checked.
#pragma once

#include <array>
#include <string>
#include <string_view>

class EditWindow;

// What the options line and the display attribute lines would hold if written now.
struct KeptSettings {
  std::string Flags;
  int TabWidth = 0;
  int SaveTimeMinutes = 0;
  int RecoveryLimit = 0;
  std::string DefaultFolder;
  std::array<std::string, 4> Attributes;
  bool operator==(const KeptSettings&) const = default;
};

KeptSettings CurrentKeptSettings();

// Runs a user's command code, in the window or, with none, among the options and dialogs that need
// no window. When the code changed a kept setting while "Save &Options on Close" is not checked,
// asks whether the change becomes the new default; Yes checks "Save &Options on Close".
void RunKeepingSettings(EditWindow* window, std::string_view code);
// Takes the settings as they are now as what the running command started from: a change the
// program makes on its own, not the user's choice, asks nothing.
void KeepAsBaseline();
// Makes the dispatcher run every code through RunKeepingSettings; called once at start-up, after
// the command families.
void InstallSaveOptionsQuestion();
