// The handlers of the main window's codes, bound into the command table at start-up.
#include "mainwin/toolbar_commands.h"

#include "commands/command_table.h"
#include "commands/insert_commands.h"
#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "mainwin/browser_launch.h"
#include "mainwin/char_panel.h"
#include "mainwin/char_picker.h"
#include "mainwin/developer_list.h"
#include "mainwin/file_commands.h"
#include "mainwin/file_name_fix_command.h"
#include "mainwin/html_colours.h"
#include "mainwin/html_restructure_commands.h"
#include "mainwin/html_report_command.h"
#include "mainwin/main_window_state.h"
#include "mainwin/option_flags.h"
#include "mainwin/print_dialog.h"
#include "mainwin/quick_reference.h"
#include "mainwin/rgb_panel.h"
#include "mainwin/script_dialog.h"
#include "mainwin/setting_commands.h"
#include "mainwin/tag_span_command.h"
#include "mainwin/toolbar.h"
#include "mainwin/window_commands.h"

namespace {
// The toolbar's changes of size move the edit windows.
void Relayout() {
  // Called after the model has changed, so that the windows are laid out against the new toolbar
  // size.
  RefreshAllWindows(true);
}

void ToolbarShownCommand(EditWindow&, bool plain) {
  ToggleToolbarShown();
  // The toggle itself runs for both codes bound here, but the edit windows are laid out again only
  // for the plain one.
  if (plain) Relayout();
}

void FloatCommand(EditWindow&, bool) {
  // This can also show a hidden toolbar, so the space left for the edit windows may change in
  // either direction.
  ToggleFloatingToolbar();
  Relayout();
}

void AssistCommand(EditWindow&, bool) {
  // Showing or hiding the line changes the room for the edit windows, hence the layout after it.
  ToggleAssistLine();
  Relayout();
}

void AssistBarsCommand(EditWindow&, bool) {
  // One bar takes the other's place inside the assist line, so no layout is needed.
  SwapAssistBars();
}

void BriefToolbarCommand(EditWindow&, bool) {
  // Affects the panel on show only; unlike the two mode commands below, it records nothing for the
  // window.
  SwapCentrePanel();
}

void HtmlModeCommand(EditWindow& window, bool) {
  // Stores the mode for this window, so it returns whenever the centre section follows the window
  // again.
  SetCentreMode(window, kCentreModeHtml);
}

void CodeModeCommand(EditWindow& window, bool) {
  // As with the HTML mode, the choice belongs to the window and takes priority over its file type.
  SetCentreMode(window, kCentreModeCode);
}

void AutoSelectCommand(EditWindow&, bool) {
  // Windows that already have a mode keep it; only those still unchosen are affected later.
  ToggleAutoSelect();
}

void FlatButtonsCommand(EditWindow&, bool) {
  ToggleFlatButtons();
}

void HintsCommand(EditWindow&, bool) {
  // Besides the flag, this makes the open windows update their status bars.
  ToggleHints();
}

void AddDeveloperCommand(EditWindow&, bool) {
  AddDeveloper();
}

// "aU": the selected developer's name, or the question for one while none is selected.
void InsertDeveloperOrAskCommand(EditWindow& window, bool) {
  // A false result means that nothing was inserted, and only then is the user asked for a name.
  // The new name is not inserted by this handler.
  if (!InsertSelectedDeveloper(window)) AddDeveloper();
}

void EditDeveloperCommand(EditWindow&, bool) {
  EditDeveloper();
}

void DeleteDeveloperCommand(EditWindow&, bool) {
  DeleteDeveloper();
}

// The main window tiles side by side or one above the other.
void VerticalTileCommand(EditWindow&, bool) {
  // The option has to flip before the layout that reads it.
  RunWindowlessToggle("AV");
  Relayout();
}

// Holds a view of the code and the handler to call. The codes are string literals, so the views
// stay valid for the whole run.
struct Binding {
  std::string_view Code;
  CommandHandler Handler;
};

// Codes are case-sensitive: "AH" toggles the toolbar and "aH" the assist line. Where two codes
// share a handler, as "FB" and "fB" do, the plain argument tells them apart. The short lambdas
// adapt functions that take no window, and capture nothing.
constexpr Binding kBindings[] = {
    {"AF", FloatCommand},
    {"AH", ToolbarShownCommand},
    {"fJ", ToolbarShownCommand},
    {"aH", AssistCommand},
    {"AS", AssistBarsCommand},
    {"FJ", AssistBarsCommand},
    {"aO", BriefToolbarCommand},
    {"PH", HtmlModeCommand},
    {"PC", CodeModeCommand},
    {"JA", AutoSelectCommand},
    {"TZ", FlatButtonsCommand},
    {"cN", HintsCommand},
    {"iA", AddDeveloperCommand},
    {"aU", InsertDeveloperOrAskCommand},
    {"iE", EditDeveloperCommand},
    {"iD", DeleteDeveloperCommand},
    {"cA", CascadeCommand},
    {"cI", TileCommand},
    {"cM", ZoomCommand},
    {"cR", ArrangeIconsCommand},
    {"AV", VerticalTileCommand},
    {"aK", [](EditWindow&, bool) { RunWindowlessToggle("aK"); }},
    {"cS", [](EditWindow&, bool) { RunWindowlessToggle("cS"); }},
    {"cJ",
     [](EditWindow&, bool) { MainWindow.SaveOptionsOnClose = !MainWindow.SaveOptionsOnClose; }},
    {"aB", TabSizeCommand},
    {"aI", AutoIndentDepthCommand},
    {"CS", SaveTimeCommand},
    {"CD", SetDateCommand},
    {"FB", SaveCommand},
    {"fB", SaveCommand},
    {"HB", SaveAsHtmlCommand},
    {"FE", ReloadCommand},
    {"fE", CloseFileCommand},
    {"AN", RenameFileCommand},
    {"AZ", DeleteFileCommand},
    {"aE", PrintEditImageCommand},
    {"aW", PrintMainImageCommand},
    {"AP", PrintActiveFileCommand},
    {"aC", CharPickerCommand},
    {"HH", [](EditWindow&, bool) { ToggleRgbPanel(); }},
    {"HW", [](EditWindow&, bool) { ToggleCharPanel(); }},
    {"cP", PrintBlockCommand},
    {"CP", PrintSetupCommand},
    {"hB", LaunchBrowserCommand},
    {"hD", SelectBrowserCommand},
    {"HK", DefaultSchemeCommand},
    {"HL", LowToneSchemeCommand},
    {"hL", BrightSchemeCommand},
    {"HO", RecolourHtmlCommand},
    {"HI", RestructureHtmlCommand},
    {"HX", UnstructureHtmlCommand},
    {"HN", RemoveUnwantedSpacesCommand},
    {"HR", HtmlReportCommand},
    {"HJ", ScriptDialogCommand},
    {"HS", TagSpanCommand},
    {"HU", FileNameFixCommand},
    {"HT", QuickReferenceCommand},
    {"SL", LibraryLookupCommand},
};
} // namespace

void InstallMainWindowCommands() {
  // The state is put back to its defaults before any handler is bound. A later call would also
  // forget every window's centre mode and restart Revision at 0.
  Toolbar = ToolbarState{};
  DeveloperBox = DeveloperListBox{};
  ResetOptionMenu();
  // One pass binds the whole table, so a new command needs only a row there.
  for (const Binding& binding : kBindings)
    BindCommand(binding.Code, binding.Handler);
}
