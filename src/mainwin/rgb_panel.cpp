// The RGB panel's spin buttons, names, grid and clipboard trades.
#include "mainwin/rgb_panel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>

#include "core/message_table.h"
#include "core/palette.h"
#include "mainwin/clipboard_line.h"
#include "mainwin/lookup_tables.h"
#include "platform/clipboard.h"

namespace {

// Keeps a foreground and a background colour, each as three byte values, and lets the user change
// them by spin button, typing, colour name, palette grid or clipboard. A change is stored in the
// side's Value first, and Show then rewrites the controls from it, so Value is the source and the
// controls follow. Changes made through SetColour mark the side as manual, while a grid pick
// clears that mark. A single panel exists, created on first use.
constexpr const char* kValueNames[3] = {"Red", "Green", "Blue"};
constexpr std::array<uint8_t, 3> kStartFg = {0xFF, 0xFF, 0x00};
constexpr std::array<uint8_t, 3> kStartBg = {0x80, 0x80, 0x80};

std::unique_ptr<RgbPanel>& Instance() {
  static std::unique_ptr<RgbPanel> panel;
  return panel;
}

// Pads to a fixed width, 10 becoming "0A" or "010", so that HexOf can join three values into
// exactly six digits. The longest result, three digits and the terminator, fills the buffer.
std::string Digits(uint8_t value, bool hex) {
  char text[4];
  std::snprintf(text, sizeof text, hex ? "%02X" : "%03u", value);
  return text;
}

// Needs six hexadecimal digits without the leading "#", as it reads six characters without
// checking the length. "FF8000" gives 255, 128 and 0.
std::array<uint8_t, 3> ValueOfHex(std::string_view hex) {
  std::array<uint8_t, 3> value{};
  for (size_t i = 0; i < 3; ++i)
    std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, value[i], 16);
  return value;
}

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The palette colour of those values; -1 when they are none of the sixteen.
int PaletteIndexOf(const std::array<uint8_t, 3>& value) {
  for (size_t i = 0; i < kPalette.size(); ++i)
    if (kPalette[i] == Rgb{value[0], value[1], value[2]}) return static_cast<int>(i);
  return -1;
}

} // namespace

RgbPanel::RgbPanel() {
  Window.Left = 260;
  Window.Top = 110;
  Window.Width = 420;
  Window.Height = 236;
  // Both sides must be added before anything calls Show, which reads Fg.Manual even when it is
  // showing the background.
  AddSide(Fg, "FG", 8);
  AddSide(Bg, "BG", 140);
  Control& grid = Place(Window.Add(ControlKind::List, "ColorGrid2"), "", 272, 8, 140, 120);
  // The row number is used as the index into kPalette by PickGrid and Show, so the names must stay
  // in the palette's order.
  for (const char* name : kPaletteNames)
    grid.Items.emplace_back(name);
  grid.Hint = "Left-click for the foreground colour, right-click for the background colour";
  grid.OnClick = [this] { PickGrid(Fg); };
  grid.OnRightClick = [this] { PickGrid(Bg); };
  Place(Window.Add(ControlKind::Panel, "pnlAppear", "Appearance"), "", 272, 134, 140, 30);
  Control& load =
      Place(Window.Add(ControlKind::Button, "cmdLoadRGB", "&Load RGB"), "", 8, 200, 128, 25);
  load.Hint = "Left-click: foreground from the clipboard, right-click: background";
  load.OnClick = [this] { LoadFromClipboard(Fg); };
  load.OnRightClick = [this] { LoadFromClipboard(Bg); };
  Control& save =
      Place(Window.Add(ControlKind::Button, "cmdSaveRGB", "&Save RGB"), "", 140, 200, 128, 25);
  save.Hint = "Left-click: foreground to the clipboard, right-click: background";
  save.OnClick = [this] { TheClipboard().SetText(CodeOf(Fg)); };
  save.OnRightClick = [this] { TheClipboard().SetText(CodeOf(Bg)); };
  Place(Window.Add(ControlKind::Button, "cmdCloseRGB", "&Close"), "", 272, 200, 140, 25).OnClick =
      [this] { Window.Hide(); };
  Window.CloseControl = "cmdCloseRGB";
  // Comes last because Show writes to the fields of both sides and looks up the appearance panel
  // and the grid by name.
  Reset();
}

// The handlers keep a reference to side and the panel's own pointer, so side must be a member that
// lives as long as the controls, and the panel must not be moved.
void RgbPanel::AddSide(Side& side, const std::string& tag, int left) {
  side.Tag = tag;
  // Control names are put together from the tag and the value name, "txtFGRed" and "spnFGRed" for
  // example.
  const std::string prefix = "txt" + tag;
  for (int i = 0; i < 3; ++i) {
    const int top = 8 + 26 * i;
    Control& field =
        Place(Window.Add(ControlKind::Edit, prefix + kValueNames[i]), "", left, top, 64, 21);
    field.Hint = std::string(kValueNames[i]) + " value";
    side.Fields[i] = &field;
    Control& spin = Place(Window.Add(ControlKind::SpinButton, "spn" + tag + kValueNames[i]), "",
                          left + 68, top, 20, 21);
    spin.OnUp = [this, &side, i] { StepValue(side, i, 1); };
    spin.OnDown = [this, &side, i] { StepValue(side, i, -1); };
    // Leaving the field and pressing Enter both take the typed value through the same check.
    field.OnExit = field.OnEnterKey = [this, &side, i] { TypedValue(side, i); };
  }
  side.Name = &Place(Window.Add(ControlKind::Edit, prefix + "Name"), "", left, 86, 100, 21);
  Control& nameSpin =
      Place(Window.Add(ControlKind::SpinButton, "spn" + tag + "Name"), "", left + 104, 86, 20, 21);
  // Up steps backwards and down forwards through the names, as in a list read from top to bottom.
  nameSpin.OnUp = [this, &side] { StepName(side, -1); };
  nameSpin.OnDown = [this, &side] { StepName(side, 1); };
  side.Manual =
      &Place(Window.Add(ControlKind::Check, "chk" + tag + "Manual", "Manual " + tag + " settings"),
             "", left, 112, 128, 17);
  side.Manual->OnClick = [this, &side] { Show(side); };
  side.Hex = &Place(Window.Add(ControlKind::Check, "chk" + tag + "Hex", "Hex codes"), "", left, 132,
                    128, 17);
  side.Hex->OnClick = [this, &side] { Show(side); };
  side.Shape =
      &Place(Window.Add(ControlKind::Label, "shp" + tag + "Monitor"), "", left, 156, 40, 36);
}

std::string RgbPanel::HexOf(const Side& side) {
  std::string hex;
  for (uint8_t value : side.Value)
    hex += Digits(value, true);
  return hex;
}

std::string RgbPanel::CodeOf(const Side& side) {
  std::string code = "#";
  for (const Control* field : side.Fields)
    code += field->Text;
  return code;
}

// Derives the texts, name, colours and grid mark from side.Value, so Value and the check boxes
// must be set before the call. Text typed but not yet taken over is replaced.
void RgbPanel::Show(Side& side) {
  const bool hex = side.Hex->Checked;
  for (size_t i = 0; i < 3; ++i)
    side.Fields[i]->Text = Digits(side.Value[i], hex);
  const std::vector<ColourName>& names = ColourNames();
  // Looks the name up by its digits; index 0 stands for a colour without a name.
  side.NameIndex = NameIndexOfHex(names, HexOf(side));
  side.Name->Text = side.NameIndex < names.size() ? names[side.NameIndex].Name : std::string();
  const std::string colour = "#" + HexOf(side);
  Control& appearance = *Window.Find("pnlAppear");
  (&side == &Fg ? appearance.FontColour : appearance.Colour) = colour;
  side.Shape->Colour = colour;
  Control& grid = *Window.Find("ColorGrid2");
  // The grid marks only the foreground, whichever side is being shown, and nothing when that side
  // is manual or its colour is not in the palette. A row picked for the background therefore gives
  // way to the foreground's mark.
  const int fgIndex = Fg.Manual->Checked ? -1 : PaletteIndexOf(Fg.Value);
  grid.Selected.clear();
  if (fgIndex >= 0) grid.Selected.push_back(fgIndex);
  Window.Changed();
}

void RgbPanel::SetColour(Side& side, std::array<uint8_t, 3> value) {
  side.Value = value;
  // Set before Show, which leaves the grid unmarked for a manual foreground.
  side.Manual->Checked = true;
  Show(side);
}

void RgbPanel::StepValue(Side& side, int which, int step) {
  std::array<uint8_t, 3> value = side.Value;
  // uint8_t arithmetic wraps from 255 to 0 and from 0 to 255.
  value[static_cast<size_t>(which)] =
      static_cast<uint8_t>(value[static_cast<size_t>(which)] + step);
  SetColour(side, value);
}

void RgbPanel::TypedValue(Side& side, int which) {
  // Read as the field shows its value, two hexadecimal or up to three decimal digits; anything
  // else, or a number past 255, puts the value back as it was.
  const std::string& text = side.Fields[static_cast<size_t>(which)]->Text;
  const bool hex = side.Hex->Checked;
  unsigned number = 0;
  // An empty or overlong text is refused here; the loop below still runs over it, but valid stays
  // false.
  bool valid = !text.empty() && text.size() <= (hex ? 2u : 3u);
  for (const char c : text) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : hex && std::isxdigit(static_cast<unsigned char>(c))
                          ? std::toupper(static_cast<unsigned char>(c)) - 'A' + 10
                          : -1;
    if (digit < 0) valid = false;
    // Adds one digit at a time: "1F" in hexadecimal goes from 1 to 1 * 16 + 15 = 31. An invalid
    // character counts as 0 and has already cleared valid.
    number = number * (hex ? 16 : 10) + static_cast<unsigned>(std::max(digit, 0));
  }
  // Only decimal input can fail the range test, "300" for example, as two hexadecimal digits reach
  // 255 at most.
  if (!valid || number > 255) {
    Show(side);
    Window.Changed();
    return;
  }
  std::array<uint8_t, 3> value = side.Value;
  value[static_cast<size_t>(which)] = static_cast<uint8_t>(number);
  SetColour(side, value);
}

void RgbPanel::StepName(Side& side, int step) {
  const std::vector<ColourName>& names = ColourNames();
  // The first entry is never stepped to, so with fewer than two entries there is nothing to
  // choose.
  if (names.size() < 2) return;
  const long count = static_cast<long>(names.size()) - 1; // the pairs after the first
  long at = static_cast<long>(side.NameIndex);
  if (at == 0) at = step > 0 ? 0 : 1; // from no name, down goes to the first, up to the last
  // Wraps within 1 to count; adding count before the second remainder keeps it from being
  // negative. With count 5, stepping on from 5 gives 5 % 5 + 1 = 1, and stepping back from 1 gives
  // (-1 + 5) % 5 + 1 = 5.
  at = ((at - 1 + step) % count + count) % count + 1;
  // Show, called in here, sets NameIndex again from the digits, so the index stepped to must be
  // written afterwards. Otherwise names with equal digits could hold the stepping at the same
  // place.
  SetColour(side, ValueOfHex(names[static_cast<size_t>(at)].Hex));
  // Names sharing their digits with an earlier one stay on the name stepped to.
  side.NameIndex = static_cast<size_t>(at);
  side.Name->Text = names[side.NameIndex].Name;
  Window.Changed();
}

void RgbPanel::PickGrid(Side& side) {
  const Control& grid = *Window.Find("ColorGrid2");
  if (grid.Selected.empty()) return;
  // The remainder keeps the row number inside the palette.
  const Rgb colour = kPalette[static_cast<size_t>(grid.Selected.front()) % kPalette.size()];
  side.Value = {colour.R, colour.G, colour.B};
  // Cleared before Show so that a picked foreground colour is marked in the grid.
  side.Manual->Checked = false;
  Show(side);
}

void RgbPanel::LoadFromClipboard(Side& side) {
  const std::optional<std::string> line = ClipboardFirstLine();
  if (!line) {
    ShowWarning(21);
    return;
  }
  const std::string upper = Upper(*line);
  // The length test comes first so that six characters are there to check. Text after the sixth
  // digit is ignored, so "#ff8000 x" loads FF8000.
  if (upper.size() >= 7 && upper[0] == '#' && IsHexColour(std::string_view(upper).substr(1, 6))) {
    SetColour(side, ValueOfHex(std::string_view(upper).substr(1, 6)));
    return;
  }
  const std::vector<ColourName>& names = ColourNames();
  // Tried when the line is not a colour code; index 0 means that no name matched.
  if (const size_t index = NameIndexOfName(names, upper); index > 0) {
    SetColour(side, ValueOfHex(names[index].Hex));
    return;
  }
  // Quotes the line as it was on the clipboard, not in its upper-case form.
  ShowWarning(56, QuotedDetail(*line));
}

// The values and both check boxes are set before Show, which reads them; the panel starts again in
// hexadecimal with neither side manual.
void RgbPanel::Reset() {
  for (Side* side : {&Fg, &Bg}) {
    side->Value = side == &Fg ? kStartFg : kStartBg;
    side->Manual->Checked = false;
    side->Hex->Checked = true;
    Show(*side);
  }
}

void RgbPanel::Redisplay() {
  Show(Fg);
  Show(Bg);
}

void CreateRgbPanel() {
  Instance() = std::make_unique<RgbPanel>();
}

// Creates the panel when first asked for, so callers need no set-up call.
RgbPanel& TheRgbPanel() {
  if (!Instance()) CreateRgbPanel();
  return *Instance();
}

void ToggleRgbPanel() {
  Form& panel = TheRgbPanel().Window;
  if (panel.Visible) {
    panel.Hide();
    return;
  }
  // Brings the controls back in line with the stored values before the panel appears, dropping any
  // text left half typed.
  TheRgbPanel().Redisplay();
  panel.Show();
}
