// The toolbar and assist line model and its toggles.
#include "mainwin/toolbar.h"

#include "editor/edit_window.h"
#include "editor/window_list.h"

// The one shared state behind the toolbar and assist line. The toggles below change it and raise
// Revision; those that affect visibility or position go through Place, which derives the shown
// panels and captions from the check marks.
ToolbarState Toolbar;

namespace {
// clang-format off
constexpr ToolbarControl kLeft[] = {
    {"spdfCNew", "fC", "Create a new edit file", 105},
    {"spdFCOpen", "FC", "Open an existing file", 110},
    {"spdFEReload", "FE", "Reload (ie. refresh from disk) current active file", 120},
    {"spdAPPrintActive1", "AP", "Print the active edit file", 170},
    {"spdHBASCII", "HB", "Save file as HTML file for viewing in a web browser", 135},
    {"spdCFFind", "CF", "Find text", 246},
    {"spdCRReplace", "CR", "Replace text", 248},
    {"spdPHHTML", "PH", "Centre panel -> HTML mode options", 1680, "H"},
    {"spdPCCode", "PC", "Centre panel -> Code mode options", 1680, "C"},
};

// Case matters in the codes: "hB" here launches the browser, while "HB" in the left section saves
// the file as HTML.
constexpr ToolbarControl kHtml[] = {
    {"spdHIRestruct", "HI", "Restructure HTML code", 321},
    {"cmdHSTag", "HS", "Block-span scope of enclosing tag", 330},
    {"cmdHTTag", "HT", "Block-span scope of enclosing tag and display a description of the tag", 340},
    {"spdHOCompile", "HO", "Re-compile (Refresh) HTML code", 310},
    {"spdhBLaunchBrowser", "hB", "Launch current active HTML edit file in browser (ie. view HTML code as a web page)", 380},
    {"spdHJaBJavaRestruct", "HJ", "Extract and optionally restructure Script code from HTML file", 350},
    {"spdHUUnix", "HU", "Fix file references for UNIX", 365},
    {"spdHWChar", "HW", "Preview/Load special HTML character codes (&xxx; formats)", 362},
    {"cmdHHRGB", "HH", "Toggle RGB colour panel ON/OFF", 361},
    {"cmdHRReport", "HR", "Report and cross-reference HTML code", 370},
};

// The list box has no code of its own in the table. The add button's name holds two codes, "iA"
// for the left click and "iD" for the right.
constexpr ToolbarControl kCode[] = {
    {"spdCQParSpan", "CQ", "Block-span matching parenthesis/quote pairs in line", 420},
    {"spdcQParChk", "cQ", "Check for mis-matched or unbalanced parenthesis/quote pairs in marked block", 430},
    {"cmdiEEditDev", "iE", "Edit selected developer name", 450},
    {"lstiBDeveloper", "", "", 450, "Developer name"},
    {"cmdiAiDAddDev", "iA", "Left click = Add a developer name/ right click = Delete Developer name", 450},
    {"spdSLLookupDoc", "SL", "Language Library reference lookup facility", 460},
};

// The last four entries are check boxes, which show a caption and have no help number.
constexpr ToolbarControl kRight[] = {
    {"spdFDTree", "FD", "Line-by-line tree (or re-tree) active file", 510},
    {"spdABTree", "AB", "Block-tree (or re-tree) active file", 511},
    {"spdfDUnTree", "fD", "UnTree current active file (ie. remove treeing)", 512},
    {"spdATTreeTrim", "AT", "Toggle tree-trim (or profiler) mode ON/OFF", 520},
    {"cmdaBReTab", "aB", "ReIndent files (ie. change default tab size, currently 4)", 625},
    {"spdaTStructChart", "aT", "Toggle Structure chart ON/OFF", 525},
    {"spdFLClipbd", "FL", "View/Edit Clipboard contents", 299},
    {"chkAKRectBlk", "AK", "Toggle Rectangular/line-wrap block modes", 0, "RectBlock"},
    {"chkJAAutoMode", "JA", "Toggle Toolbar's central panel AutoReset mode ON/OFF", 0, "AutoReset"},
    {"chkTZTBarZoomToggle", "TZ", "Toggle between raised/flat Toolbar buttons", 0, "FlatButtons"},
    {"chkcNToolHint", "cN", "Toggle Toolbar hints (such as this one) ON/OFF", 0, "PopupHints"},
};

// Each name holds the left-click code and then the right-click code: "cmdFBfB" gives "FB" and
// "fB". The first button sends "fA" for both.
constexpr ToolbarControl kFunctionBar[] = {
    {"cmdfAfA", "fA", "F1 = Help / Shift+F1 = Help", 0, "Help/Contents"},
    {"cmdFBfB", "FB", "F2 = Save file under current name / Shift+F2 = Save As different file name", 0, "Save / SaveAs"},
    {"cmdFCfC", "FC", "F3 = Open an existing file / Shift+F3 = create new blank file", 0, "Open / New"},
    {"cmdFDfD", "FD", "F4 = Tree or re-tree / Shift+F4 = Untree", 0, "Tree/Untree"},
    {"cmdFEfE", "FE", "F5 = ReOpen active edit file / Shift+F5 = Close active edit file", 0, "ReOpen/Close"},
    {"cmdFFfF", "FF", "F6 = Case Toggle / Shift+F6 = Toggle marked block ON/OFF", 0, "Case/HideBlk"},
    {"cmdFGfG", "FG", "F7 = (Re)set the beginning of marked block to current cursor position  / Shift+F7 = Go to beginning of marked block", 0, "blkbeg set/go"},
    {"cmdFHfH", "FH", "F8 = (Re)set the end of marked block to current cursor position  / Shift+F8 = Go to marked block end", 0, "blkend set/go"},
    {"cmdFIfI", "FI", "F9 = Display GoTo markers /  Shift+F9 = Block All lines in file", 0, "Markers/BlkAll"},
};

// These names must match the section tables letter for letter. The centre-panel pair, the
// developer controls and the check boxes are left out.
constexpr std::string_view kFlatButtons[] = {
    "spdfCNew", "spdFCOpen", "spdFEReload", "spdAPPrintActive1", "spdHBASCII", "spdCFFind",
    "spdCRReplace", "spdCQParSpan", "spdcQParChk", "spdSLLookupDoc", "spdHIRestruct", "cmdHSTag",
    "cmdHTTag", "spdHWChar", "spdHUUnix", "spdhBLaunchBrowser", "spdHOCompile",
    "spdHJaBJavaRestruct", "cmdHRReport", "cmdHHRGB", "spdFDTree", "spdABTree", "spdfDUnTree",
    "spdATTreeTrim", "cmdaBReTab", "spdaTStructChart", "spdFLClipbd",
};
// clang-format on

// Where the three sections sit inside the fixed toolbar and inside the floating panel.
constexpr PanelPlace kFixedPlaces[] = {{0, 0}, {156, 0}, {361, 0}};
// The floating panel puts the right section in a second row, at Y 28, where the fixed toolbar
// keeps all three sections in one row.
constexpr PanelPlace kFloatPlaces[] = {{1, 1}, {158, 1}, {46, 28}};

// The panels shown follow the check marks: the toolbar only once a file is open.
void Place() {
  ToolbarState& t = Toolbar;
  // At most one of the two panels is shown. With the check mark set but no file open, both stay
  // hidden.
  const bool on = t.ToolbarOn && t.FileOpen;
  t.ToolbarPanelShown = on && !t.Floating;
  t.FloatPanelShown = on && t.Floating;
  const PanelPlace* places = t.Floating ? kFloatPlaces : kFixedPlaces;
  t.Left = places[0];
  t.Centre = places[1];
  t.Right = places[2];
  // The captions name what the next click will do, not the present state.
  t.FloatButtonCaption = t.Floating ? "Fix Toolbar" : "Float Toolbar";
  t.ToolbarButtonCaption = t.ToolbarOn ? "Hide Toolbar" : "Show Toolbar";
  t.AssistButtonCaption = t.AssistOn ? "Hide Assist" : "Show Assist";
  t.AssistShown = t.AssistOn && t.FileOpen;
  // The assist line sits below the fixed toolbar at 27, or at 1 when the toolbar is hidden or
  // floating. This needs ToolbarPanelShown as just computed above.
  t.AssistTop = t.ToolbarPanelShown ? kToolbarHeight : 1;
  ++t.Revision;
}
} // namespace

// The spans returned here and below point at constant tables with static lifetime, so callers may
// keep them.
std::span<const ToolbarControl> LeftSectionControls() {
  return kLeft;
}
std::span<const ToolbarControl> HtmlPanelControls() {
  return kHtml;
}
std::span<const ToolbarControl> CodePanelControls() {
  return kCode;
}
std::span<const ToolbarControl> RightSectionControls() {
  return kRight;
}
std::span<const ToolbarControl> FunctionBarControls() {
  return kFunctionBar;
}
std::span<const std::string_view> FlatSpeedButtons() {
  return kFlatButtons;
}

std::string_view ControlCode(std::string_view name, bool rightClick) {
  // Skips the three-letter control prefix, and for a right click the left-click code as well. The
  // right-click result is a code only for names that hold two: "spdfCNew" would give "Ne".
  const size_t at = rightClick ? 5 : 3;
  // Also keeps substr from throwing on a start beyond the end of the name.
  if (name.size() < at + 2) return {};
  return name.substr(at, 2);
}

// The entry for the bar already on screen is checked and disabled, and the other is enabled. All
// four answers come from one flag, so they cannot disagree.
bool FunctionLineEnabled() {
  return !Toolbar.FunctionBar;
}
bool FunctionLineChecked() {
  return Toolbar.FunctionBar;
}
bool AltLineEnabled() {
  return Toolbar.FunctionBar;
}
bool AltLineChecked() {
  return !Toolbar.FunctionBar;
}

// Takes whether any file is open, not a count, and leaves the user's check marks alone. The
// toolbar therefore comes back as it was when a file is opened again.
void ShowToolbarForFiles(bool anyFileOpen) {
  Toolbar.FileOpen = anyFileOpen;
  Place();
}

void ToggleToolbarShown() {
  Toolbar.ToolbarOn = !Toolbar.ToolbarOn;
  Place();
}

void ToggleFloatingToolbar() {
  Toolbar.Floating = !Toolbar.Floating;
  // Floating or fixing also switches a hidden toolbar on, so the move is visible once a file is
  // open.
  Toolbar.ToolbarOn = true;
  Place();
}

void ToggleAssistLine() {
  Toolbar.AssistOn = !Toolbar.AssistOn;
  Place();
}

// Place is not needed, because no panel's visibility or position depends on which bar is chosen.
// Revision must still be raised by hand.
void SwapAssistBars() {
  Toolbar.FunctionBar = !Toolbar.FunctionBar;
  ++Toolbar.Revision;
}

// Changes only the panel on show, not the pressed button or the window's stored mode. The next
// FollowCentreMode call overrides the swap.
void SwapCentrePanel() {
  Toolbar.HtmlPanel = !Toolbar.HtmlPanel;
  ++Toolbar.Revision;
}

// Switching it on chooses no mode at once; the flag is read when the centre section next follows a
// window.
void ToggleAutoSelect() {
  Toolbar.AutoSelect = !Toolbar.AutoSelect;
  ++Toolbar.Revision;
}

void ToggleFlatButtons() {
  Toolbar.FlatButtons = !Toolbar.FlatButtons;
  ++Toolbar.Revision;
}

void ToggleHints() {
  Toolbar.Hints = !Toolbar.Hints;
  ++Toolbar.Revision;
  // The status bars of all edit windows show the change, not only the active one's.
  for (EditWindow* window : OpenWindows())
    if (window->Screen.Sink) window->Screen.Sink->CursorPlaced();
}

void FollowCentreMode(EditWindow& window) {
  Toolbar.Followed = window.Handle;
  // A window seen for the first time gets an entry of 0, meaning not yet chosen. The reference
  // lets the next line store its choice in the map.
  int& mode = Toolbar.CentreModes[window.Handle];
  // A mode set earlier is kept. Kind 7 selects the HTML panel and every other value the code
  // panel, including 0 when AutoSelect is off.
  if (Toolbar.AutoSelect && mode == 0) mode = window.WindowKind;
  const bool html = mode == kCentreModeHtml;
  Toolbar.HtmlPanel = html;
  Toolbar.HtmlPressed = html;
  Toolbar.HtmlModeChecked = html;
  Toolbar.CodeModeChecked = !html;
  ++Toolbar.Revision;
}

void SetCentreMode(EditWindow& window, int mode) {
  // Stored before following, so a nonzero mode is already in place and AutoSelect does not replace
  // it with the window's kind.
  Toolbar.CentreModes[window.Handle] = mode;
  FollowCentreMode(window);
}

void FollowActiveWindow(EditWindow& window) {
  // Repeated calls for the same window do nothing, so a panel swapped by hand stays until another
  // window becomes active.
  if (Toolbar.Followed != window.Handle) FollowCentreMode(window);
}
