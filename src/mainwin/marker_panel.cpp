// The jump-to marker panel's rows and the setting, jumping and updating of markers.
#include "mainwin/marker_panel.h"

#include <memory>
#include <optional>
#include <string>

#include "commands/command_table.h"
#include "core/line_store.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/place_cursor.h"
#include "editor/repaint.h"
#include "editor/scroll.h"
#include "editor/window_list.h"
#include "mainwin/file_tabs.h"
#include "mainwin/main_window_state.h"
#include "mainwin/window_commands.h"
#include "platform/dialogs.h"
#include "platform/form.h"

namespace {

// Keeps the jump-to markers in two places that have to agree: the text rows of the panel's list
// and the session's MarkerTable with window, line and column. DefineMarker fills the table entry
// and then has SetMarkerRow write the row; JumpToMarkerRow reads both and clears a marker whose
// window or line is gone. Whether a marker is defined is read from the row's text, so the code
// depends on the row format. Refreshing or updating the panel brings the rows back in line with
// the table.
constexpr int kMarkerCount = 9;
constexpr int kPanelWidth = 300;
// The list starts at 30 and is 121 high, so 151 holds it whole; the reduced height of 67 leaves 37
// for it.
constexpr int kHeightEnlarged = 151;
constexpr int kHeightReduced = 67;
constexpr size_t kNameWidth = 12;
// Counts the "L" and six places for the number. The prefix takes 3 characters and the name 12, so
// "L" stands at index 15, the number at 16 and the description at 22.
constexpr size_t kLineFieldWidth = 7;
constexpr size_t kLineNumberAt = 16; // characters 17..22 of a row hold the line number
constexpr size_t kLineNumberWidth = 6;
constexpr size_t kDescriptionMax = 15;

std::unique_ptr<Form>& Panel() {
  static std::unique_ptr<Form> panel;
  return panel;
}

Control& Markers() {
  // Creates the panel if there is none yet. The result of Find is used unchecked, so the name must
  // match the one given in CreateMarkerPanel.
  return *MarkerPanel().Find("lstMarkers");
}

std::string Padded(std::string text, size_t width) {
  // Only pads, never cuts; MarkerRowText shortens the file name before it calls this.
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string UndefinedRow(int index) {
  // The first dot falls at index 3, the character RowDefined looks at.
  return " " + std::to_string(index + 1) + " ..Undef";
}

bool RowDefined(int index) {
  const std::string& row = Markers().Items[static_cast<size_t>(index)];
  return row.size() < 4 || row[3] != '.';
}

// The default description: the line's text from its first character that is neither a blank nor
// a treeing character, cut to 15 characters.
std::string DefaultDescription(const LineRec* line) {
  const std::string_view text = TextOf(line);
  for (size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, a byte above 127 would be negative and pass the test below as ordinary
    // text; the cast prevents that.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c != ' ' && c <= 127) return std::string(text.substr(i, kDescriptionMax));
  }
  return "Blank line";
}

MarkerEntry& EntryAt(int index) {
  return Session.MarkerTable[static_cast<size_t>(index)];
}

// The position of the window's tab, -1 when it has none.
int TabOf(WindowHandle window) {
  for (size_t i = 0; i < MainWindow.OpenFileList.size(); ++i)
    if (MainWindow.OpenFileList[i].Window == window) return static_cast<int>(i);
  return -1;
}

// The line store clears a marker whose line it releases: its row then reads as undefined.
void ForgetClearedRows() {
  // Writes the row directly instead of calling SetMarkerRow, which would issue Changed() from
  // within the panel's own OnRefresh.
  for (int i = 0; i < kMarkerCount; ++i)
    if (!EntryAt(i).Line && RowDefined(i))
      Markers().Items[static_cast<size_t>(i)] = UndefinedRow(i);
}

void ResizePanel() {
  Form& panel = MarkerPanel();
  Control& button = *panel.Find("cmdJRJRResize");
  // The caption is the only record of the current size: it names the next action, so "&Reduce"
  // means the panel is enlarged now. CreateMarkerPanel has to start with a matching caption and
  // height.
  const bool reduce = button.Caption == "&Reduce";
  button.Caption = reduce ? "&Enlarge" : "&Reduce";
  panel.Height = reduce ? kHeightReduced : kHeightEnlarged;
  panel.Changed();
}

void ToggleDescriptorDialogue() {
  Control& box = *MarkerPanel().Find("chkJDLabels");
  box.Checked = !box.Checked;
  MarkerPanel().Changed();
}

void ToggleMarkerPanel() {
  Form& panel = MarkerPanel();
  if (panel.Visible)
    panel.Hide();
  else
    panel.Show();
}

int SelectedRow() {
  const Control& list = Markers();
  // Without a selection the result is -1, which DefineMarker and JumpToMarkerRow both ignore.
  return list.Selected.empty() ? -1 : list.Selected.front();
}

Control& Place(Form& form, ControlKind kind, std::string name, std::string caption, int left,
               int top, int width, int height) {
  Control& c = form.Add(kind, std::move(name), std::move(caption));
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

} // namespace

std::string MarkerRowText(int index, std::string_view fileName, int lineNo,
                          std::string_view description) {
  if (fileName.empty() && description.empty()) return UndefinedRow(index);
  return " " + std::to_string(index + 1) + " " +
         Padded(std::string(fileName.substr(0, kNameWidth)), kNameWidth) +
         Padded("L" + std::to_string(lineNo), kLineFieldWidth) + std::string(description);
}

void CreateMarkerPanel() {
  // A second call destroys the earlier form, so references from MarkerPanel() or Markers() must
  // not be kept across it. The new form is stored before its controls are added.
  Panel() = std::make_unique<Form>("pnlMarker", "Jump-to Markers");
  Form& panel = *Panel();
  panel.Width = kPanelWidth;
  panel.Height = kHeightEnlarged;
  Place(panel, ControlKind::Panel, "pnlCaption", "Jump-to Markers", 0, 0, kPanelWidth, 16);
  Place(panel, ControlKind::Label, "lblMarkers", " No.   File Name              LineNo.", 0, 16,
        kPanelWidth, 14);
  Control& list = Place(panel, ControlKind::List, "lstMarkers", "", 0, 30, 216, 121);
  list.Hint = "Left-click to GO TO marker 1..9 / Right-click to define new marker 1..9";
  for (int i = 0; i < kMarkerCount; ++i)
    list.Items.push_back(UndefinedRow(i));
  list.OnClick = [] { JumpToMarkerRow(SelectedRow()); };
  list.OnRightClick = [] { DefineMarker(SelectedRow()); };
  Place(panel, ControlKind::Check, "chkJDLabels", "Descriptor dialogue", 218, 30, 82, 30);
  Control& update = Place(panel, ControlKind::Button, "cmdJUJUUpdate", "&Update", 218, 62, 82, 24);
  update.Hint = "Update marker line numbers";
  update.OnClick = UpdateMarkerRows;
  Control& resize = Place(panel, ControlKind::Button, "cmdJRJRResize", "&Reduce", 218, 88, 82, 24);
  resize.Hint = "Enlarge/Reduce toggle";
  resize.OnClick = ResizePanel;
  Place(panel, ControlKind::Button, "cmdJCJCHideOpts", "&Close", 218, 114, 82, 24).OnClick = [] {
    MarkerPanel().Hide();
  };
  panel.OnRefresh = ForgetClearedRows;
}

Form& MarkerPanel() {
  if (!Panel()) CreateMarkerPanel();
  return *Panel();
}

void SetMarkerRow(int index, const std::string& text) {
  if (index < 0 || index >= kMarkerCount) return;
  std::string& row = Markers().Items[static_cast<size_t>(index)];
  if (text.empty()) {
    ClearMarker(index);
    row = UndefinedRow(index);
  } else {
    MarkerEntry& entry = EntryAt(index);
    // The caller must have filled the table entry by now, because the flag goes on the line found
    // there.
    if (entry.Line) SetFlag(entry.Line, kFlagMarker, true);
    // One bit for each marker: index 3 sets 0x0008, and the highest index, 8, sets 0x0100.
    Session.MarkersSet |= static_cast<uint16_t>(1u << index);
    row = " " + std::to_string(index + 1) + " " + text;
  }
  MarkerPanel().Changed();
}

void DefineMarker(int index) {
  EditWindow* window = Session.ActiveEdit;
  if (index < 0 || index >= kMarkerCount || !window) return;
  FileRec& file = window->File;
  std::string description = DefaultDescription(file.CurLine);
  if (MarkerPanel().Find("chkJDLabels")->Checked) {
    const std::optional<std::string> entered =
        TheDialogs().Prompt("Marker " + std::to_string(index + 1) + " description for line " +
                                std::to_string(file.CurLineNo),
                            "", description);
    // A cancelled prompt leaves before the table or the row is touched, so a marker already set
    // there stays as it was.
    if (!entered) return;
    description = *entered;
  }
  const OpenFileEntry* tab = EntryOf(window->Handle);
  const std::string row =
      MarkerRowText(index, tab ? tab->Name : std::string(), file.CurLineNo, description);
  // Has to come before SetMarkerRow, which flags the line it finds in this entry.
  EntryAt(index) = {window->Handle, file.CurLine, file.CursorCol};
  // Drops the leading blank, number and blank, which SetMarkerRow puts in front again.
  SetMarkerRow(index, row.substr(3));
  BuildRows(*window);
}

void JumpToMarkerRow(int index) {
  if (index < 0 || index >= kMarkerCount) return;
  if (!RowDefined(index)) {
    ShowWarning(12);
    return;
  }
  const MarkerEntry entry = EntryAt(index);
  const int tab = TabOf(entry.Window);
  EditWindow* window = tab < 0 ? nullptr : FindWindow(entry.Window);
  // The window must have a tab and be found by its handle. Warning 13 means that the window is
  // there but the line is gone, 14 that the window is gone; both clear the marker.
  if (!window || !entry.Line) {
    ShowWarning(window ? 13 : 14);
    SetMarkerRow(index, "");
    return;
  }
  // The marker's window is made active first, so that the move and the repaint below apply to the
  // window in front.
  if (Session.ActiveEdit != window) SelectTab(tab);
  GoToPosition(*window, entry.Line, entry.Col);
  MainWindow.MarkersChecked = true;
  Refresh(*window, true);
  PlaceCursor(*window);
  const std::string lineNo = std::to_string(window->File.CurLineNo);
  if (Markers().Items[static_cast<size_t>(index)].compare(kLineNumberAt, lineNo.size(), lineNo) !=
      0)
    UpdateMarkerRows();
  if (MainWindow.Arrangement != WindowArrangement::Zoomed) SetArrangement(MainWindow.Arrangement);
}

void UpdateMarkerRows() {
  for (int i = 0; i < kMarkerCount; ++i) {
    const MarkerEntry& entry = EntryAt(i);
    if (!entry.Line || !RowDefined(i)) {
      // When line and row are both missing, the marker is already undefined and nothing is
      // written; only a mismatch is cleared.
      if (entry.Line || RowDefined(i)) SetMarkerRow(i, "");
      continue;
    }
    std::string& row = Markers().Items[static_cast<size_t>(i)];
    // A row defined with a short text may end before the number field, and replace throws when its
    // start lies beyond the end, so the row is first widened to 22 characters.
    if (row.size() < kLineNumberAt + kLineNumberWidth)
      row.resize(kLineNumberAt + kLineNumberWidth, ' ');
    // Overwrites exactly six characters, so the description from index 22 on does not shift: 45
    // goes in as "45" and four blanks.
    row.replace(kLineNumberAt, kLineNumberWidth,
                Padded(std::to_string(LineNumberOf(entry.Line)), kLineNumberWidth));
  }
  MarkerPanel().Changed();
}

void InstallMarkerCommands() {
  // The handlers ignore the window passed to them, since the panel is shared by the whole session.
  BindCommand("FI", [](EditWindow&, bool) { ToggleMarkerPanel(); });
  BindCommand("JC", [](EditWindow&, bool) { MarkerPanel().Hide(); });
  BindCommand("JD", [](EditWindow&, bool) { ToggleDescriptorDialogue(); });
  BindCommand("JR", [](EditWindow&, bool) { ResizePanel(); });
  BindCommand("JU", [](EditWindow&, bool) { UpdateMarkerRows(); });
}
