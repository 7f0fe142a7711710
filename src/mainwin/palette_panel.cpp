// The palette panel's areas, its preview and what Apply and Restore Default write.
#include "mainwin/palette_panel.h"

#include <memory>
#include <string>

#include "commands/command_table.h"
#include "core/message_table.h"
#include "core/palette.h"
#include "core/session_options.h"
#include "editor/display_group.h"
#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "mainwin/html_colours.h"
#include "mainwin/kept_settings.h"

namespace {

// Lets the user recolour the parts of an edit window and, through Session.KindAttr, the display
// group that the window belongs to. The area, Apply and Restore buttons run a command code on the
// active edit window, and the bound command calls back into the one shared panel. SelectArea
// copies a window's attributes into GridFg and GridBg, clicks in the grid change just those two
// values and the samples, and ApplyGrid writes them to the window and its group. RestoreDefault
// goes the other way, from group to window. Area, GridFg and GridBg carry the state between these
// steps, so showing the panel starts with SelectArea.
constexpr int kHtmlKind = 7;

// Hands out the owning pointer by reference, so that CreatePalettePanel can fill or replace it; it
// is null until then.
std::unique_ptr<PalettePanel>& Instance() {
  static std::unique_ptr<PalettePanel> panel;
  return panel;
}

// A control's click runs its code as the user's command, so that a change of the group's colours
// asks whether it becomes the new default.
void RunCode(const char* code) {
  // Without an active edit window the click has no effect.
  if (Session.ActiveEdit) RunKeepingSettings(Session.ActiveEdit, code);
}

// The masks keep both indexes within 0 to 15, so 0x1F picks name 15.
void Paint(Control& c, uint8_t fg, uint8_t bg) {
  c.FontColour = kPaletteNames[fg & 0x0F];
  c.Colour = kPaletteNames[bg & 0x0F];
}

// Returns a reference into the session, so what ApplyGrid writes through it is what RestoreDefault
// later reads for a window of the same display group.
ScreenAttr& GroupOf(const EditWindow& window) {
  return Session.KindAttr[DisplayGroupOf(window.WindowKind)];
}

} // namespace

// The control references are bound to what Window.Add creates, so Window must stay declared before
// them: members are initialised in the order of their declaration.
PalettePanel::PalettePanel()
    : Text(Place(Window.Add(ControlKind::Radio, "rdoOXText", "Text"), "", 8, 8, 100, 17)),
      Treeing(Place(Window.Add(ControlKind::Radio, "rdoOTTreeing", "Treeing"), "", 8, 28, 100, 17)),
      Block(Place(Window.Add(ControlKind::Radio, "rdoOBBlock", "Block"), "", 8, 48, 100, 17)),
      EndOfFile(Place(Window.Add(ControlKind::Radio, "rdoOEEndOfFile", "End of file"), "", 8, 68,
                      100, 17)),
      Grid(Place(Window.Add(ControlKind::List, "ColorGrid1"), "", 116, 8, 100, 120)),
      Preview(Place(Window.Add(ControlKind::Label, "lblPreview", "Preview"), "", 224, 8, 96, 20)),
      Tree1(Place(Window.Add(ControlKind::Label, "shpTree1"), "", 224, 36, 20, 20)),
      Tree2(Place(Window.Add(ControlKind::Label, "shpTree2"), "", 248, 36, 20, 20)),
      Map1(Place(Window.Add(ControlKind::Label, "shpMap1"), "", 276, 36, 20, 20)),
      Map2(Place(Window.Add(ControlKind::Label, "shpMap2"), "", 300, 36, 20, 20)),
      EofShape(Place(Window.Add(ControlKind::Label, "lblEndOfFile", "end of file"), "", 224, 64, 96,
                     20)),
      Apply(Place(Window.Add(ControlKind::Button, "cmdOAApply", "&Apply"), "", 8, 136, 100, 25)),
      Restore(Place(Window.Add(ControlKind::Button, "cmdODRestoreDefault", "&Restore Default"), "",
                    112, 136, 112, 25)),
      Close(Place(Window.Add(ControlKind::Button, "cmdOCClose", "&Close"), "", 228, 136, 92, 25)) {
  Window.Left = 240;
  Window.Top = 90;
  Window.Width = 328;
  Window.Height = 170;
  Window.CloseControl = Close.Name;
  Text.Group = Treeing.Group = Block.Group = EndOfFile.Group = "area";
  // A row's index is used directly as the colour number, so the rows must keep the order of
  // kPaletteNames.
  for (const char* name : kPaletteNames)
    Grid.Items.emplace_back(name);
  Grid.Hint = "Left-click for the foreground colour, right-click for the background colour";
  // The handlers that capture this hold the panel's address, so the panel must not be moved or
  // copied; the unique_ptr keeps it in one place.
  Grid.OnClick = [this] {
    if (Grid.Selected.empty()) return;
    GridFg = static_cast<uint8_t>(Grid.Selected.front());
    ShowPreview();
  };
  // The clicked row arrives in Selected, is taken as background, and the selection then returns to
  // the foreground row. With GridFg 2, a right click on row 5 sets GridBg to 5 and leaves row 2
  // selected.
  Grid.OnRightClick = [this] {
    if (Grid.Selected.empty()) return;
    GridBg = static_cast<uint8_t>(Grid.Selected.front());
    Grid.Selected = {GridFg};
    ShowPreview();
  };
  Text.OnClick = [] { RunCode("OX"); };
  Treeing.OnClick = [] { RunCode("OT"); };
  Block.OnClick = [] { RunCode("OB"); };
  EndOfFile.OnClick = [] { RunCode("OE"); };
  Apply.OnClick = [] { RunCode("OA"); };
  Restore.OnClick = [] { RunCode("OD"); };
  // Hides the form directly and not through "OC", so the button also works with no active edit
  // window, when RunCode does nothing.
  Close.OnClick = [this] { Window.Hide(); };
}

// Repaints only the sample of the selected area; the other samples keep the colours SelectArea
// gave them.
void PalettePanel::ShowPreview() {
  Grid.Selected = {GridFg};
  switch (Area) {
  case PaletteArea::Text:
  case PaletteArea::Block:
    Paint(Preview, GridFg, GridBg);
    break;
  // Treeing has two foreground colours and no background of its own, so the grid's foreground
  // stands for the tree colour and its background for the map colour. Each shape is filled with
  // one solid colour.
  case PaletteArea::Treeing:
    for (Control* shape : {&Tree1, &Tree2})
      Paint(*shape, GridFg, GridFg);
    for (Control* shape : {&Map1, &Map2})
      Paint(*shape, GridBg, GridBg);
    break;
  case PaletteArea::EndOfFile:
    Paint(EofShape, GridFg, GridBg);
    break;
  }
  Window.Changed();
}

void PalettePanel::SelectArea(EditWindow& window, PaletteArea area) {
  FileRec& file = window.File;
  Area = area;
  Text.Checked = area == PaletteArea::Text;
  Treeing.Checked = area == PaletteArea::Treeing;
  Block.Checked = area == PaletteArea::Block;
  EndOfFile.Checked = area == PaletteArea::EndOfFile;
  // Runs before the attributes are read below, so the samples and the grid show whatever colours
  // the window has after it.
  if (area == PaletteArea::Text && window.WindowKind == kHtmlKind) ColourHtmlWindow(window);
  // Every sample shows the window's colours; the selected area's go into the grid.
  Paint(Preview, Foreground(file.TextAttr), Background(file.TextAttr));
  for (Control* shape : {&Tree1, &Tree2})
    Paint(*shape, Foreground(file.TreeAttr), Foreground(file.TreeAttr));
  for (Control* shape : {&Map1, &Map2})
    Paint(*shape, Foreground(file.MapAttr), Foreground(file.MapAttr));
  Paint(EofShape, Foreground(file.BlankAttr), Background(file.BlankAttr));
  // For Treeing both grid values are foregrounds: tree colour 10 and map colour 12 give GridFg 10
  // and GridBg 12.
  switch (area) {
  case PaletteArea::Text:
    GridFg = Foreground(file.TextAttr);
    GridBg = Background(file.TextAttr);
    break;
  case PaletteArea::Treeing:
    GridFg = Foreground(file.TreeAttr);
    GridBg = Foreground(file.MapAttr);
    break;
  case PaletteArea::Block:
    GridFg = Foreground(file.BlockAttr);
    GridBg = Background(file.BlockAttr);
    break;
  case PaletteArea::EndOfFile:
    GridFg = Foreground(file.BlankAttr);
    GridBg = Background(file.BlankAttr);
    break;
  }
  // Must follow the switch, since it reads GridFg and GridBg. For Block it also replaces the text
  // colours painted on Preview above with the block's.
  ShowPreview();
}

void PalettePanel::ApplyGrid(EditWindow& window) {
  // A window of this kind gets message 63, and neither its own colours nor the group's change.
  if (window.WindowKind == kHtmlKind) {
    ShowWarning(63);
    return;
  }
  FileRec& file = window.File;
  const uint8_t attr = MakeAttr(GridFg, GridBg);
  switch (Area) {
  // Tree and map characters stand on the text background, so both take the new one and keep their
  // foregrounds. When the text background goes from 0 to 1, tree colour 10 on 0 becomes 10 on 1.
  case PaletteArea::Text:
    file.TextAttr = file.TextAttrCopy = attr;
    file.TreeAttr = MakeAttr(Foreground(file.TreeAttr), GridBg);
    file.MapAttr = MakeAttr(Foreground(file.MapAttr), GridBg);
    break;
  // The backgrounds come from the text, because GridBg holds the map's foreground here.
  case PaletteArea::Treeing:
    file.TreeAttr = MakeAttr(GridFg, Background(file.TextAttr));
    file.MapAttr = MakeAttr(GridBg, Background(file.TextAttr));
    break;
  case PaletteArea::Block:
    file.BlockAttr = attr;
    break;
  case PaletteArea::EndOfFile:
    file.BlankAttr = attr;
    break;
  }
  // All five slots are written whichever area changed, so the window's other colours reach the
  // group too. Slots 1 and 6 keep their values.
  ScreenAttr& group = GroupOf(window);
  group.B[0] = file.TextAttr;
  group.B[2] = file.BlankAttr;
  group.B[3] = file.BlockAttr;
  group.B[4] = file.TreeAttr;
  group.B[5] = file.MapAttr;
  Refresh(window, true);
}

// The slot numbers must match those in ApplyGrid; slots 1 and 6 are read here but not written
// there.
void PalettePanel::RestoreDefault(EditWindow& window) {
  const ScreenAttr& group = GroupOf(window);
  FileRec& file = window.File;
  file.TextAttr = file.TextAttrCopy = group.B[0];
  file.ChartAttr = group.B[1];
  file.BlankAttr = group.B[2];
  file.BlockAttr = group.B[3];
  file.TreeAttr = group.B[4];
  file.MapAttr = group.B[5];
  file.ExtraAttr = group.B[6];
  // Comes after the copying so that the grid and samples show the restored colours. The selection
  // returns to Text whatever area was chosen before.
  SelectArea(window, PaletteArea::Text);
  Refresh(window, true);
}

// A second call destroys the existing panel, so references obtained from ThePalettePanel before it
// become invalid.
void CreatePalettePanel() {
  Instance() = std::make_unique<PalettePanel>();
}

PalettePanel& ThePalettePanel() {
  if (!Instance()) CreatePalettePanel();
  return *Instance();
}

void InstallPaletteCommands() {
  BindCommand("cW", [](EditWindow& window, bool) {
    PalettePanel& panel = ThePalettePanel();
    if (panel.Window.Visible) {
      panel.Window.Hide();
      return;
    }
    // Loads the colours before the form appears; hiding the panel and showing it again therefore
    // drops grid choices that were not applied.
    panel.SelectArea(window, PaletteArea::Text);
    panel.Window.Show();
  });
  BindCommand("OX",
              [](EditWindow& w, bool) { ThePalettePanel().SelectArea(w, PaletteArea::Text); });
  BindCommand("OT",
              [](EditWindow& w, bool) { ThePalettePanel().SelectArea(w, PaletteArea::Treeing); });
  BindCommand("OB",
              [](EditWindow& w, bool) { ThePalettePanel().SelectArea(w, PaletteArea::Block); });
  BindCommand("OE",
              [](EditWindow& w, bool) { ThePalettePanel().SelectArea(w, PaletteArea::EndOfFile); });
  BindCommand("OA", [](EditWindow& w, bool) { ThePalettePanel().ApplyGrid(w); });
  BindCommand("OD", [](EditWindow& w, bool) { ThePalettePanel().RestoreDefault(w); });
  BindCommand("OC", [](EditWindow&, bool) { ThePalettePanel().Window.Hide(); });
}
