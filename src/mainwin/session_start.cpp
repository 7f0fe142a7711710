// Start-up and end of a session.
#include "mainwin/session_start.h"

#include "commands/chart_form.h"
#include "commands/command_families.h"
#include "core/line_store.h"
#include "core/overwrite_store.h"
#include "core/session_options.h"
#include "core/undo_store.h"
#include "editor/edit_window.h"
#include "mainwin/alt_bar_panel.h"
#include "mainwin/char_panel.h"
#include "mainwin/char_picker.h"
#include "mainwin/close_edit_window.h"
#include "mainwin/dialog_commands.h"
#include "mainwin/find_commands.h"
#include "mainwin/find_dialog.h"
#include "mainwin/help_pages.h"
#include "mainwin/kept_settings.h"
#include "mainwin/language_dialog.h"
#include "mainwin/lookup_tables.h"
#include "mainwin/main_window_state.h"
#include "mainwin/marker_panel.h"
#include "mainwin/palette_panel.h"
#include "mainwin/print_dialog.h"
#include "mainwin/recovery_window.h"
#include "mainwin/rgb_panel.h"
#include "mainwin/session_commands.h"
#include "mainwin/script_dialog.h"
#include "mainwin/template_player.h"
#include "mainwin/toolbar.h"
#include "mainwin/toolbar_commands.h"
#include "platform/dialogs.h"

// Builds the state of a session and takes it down again. Starting closes any windows left over
// before the main window's state that owns them is replaced, then sets the defaults, and only then
// binds commands and creates the panels and dialogs. The first activation lays the options file
// over those defaults, with the start-up stage as guard. A session ends by the main window's
// close, which also saves the options, or by a plain release of windows and lines.
void StartSession(const std::string& programPath) {
  CloseAllEditWindows();
  MainWindow = MainWindowState{};
  Toolbar = ToolbarState{};
  InitSessionDefaults(programPath);
  InstallCommandFamilies();
  InstallMainWindowCommands();
  InstallDialogCommands();
  InstallHelpCommands();
  InstallSessionCommands();
  InstallSaveOptionsQuestion();
  CreateAltBarPanel();
  CreateFindDialog();
  CreateChartForm();
  CreatePrintDialog();
  CreateCharPicker();
  CreatePalettePanel();
  InstallPaletteCommands();
  CreateRgbPanel();
  CreateCharPanel();
  CreateScriptDialog();
  InstallFindCommands();
  CreateMarkerPanel();
  InstallMarkerCommands();
  CreateRecoveryWindow();
  InstallRecoveryCommands();
  InstallTemplateCommands();
  InstallLanguageDialogCommands();
}

OptionsLoadResult ActivateMainWindow() {
  // Later activations change nothing and report a plain Read with no warning.
  if (MainWindow.Stage != StartupStage::Launched) return {OptionsLoad::Read, {}, {}};
  const OptionsLoadResult result = LoadOptionsFile();
  if (result.Status == OptionsLoad::Missing) Session.DefaultFolder = Session.ProgramFolder;
  if (!result.Warning.empty()) TheDialogs().Box(BoxKind::Warning, BoxButtons::Ok, result.Warning);
  LoadLookupTables();
  // Moving the stage on is what makes the guard above hold from now on.
  MainWindow.Stage = StartupStage::HeaderShown;
  return result;
}

void CloseMainWindow() {
  // The options are written while the windows are still open; the undo and overwrite stores are
  // cleared once no window is left.
  SaveOptionsFile();
  CloseAllEditWindows();
  ClearUndoStore();
  ClearOverwriteStore();
}

void EndSession() {
  // The windows must close between these two calls, so that their lines fall under the joint
  // release.
  BeginLineRelease();
  CloseAllEditWindows();
  EndLineRelease();
}
