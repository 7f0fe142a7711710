// The text recovery window's controls, its two views, the statistics page and its commands.
#include "mainwin/recovery_window.h"

#include <algorithm>
#include <memory>
#include <string>

#include "commands/block_clipboard.h"
#include "commands/command_table.h"
#include "core/overwrite_store.h"
#include "core/session_options.h"
#include "core/undo_store.h"
#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "mainwin/recovery_text.h"
#include "platform/form.h"

namespace {

// Runs one floating window that shows the text held by the undo and overwrite stores and copies
// selected parts back into the active edit window. The window is built on first use, and its
// controls are looked up by name rather than kept in fields. Update pulls text and figures from
// the stores and redraws only when something differs. Both lists and the statistics page share one
// rectangle, so their Visible flags decide what is seen. Buttons and bound commands lead to the
// same functions.
constexpr int kStartWidth = 386;
constexpr int kStartHeight = 209;
constexpr int kMinWidth = 300;
constexpr int kMinHeight = 160;
constexpr int kLimitMin = 1000;
constexpr int kLimitMax = 32000;
constexpr int kLimitKept = 30000; // a larger limit typed into the box is set back to this
constexpr int kLimitStep = 100;
constexpr const char* kUndoTitle = "UNDO Recovery Window";
constexpr const char* kOverwriteTitle = "Overwritten Text Recovery Window";
constexpr const char* kBackupLabel =
    "Undo text stored in backup files.     Number of backup files = ";

// Lives as long as its window, so a renewed window starts with no remembered revisions and its
// lists are filled afresh by the next Update.
struct RecoveryWindowState {
  Form Window{"pnlRecover", "Text Recovery"};
  UndoListText UndoText;
  // Revision of the overwrite store last taken into memOvr; the starting value makes the first
  // Update build the text.
  uint64_t OverwriteRevision = UINT64_MAX;
};

// Assigning a new state destroys the earlier window, so a reference to that window must not be
// kept across CreateRecoveryWindow.
std::unique_ptr<RecoveryWindowState>& Instance() {
  static std::unique_ptr<RecoveryWindowState> state;
  return state;
}

RecoveryWindowState& State() {
  if (!Instance()) CreateRecoveryWindow();
  return *Instance();
}

// The result of the lookup is dereferenced unchecked, so name must be that of a control added in
// CreateRecoveryWindow.
Control& Find(const char* name) {
  return *RecoveryWindow().Find(name);
}

// Goes by the Visible flags, which ShowRecoveryView keeps opposite to each other. Opening the
// statistics page leaves them alone, so the list beneath the page still counts as the shown one.
Control& ShownList() {
  Control& undo = Find("memDel");
  return undo.Visible ? undo : Find("memOvr");
}

bool StatsShown() {
  return Find("pnlStats").Visible;
}

// "&Copy" is enabled exactly while the shown list has a selected text.
void UpdateCopyButton() {
  const Control& list = ShownList();
  Find("cmdRCRCRecCopy").Enabled = !SelectedText(list.Text, list.Selection).empty();
}

// Writes text into a list; a new text drops the selection.
bool SetListText(Control& list, std::string text) {
  // An equal text leaves the user's selection in place and reports no change, so a refresh does
  // not disturb a selection being made.
  if (list.Text == text) return false;
  list.Text = std::move(text);
  list.Selection = {};
  return true;
}

bool SetFigure(Control& figure, const std::string& text) {
  if (figure.Text == text) return false;
  figure.Text = text;
  return true;
}

bool FillStats() {
  const UndoStore& undo = TheUndoStore();
  bool changed = SetFigure(Find("txtDelWin"), std::to_string(undo.MemoryChars()));
  // The |= operator evaluates its right side even when changed is already true, so each later
  // figure is still written; a short-circuiting || would skip it.
  changed |= SetFigure(Find("txtDelSize"), std::to_string(undo.SpilledChars()));
  changed |= SetFigure(Find("txtOvrWin"), std::to_string(Session.OverwriteSize));
  Control& label = Find("lblDelSize");
  const std::string caption = kBackupLabel + std::to_string(undo.BackupFiles());
  // Compared before the assignment below, which would otherwise hide the difference.
  changed |= label.Caption != caption;
  label.Caption = caption;
  Control& limit = Find("spnChars");
  changed |= limit.Value != Session.RecoveryLimit;
  limit.Value = Session.RecoveryLimit;
  return changed;
}

// Takes the stores' text into the lists and their figures into the statistics page.
void Update() {
  RecoveryWindowState& state = State();
  bool changed = SetListText(Find("memDel"), state.UndoText.Of(TheUndoStore()));
  const OverwriteStore& overwritten = TheOverwriteStore();
  // The text is built again only for a new revision; the undo list makes the same kind of check
  // inside UndoListText::Of.
  if (overwritten.Revision() != state.OverwriteRevision) {
    changed |= SetListText(Find("memOvr"), OverwriteListText(overwritten));
    state.OverwriteRevision = overwritten.Revision();
  }
  changed |= FillStats();
  if (!changed) return;
  // A replaced text has lost its selection, so the button state must be worked out again.
  UpdateCopyButton();
  state.Window.Changed();
}

// Fills the figures in both directions but does not report the change to the window; the callers
// do that with Changed.
void SetStatsShown(bool shown) {
  Find("pnlStats").Visible = shown;
  Find("cmdRSRSStats").Caption = shown ? "&Hide Stats" : "&Statistics";
  FillStats();
}

void LimitChanged() {
  Control& limit = Find("spnChars");
  // The box accepts up to kLimitMax, but the value kept is narrower: 31000 becomes 30000 and 500
  // becomes 1000.
  limit.Value = std::clamp(limit.Value, kLimitMin, kLimitKept);
  Session.RecoveryLimit = limit.Value;
  RecoveryWindow().Changed();
}

// Places the controls for the window's size: the lists and the page fill the room between the
// title and the two rows of buttons at the bottom.
void LayOut() {
  Form& window = RecoveryWindow();
  window.Width = std::max(window.Width, kMinWidth);
  window.Height = std::max(window.Height, kMinHeight);
  const int w = window.Width;
  const int h = window.Height;
  // The lists start at 20 and end at h - 56, four pixels above the radio buttons at h - 52. With
  // the starting height of 209 this gives 133.
  const int listHeight = h - 20 - 56;
  Place(Find("pnlRecovery"), "", 0, 0, w, 18);
  Place(Find("lblRecover"), "pnlRecovery", 4, 1, w - 8, 16);
  Place(Find("memDel"), "", 2, 20, w - 4, listHeight);
  Place(Find("memOvr"), "", 2, 20, w - 4, listHeight);
  Place(Find("pnlStats"), "", 2, 20, w - 4, listHeight);
  // For a width of 386 the figures start at 286 in a page 382 wide and end at 376; their labels
  // run from 4 to 282.
  const int figureLeft = w - 4 - 96;
  const char* const rows[][2] = {{"lblDelWin", "txtDelWin"},
                                 {"lblDelSize", "txtDelSize"},
                                 {"lblChars", "spnChars"},
                                 {"lblOvrWin", "txtOvrWin"}};
  for (int i = 0; i < 4; ++i) {
    Place(Find(rows[i][0]), "pnlStats", 4, 6 + 26 * i, figureLeft - 8, 16);
    Place(Find(rows[i][1]), "pnlStats", figureLeft, 4 + 26 * i, 90, 21);
  }
  Place(Find("lblStatsTitle"), "pnlStats", 4, listHeight - 20, w - 12, 16);
  Place(Find("rdoRUDelete"), "", 4, h - 52, 120, 20);
  Place(Find("rdoROOverWrite"), "", 130, h - 52, 150, 20);
  // Four buttons with gaps of 2: a width of 386 gives buttons of 94 at 2, 98, 194 and 290, the
  // last ending at 384.
  const int buttonWidth = (w - 10) / 4;
  const char* const buttons[] = {"cmdRSRSStats", "cmdRCRCRecCopy", "cmdRDRDClear",
                                 "cmdRQRQRecClose"};
  for (int i = 0; i < 4; ++i)
    Place(Find(buttons[i]), "", 2 + i * (buttonWidth + 2), h - 28, buttonWidth, 25);
  window.Changed();
}

Control& AddList(Form& window, const char* name) {
  Control& list = window.Add(ControlKind::Memo, name);
  list.ReadOnly = true;
  // Captures nothing and reaches the window through RecoveryWindow(), so it acts on the current
  // instance.
  list.OnChange = [] {
    UpdateCopyButton();
    RecoveryWindow().Changed();
  };
  return list;
}

void AddStatsRow(Form& window, const char* label, const char* caption, const char* figure) {
  window.Add(ControlKind::Label, label, caption);
  window.Add(ControlKind::Edit, figure, "").ReadOnly = true;
}

Control& AddButton(Form& window, const char* name, const char* caption, const char* hint,
                   void (*click)()) {
  Control& button = window.Add(ControlKind::Button, name, caption);
  button.Hint = hint;
  button.OnClick = click;
  return button;
}

} // namespace

void CreateRecoveryWindow() {
  // Must come first: LayOut and FillStats below reach the window through State(), which would call
  // this function again if no instance were stored.
  Instance() = std::make_unique<RecoveryWindowState>();
  Form& window = Instance()->Window;
  window.Width = kStartWidth;
  window.Height = kStartHeight;
  window.Resizable = true;
  window.Add(ControlKind::Panel, "pnlRecovery");
  Control& title = window.Add(ControlKind::Label, "lblRecover", kUndoTitle);
  title.Hint = "Left mouse drag to reposition text selection window  /  Left mouse drag edge of "
               "window to resize window";
  AddList(window, "memDel");
  // Hidden to agree with the undo radio button, which starts checked.
  AddList(window, "memOvr").Visible = false;
  window.Add(ControlKind::Panel, "pnlStats").Visible = false;
  AddStatsRow(window, "lblDelWin", "Undo Text available in Recovery window", "txtDelWin");
  AddStatsRow(window, "lblDelSize", kBackupLabel, "txtDelSize");
  window.Add(ControlKind::Label, "lblChars", "Maximum characters before file backup");
  Control& limit = window.Add(ControlKind::SpinEdit, "spnChars");
  limit.Min = kLimitMin;
  limit.Max = kLimitMax;
  limit.Step = kLimitStep;
  limit.OnChange = LimitChanged;
  AddStatsRow(window, "lblOvrWin", "Overwritten Text in Recovery window", "txtOvrWin");
  window.Add(ControlKind::Label, "lblStatsTitle", "Text Recovery Statistics for Current Session");
  Control& undoView = window.Add(ControlKind::Radio, "rdoRUDelete", "Undo details");
  undoView.Group = "view";
  undoView.Checked = true;
  undoView.OnClick = [] { ShowRecoveryView(true); };
  Control& overwriteView = window.Add(ControlKind::Radio, "rdoROOverWrite", "Overwritten text");
  overwriteView.Group = "view";
  overwriteView.OnClick = [] { ShowRecoveryView(false); };
  AddButton(window, "cmdRSRSStats", "&Statistics", "", ToggleRecoveryStats);
  AddButton(window, "cmdRCRCRecCopy", "&Copy",
            "Copy blocked text to cursor position of active edit file", CopyRecoveredText)
      .Enabled = false;
  AddButton(window, "cmdRDRDClear", "Clear &All", "Clear all recoverable text", ClearRecoveryView);
  AddButton(window, "cmdRQRQRecClose", "Clos&e", "Close the text recovery window",
            [] { RecoveryWindow().Hide(); });
  window.CloseControl = "cmdRQRQRecClose";
  window.OnRefresh = Update;
  window.OnResize = LayOut;
  // Runs after the last control is added, because it finds each one by name. The lists stay empty
  // here; Update fills them before ToggleRecoveryWindow shows the window.
  LayOut();
  FillStats();
}

Form& RecoveryWindow() {
  return State().Window;
}

void RefreshRecoveryWindow() {
  // A hidden window is skipped, as ToggleRecoveryWindow updates it before showing it.
  if (RecoveryWindow().Visible) Update();
}

void ShowRecoveryStats() {
  FillStats();
  RecoveryWindow().Changed();
}

// Changes only the view, not whether the window itself is visible, and does not read the stores'
// text again.
void ShowRecoveryView(bool undo) {
  SetStatsShown(false);
  Find("memDel").Visible = undo;
  Find("memOvr").Visible = !undo;
  Find("rdoRUDelete").Checked = undo;
  Find("rdoROOverWrite").Checked = !undo;
  Find("lblRecover").Caption = undo ? kUndoTitle : kOverwriteTitle;
  // Must follow the two Visible assignments, since the button depends on which list ShownList
  // picks.
  UpdateCopyButton();
  RecoveryWindow().Changed();
}

void ToggleRecoveryWindow(bool undo) {
  Form& window = RecoveryWindow();
  // A visible window is hidden whichever view is asked for: "cU" while the undo list is showing
  // closes the window and does not switch lists.
  if (window.Visible) {
    window.Hide();
    return;
  }
  ShowRecoveryView(undo);
  // Forces the backup files to be read again at each opening, even when the store's revisions have
  // not moved.
  State().UndoText.Forget();
  Update();
  window.Show();
}

void ToggleRecoveryStats() {
  SetStatsShown(!StatsShown());
  RecoveryWindow().Changed();
}

void CopyRecoveredText() {
  const Control& list = ShownList();
  const std::string text = SelectedText(list.Text, list.Selection);
  EditWindow* window = Session.ActiveEdit;
  // Without a selection or an active edit window nothing is copied, which also covers the command
  // being run while the button is disabled.
  if (text.empty() || !window) return;
  // SelectedText joined the lines with carriage return and line feed; RecoveredLines splits them
  // again and cuts each to the maximum line length.
  CopyRowsToCursor(*window, RecoveredLines(text));
  ApplyRepaint();
  // Takes in any change the copy made to the stores.
  RefreshRecoveryWindow();
}

void ClearRecoveryView() {
  // The checked radio button names the store to clear, so this also works while the statistics
  // page covers the list.
  if (Find("rdoRUDelete").Checked)
    TheUndoStore().ClearText();
  else
    ClearOverwriteStore();
  Update();
}

// The handlers ignore the edit window passed to them; copying goes to Session.ActiveEdit, as it
// does from the button. "CU" and "cU" differ only in case, so the names must be bound exactly.
void InstallRecoveryCommands() {
  BindCommand("CU", [](EditWindow&, bool) { ToggleRecoveryWindow(true); });
  BindCommand("cU", [](EditWindow&, bool) { ToggleRecoveryWindow(false); });
  BindCommand("RU", [](EditWindow&, bool) { ShowRecoveryView(true); });
  BindCommand("RO", [](EditWindow&, bool) { ShowRecoveryView(false); });
  BindCommand("RS", [](EditWindow&, bool) { ToggleRecoveryStats(); });
  BindCommand("RC", [](EditWindow&, bool) { CopyRecoveredText(); });
  BindCommand("RD", [](EditWindow&, bool) { ClearRecoveryView(); });
  BindCommand("RQ", [](EditWindow&, bool) { RecoveryWindow().Hide(); });
}
