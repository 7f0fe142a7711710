// The find/replace dialog's controls and the rules that keep them in step.
#include "mainwin/find_dialog.h"

#include <algorithm>

#include "core/session_options.h"
#include "editor/window_list.h"
#include "mainwin/find_pass.h"
#include "mainwin/help_pages.h"

namespace {

// Builds the find/replace form, places its controls at fixed positions and wires their events to a
// few update methods that recompute header, buttons, repeat box and size from the check boxes. The
// controls themselves hold the state: the counters live in two captions, and the search pass reads
// its modes from Checked and Enabled. Searching and replacing are handed to FindNextPressed and
// ReplacePressed, which change Pending and the counters and then have the buttons updated. One
// instance, made on demand, serves the session.
constexpr int kDialogWidth = 350;
// Each height belongs to the top below it and leaves room for the 32 pixel commands panel: 193 +
// 32 = 225, 82 + 33 = 115 and 54 + 33 = 87. Change them in pairs.
constexpr int kHeightWithOptions = 225;
constexpr int kCommandsTopWithOptions = 193;
constexpr int kHeightReplace = 115;
constexpr int kCommandsTopReplace = 82;
constexpr int kHeightFind = 87;
constexpr int kCommandsTopFind = 54;

// Empty until CreateFindDialog fills it; as a function-local static it exists from the first call
// on, whatever the order of start-up.
std::unique_ptr<FindDialog>& Instance() {
  static std::unique_ptr<FindDialog> dialog;
  return dialog;
}

} // namespace

// Window is declared before the references, so it exists when they bind to the controls added to
// it. Each panel is added ahead of the controls placed in it. The handlers capture this, so the
// object has to stay at one address.
FindDialog::FindDialog()
    : Header(Place(Window.Add(ControlKind::Label, "lblHeader"), "", 0, 0, kDialogWidth, 16)),
      FindLabel(
          Place(Window.Add(ControlKind::Label, "lblFind", "Fi&nd what.."), "", 6, 22, 80, 16)),
      FindBox(Place(Window.Add(ControlKind::Combo, "cboFind"), "", 90, 20, 252, 21)),
      ReplaceLabel(Place(Window.Add(ControlKind::Label, "lblReplace", "Re&place with.."), "", 6, 50,
                         80, 16)),
      ReplaceBox(Place(Window.Add(ControlKind::Combo, "cboReplace"), "", 90, 48, 252, 21)),
      Options(Place(Window.Add(ControlKind::Panel, "grpOptions"), "", 0, 76, kDialogWidth, 116)),
      MatchCase(Place(Window.Add(ControlKind::Check, "chkCase", "Match &case"), "grpOptions", 8, 4,
                      160, 17)),
      Forward(Place(Window.Add(ControlKind::Radio, "rdoDown", "Forward (down)"), "grpOptions", 180,
                    4, 160, 17)),
      Backward(Place(Window.Add(ControlKind::Radio, "rdoUp", "Backwards (up)"), "grpOptions", 180,
                     22, 160, 17)),
      WholeWords(Place(Window.Add(ControlKind::Check, "chkWhole", "Match &whole words only"),
                       "grpOptions", 8, 22, 170, 17)),
      Validate(Place(Window.Add(ControlKind::Check, "chkValidate", "&Validate each find/replace"),
                     "grpOptions", 8, 40, 170, 17)),
      WholeFile(Place(Window.Add(ControlKind::Check, "chkGlobal", "Whole-of-file Find"),
                      "grpOptions", 8, 58, 170, 17)),
      TimesGroup(Place(Window.Add(ControlKind::Panel, "grpTimes", "      Repeat times     "),
                       "grpOptions", 180, 40, 160, 38)),
      Times(Place(Window.Add(ControlKind::SpinEdit, "spnTimes"), "grpTimes", 40, 14, 60, 20)),
      All(Place(Window.Add(ControlKind::Check, "chkAll", "Search/replace all"), "grpOptions", 8, 76,
                170, 17)),
      ReplaceMode(Place(Window.Add(ControlKind::Check, "chkReplace", "Replace dialogue"),
                        "grpOptions", 180, 80, 160, 17)),
      BlockHighlight(Place(Window.Add(ControlKind::Check, "chkBlock", "Block Highlight"),
                           "grpOptions", 8, 94, 110, 17)),
      AutoLocate(Place(Window.Add(ControlKind::Check, "chkAnchor", "Auto-locate panel"),
                       "grpOptions", 120, 94, 110, 17)),
      Concurrent(Place(Window.Add(ControlKind::Check, "chkEditFile", "Concurrent editing"),
                       "grpOptions", 232, 94, 116, 17)),
      Commands(Place(Window.Add(ControlKind::Panel, "pnlCommands"), "", 0, kCommandsTopFind,
                     kDialogWidth, 32)),
      Buttons(Place(Window.Add(ControlKind::Panel, "pnlButtons"), "pnlCommands", 0, 0, kDialogWidth,
                    18)),
      FindNext(Place(Window.Add(ControlKind::Button, "cmdFind", " &Find Next"), "pnlButtons", 0, 0,
                     70, 18)),
      Replace(Place(Window.Add(ControlKind::Button, "cmdReplace", " &Replace"), "pnlButtons", 70, 0,
                    70, 18)),
      Help(Place(Window.Add(ControlKind::Button, "cmdHelp", "Help"), "pnlButtons", 140, 0, 50, 18)),
      Close(Place(Window.Add(ControlKind::Button, "cmdClose", "&Close  "), "pnlButtons", 190, 0, 60,
                  18)),
      HideOptions(Place(Window.Add(ControlKind::Button, "cmdHideOpts", "Show &Options"),
                        "pnlButtons", 250, 0, 96, 18)),
      CountLabel(Place(Window.Add(ControlKind::Label, "lblCount",
                                  "Search Count                   Replace count"),
                       "pnlCommands", 4, 19, 250, 13)),
      SearchCount(
          Place(Window.Add(ControlKind::Label, "lblNSearch", "0"), "pnlCommands", 80, 19, 40, 13)),
      ReplaceCount(Place(Window.Add(ControlKind::Label, "lblNReplace", "0"), "pnlCommands", 280, 19,
                         40, 13)),
      NotFound(
          Place(Window.Add(ControlKind::Panel, "pnlNotFound", "Searched for text was not found"),
                "pnlCommands", 0, 0, kDialogWidth, 18)) {
  Window.Width = kDialogWidth;
  Window.Height = kHeightFind;
  Window.CloseControl = Close.Name;
  Forward.Group = Backward.Group = "direction";
  Forward.Checked = true;
  Validate.Checked = true;
  AutoLocate.Checked = true;
  Times.Min = 1;
  Times.Max = kRepeatTimesMax;
  Times.Value = 1;
  Replace.Enabled = false;
  Options.Visible = false;
  NotFound.Visible = false;
  NotFound.Colour = "red";

  // A new find text makes the pending hit's column meaningless, so Pending drops before
  // UpdateButtons reads it. The two flags are separate because the history entry and the counter
  // reset clear them at different moments.
  FindBox.OnChange = [this] {
    FindChanged = FindChangedSinceExit = true;
    Pending = false;
    RecentreWithoutHit(*this);
    UpdateButtons();
  };
  // Passing through the box without typing keeps the counters. After an edit they restart, which
  // also lets a whole-of-file search begin at the end of the file again, since that happens only
  // at a search count of 0.
  FindBox.OnExit = [this] {
    if (!FindChangedSinceExit) return;
    FindChangedSinceExit = false;
    ResetCounters();
    NotFound.Visible = false;
    Buttons.Visible = true;
  };
  FindBox.OnEnterKey = [this] {
    if (ReplaceMode.Checked)
      Window.Focus(ReplaceBox);
    else
      FindNextPressed(*this);
  };
  ReplaceBox.OnChange = [this] { ReplaceChanged = true; };
  // In replace mode Enter walks from the find box to this box and on to the Replace button; while
  // that button is disabled, it searches for a hit first.
  ReplaceBox.OnEnterKey = [this] {
    if (Replace.Enabled)
      Window.Focus(Replace);
    else
      FindNextPressed(*this);
  };
  // ShowOptions gets the visibility it already has: the call is for the height, which differs
  // between find and replace mode while the options are hidden. The pressed flags follow the mode
  // only while the window is visible, so a hidden dialog holds no toolbar button.
  ReplaceMode.OnClick = [this] {
    ReplaceLabel.Enabled = ReplaceBox.Enabled = ReplaceMode.Checked;
    FindButtonDown = Window.Visible && !ReplaceMode.Checked;
    ReplaceButtonDown = Window.Visible && ReplaceMode.Checked;
    UpdateHeader();
    UpdateButtons();
    ShowOptions(Options.Visible);
  };
  Forward.OnClick = Backward.OnClick = [this] { UpdateHeader(); };
  Validate.OnClick = All.OnClick = [this] {
    UpdateTimes();
    UpdateButtons();
  };
  // A dialog already on screen modeless is hidden before it is shown again as modal. Window.Hide
  // is called and not HideDialog, which would also release the toolbar flags.
  Concurrent.OnClick = [this] {
    if (Concurrent.Checked) {
      Window.MakeModeless();
    } else if (Window.Visible) {
      Window.Hide();
      Window.ShowModal();
    }
  };
  FindNext.OnClick = [this] { FindNextPressed(*this); };
  Replace.OnClick = [this] { ReplacePressed(*this); };
  Help.OnClick = [this] { FormHelp(ReplaceMode.Checked ? kHelpReplace : kHelpFind); };
  Close.OnClick = [this] { HideDialog(); };
  HideOptions.OnClick = [this] { ShowOptions(!Options.Visible); };
  // The panel covers the buttons after a miss, so dismissing it has to bring them back. Zero
  // counters make the next search count as the first one.
  NotFound.OnClick = [this] {
    NotFound.Visible = false;
    Buttons.Visible = true;
    ResetCounters();
  };
  // Dismisses the panel and turns the direction round, so that after a forward miss the next Find
  // Next runs backwards. Both radio buttons are set here and the header is updated directly,
  // without their click handler.
  NotFound.OnRightClick = [this] {
    NotFound.OnClick();
    if (Forward.Checked) {
      Forward.Checked = false;
      Backward.Checked = true;
    } else {
      Backward.Checked = false;
      Forward.Checked = true;
    }
    UpdateHeader();
  };
  Window.OnActivate = [this] { Activate(); };
  // Running the handler once brings the dependent controls in line with the unchecked mode:
  // replace box disabled, find header, Find Next enabled and the small height.
  ReplaceMode.OnClick();
  UpdateTimes();
}

// The caption is the only store of the count, and std::stoi throws on text that does not start
// with a number, so nothing but digits may be written to it.
int FindDialog::Searches() const {
  return std::stoi(SearchCount.Caption);
}

void FindDialog::ResetCounters() {
  SearchCount.Caption = "0";
  ReplaceCount.Caption = "0";
}

void FindDialog::CountSearch() {
  SearchCount.Caption = std::to_string(Searches() + 1);
}

void FindDialog::CountReplace() {
  ReplaceCount.Caption = std::to_string(std::stoi(ReplaceCount.Caption) + 1);
}

void FindDialog::UpdateHeader() {
  Header.Caption = std::string(ReplaceMode.Checked ? "     Replace " : "     Find ") +
                   (Backward.Checked ? "(Backwards direction)" : "(Forward direction)");
}

// Three cases: in find mode only Find Next works; in validated replacing Find Next works and
// Replace waits for a pending hit; in unvalidated replacing Replace alone starts the pass.
// SearchPass takes Replace.Enabled as its sign to replace, so this state steers more than the
// look.
void FindDialog::UpdateButtons() {
  if (!ReplaceMode.Checked || Validate.Checked) {
    FindNext.Enabled = true;
    Replace.Enabled = ReplaceMode.Checked && Pending;
  } else {
    Replace.Enabled = true;
    FindNext.Enabled = false;
  }
}

// SearchPass does one repetition when validating and an unbounded number with All, and reads Times
// only when both are off. Greying leaves the value in place for when the box is enabled again.
void FindDialog::UpdateTimes() {
  const bool greyed = Validate.Checked || All.Checked;
  Times.Enabled = !greyed;
  Times.Colour = greyed ? "silver" : "white";
  Times.FontColour = greyed ? "grey" : "black";
}

// With the options hidden, replace mode needs 28 pixels more than find mode (115 against 87), the
// distance from the find box at 20 to the replace box at 48. The commands panel moves by the same
// 28, from 54 to 82.
void FindDialog::ShowOptions(bool shown) {
  Options.Visible = shown;
  HideOptions.Caption = shown ? "Hide &Options" : "Show &Options";
  if (shown) {
    Window.Height = kHeightWithOptions;
    Commands.Top = kCommandsTopWithOptions;
  } else {
    Window.Height = ReplaceMode.Checked ? kHeightReplace : kHeightFind;
    Commands.Top = ReplaceMode.Checked ? kCommandsTopReplace : kCommandsTopFind;
  }
}

// Because the search count returns to 0, a whole-of-file search starts over after each activation.
// Pending is left alone, so Replace can come back enabled; ReplacePressed checks that the hit
// still stands before using it.
void FindDialog::Activate() {
  if (OpenWindows().empty()) {
    HideDialog();
    return;
  }
  ResetCounters();
  ShowOptions(false);
  UpdateHeader();
  UpdateButtons();
  Window.Focus(FindBox);
}

// Only the newest entry is compared, so an older duplicate stays: entering "a", "b" and "a" again
// gives "a", "b", "a". Beyond the limit the oldest entry falls off the end.
void FindDialog::AddToHistory(Control& box, const std::string& text) {
  if (!box.Items.empty() && box.Items.front() == text) return;
  box.Items.insert(box.Items.begin(), text);
  if (box.Items.size() > static_cast<size_t>(kFindHistoryLimit))
    box.Items.resize(kFindHistoryLimit);
}

// The flags are set before the window is shown; set afterwards, they could undo the clearing in
// HideDialog if the dialog had been closed meanwhile.
void FindDialog::ShowForEditing() {
  FindButtonDown = !ReplaceMode.Checked;
  ReplaceButtonDown = ReplaceMode.Checked;
  if (Concurrent.Checked)
    Window.Show();
  else
    Window.ShowModal();
}

void FindDialog::HideDialog() {
  FindButtonDown = ReplaceButtonDown = false;
  Window.Hide();
}

// A second call destroys the earlier dialog, and references obtained from TheFindDialog before it
// no longer hold.
void CreateFindDialog() {
  Instance() = std::make_unique<FindDialog>();
}

FindDialog& TheFindDialog() {
  if (!Instance()) CreateFindDialog();
  return *Instance();
}
