// The option flags read from and written to the options file.
#include "mainwin/option_flags.h"

#include "core/session_options.h"
#include "mainwin/main_window_state.h"
#include "mainwin/toolbar.h"

namespace {

// Whether each flag's option is in its start state, in flag order.
bool FlagIsStartState(int flag) {
  // An option that starts switched off is tested with "!", so true means "as at start" and not
  // "on": flag 1 is true while the toolbar is not floating. The numbers must match the order of
  // kFlagToggleCodes, because ApplyOptionFlags relies on it.
  switch (flag) {
  case 0:
    return Toolbar.ToolbarOn;
  case 1:
    return !Toolbar.Floating;
  case 2:
    return Toolbar.FlatButtons;
  case 3:
    return Toolbar.Hints;
  case 4:
    return MainWindow.PromptBeforeAutosave;
  case 5:
    return Session.BlockRect;
  case 6:
    return MainWindow.BackupFiles;
  case 7:
    return Session.RecoveryOn;
  case 8:
    return !Session.BlockReplace;
  case 9:
    return !MainWindow.VerticalTile;
  case 10:
    return Session.RedDots;
  case 11:
    return !Session.GoldDots;
  case 12:
    return !Toolbar.AssistOn;
  case 13:
    return !Toolbar.FunctionBar;
  case 14:
    return Toolbar.AutoSelect;
  default:
    return MainWindow.CrossHairNew;
  }
}

} // namespace

bool RunWindowlessToggle(std::string_view code) {
  // Letter case matters: "AK" toggles the rectangular block and "aK" the backup files.
  if (code == "AH")
    ToggleToolbarShown();
  else if (code == "AF")
    ToggleFloatingToolbar();
  else if (code == "TZ")
    ToggleFlatButtons();
  else if (code == "cN")
    ToggleHints();
  else if (code == "aH")
    ToggleAssistLine();
  else if (code == "AS")
    SwapAssistBars();
  else if (code == "cS")
    MainWindow.PromptBeforeAutosave = !MainWindow.PromptBeforeAutosave;
  else if (code == "aK")
    MainWindow.BackupFiles = !MainWindow.BackupFiles;
  else if (code == "AV")
    MainWindow.VerticalTile = !MainWindow.VerticalTile;
  else if (code == "AK")
    Session.BlockRect = !Session.BlockRect;
  else if (code == "aY")
    Session.RecoveryOn = !Session.RecoveryOn;
  else if (code == "aZ")
    Session.BlockReplace = !Session.BlockReplace;
  else if (code == "aR") {
    // Red and gold dots exclude each other, but switching one off does not switch the other on.
    Session.RedDots = !Session.RedDots;
    if (Session.RedDots) Session.GoldDots = false;
  } else if (code == "aJ") {
    Session.GoldDots = !Session.GoldDots;
    if (Session.GoldDots) Session.RedDots = false;
  } else {
    return false;
  }
  return true;
}

void ApplyOptionFlags(std::string_view flags) {
  // Each "N" flips an option and does not set it, so the options must be in their start state
  // here; a second call with the same text would flip them back. Gold dots are stored as "N" for
  // both flags 10 and 11: the first turns red off, the second turns gold on.
  for (size_t i = 0; i < 14 && i < flags.size(); ++i)
    if (flags[i] != 'Y') RunWindowlessToggle(kFlagToggleCodes[i]);
  // This flag holds the wanted state itself, so the toggle runs only on a difference. A text of 14
  // characters or fewer leaves the setting alone.
  if (flags.size() > 14 && (flags[14] == 'Y') != Toolbar.AutoSelect) ToggleAutoSelect();
  // A text shorter than 16 characters switches this off.
  MainWindow.CrossHairNew = flags.size() > 15 && flags[15] == 'Y';
}

std::string CurrentOptionFlags() {
  // Builds the text in the order that ApplyOptionFlags reads, one character for each flag from 0
  // to 15.
  std::string flags;
  for (int i = 0; i < 16; ++i)
    flags += FlagIsStartState(i) ? 'Y' : 'N';
  return flags;
}
