// The toolbar and assist line as a model: sections, panels, captions and the toggles on them.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/session_options.h"

class EditWindow;

// One control of the toolbar or the assist line: its name carries its code in characters 4 and 5.
struct ToolbarControl {
  std::string_view Name;
  std::string_view Code;
  std::string_view Hint;
  int HelpNumber = 0;
  std::string_view Caption = {};
};

// The controls of each section, in their order on the screen.
std::span<const ToolbarControl> LeftSectionControls();
std::span<const ToolbarControl> HtmlPanelControls();
std::span<const ToolbarControl> CodePanelControls();
std::span<const ToolbarControl> RightSectionControls();
// The function-key bar's nine buttons; a right click sends characters 6 and 7 of the name.
std::span<const ToolbarControl> FunctionBarControls();
// The speed buttons that the flat/raised toggle draws flat or raised.
std::span<const std::string_view> FlatSpeedButtons();
// The code a control sends: characters 4 and 5 of its name, or 6 and 7 for a push button's right
// click; empty when the name is too short.
std::string_view ControlCode(std::string_view name, bool rightClick);

struct PanelPlace {
  int X = 0;
  int Y = 0;
  friend bool operator==(const PanelPlace&, const PanelPlace&) = default;
};

inline constexpr int kToolbarHeight = 27;
inline constexpr int kCentreModeCode = 6;
inline constexpr int kCentreModeHtml = 7;

struct ToolbarState {
  // Menu check marks of Window > Toolbar and Window > Assist Line.
  bool ToolbarOn = true;        // "Show/&Hide ToolBar"
  bool Floating = false;        // "&Float/Fix Toolbar"
  bool AssistOn = false;        // "Show/&Hide Assist"
  bool AutoSelect = true;       // "&AutoSelect mode", with the "AutoReset" box
  bool FlatButtons = true;      // "FlatButtons" box; "&Raised buttons" carries the same mark
  bool Hints = true;            // "Toolbar hi&nts", with the "PopupHints" box
  bool FunctionBar = false;     // pnlFunct shown; pnlAltBar (the design state) otherwise
  bool HtmlPanel = true;        // pnlHTML shown; pnlCode shows otherwise
  bool HtmlPressed = true;      // the "H" button of the centre-panel radio group, else "C"
  bool HtmlModeChecked = false; // Screen > HTML mode / Code mode of the active window
  bool CodeModeChecked = false;

  // What the screen shows. The toolbar stays hidden until the first file is open.
  bool FileOpen = false;
  bool ToolbarPanelShown = false; // pnlToolbar
  bool FloatPanelShown = false;   // pnlFloat
  bool AssistShown = false;       // pnlAssist
  int AssistTop = 1;
  PanelPlace Left{0, 0};
  PanelPlace Centre{156, 0};
  PanelPlace Right{361, 0};
  PanelPlace FloatPlace{200, 60}; // pnlFloat inside the main window's client area

  std::string FloatButtonCaption = "Float Toolbar";  // cmdAFAFFloatTool
  std::string AssistButtonCaption = "Hide Assist";   // cmdaHaHNoAssist
  std::string ToolbarButtonCaption = "Hide Toolbar"; // cmdAHAHNoToolbar

  // Each window's centre mode (0 not yet chosen, 6 code, 7 HTML), and the window the centre
  // section last followed.
  std::map<WindowHandle, int> CentreModes;
  WindowHandle Followed = 0;
  // Counts every change, so that a front end redraws only after one.
  int Revision = 0;
};

extern ToolbarState Toolbar;

// Menu entries the assist-line switch sets: "&Show <F1..9>   line" and "&Show <Alt1..9> line".
bool FunctionLineEnabled();
bool FunctionLineChecked();
bool AltLineEnabled();
bool AltLineChecked();

// The toolbar's visibility after a file opened or the last window closed.
void ShowToolbarForFiles(bool anyFileOpen);
void ToggleToolbarShown();                        // "AH", "fJ"
void ToggleFloatingToolbar();                     // "AF"
void ToggleAssistLine();                          // "aH"
void SwapAssistBars();                            // "AS", "FJ"
void SwapCentrePanel();                           // "aO"
void ToggleAutoSelect();                          // "JA"
void ToggleFlatButtons();                         // "TZ"
void ToggleHints();                               // "cN"
void SetCentreMode(EditWindow& window, int mode); // "PH", "PC"
// The centre section follows the window's mode; with AutoSelect on a window whose mode is still
// unchosen takes its kind first (the tab click).
void FollowCentreMode(EditWindow& window);
// FollowCentreMode when another window has become the active one since the last call.
void FollowActiveWindow(EditWindow& window);
