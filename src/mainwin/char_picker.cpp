// The character picker's controls and what its OK does with the characters picked.
#include "mainwin/char_picker.h"

#include <memory>

#include "commands/insert_commands.h"
#include "core/palette.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/lookup_tables.h"
#include "platform/font_metrics.h"

namespace {

// Lets the user pick characters from a modal list of all 256 codes. Each click on a row adds to
// Picked, from which ShowUsed derives the text to be used, plain or HTML encoded. Run and PickOne
// set Target and PickingOne before calling Open, which clears the last session's picks and shows
// the window. Run's result is inserted by Finish, while PickOne reads Picked after the window has
// closed.
constexpr const char* kCaption =
    "Special character Insert (ASCII value of last character seleced = none)";
// The part of the caption kept before the last code picked.
constexpr size_t kCaptionKept = 66;

std::unique_ptr<CharPicker>& Instance() {
  static std::unique_ptr<CharPicker> picker;
  return picker;
}

// Codes below 32 are control characters and show as the number alone; 65 gives "65  A".
std::string RowText(int code) {
  std::string row = std::to_string(code);
  if (code >= 32) row += std::string("  ") + static_cast<char>(code);
  return row;
}

} // namespace

CharPicker::CharPicker()
    : FontList(Place(Window.Add(ControlKind::Combo, "cboFont"), "", 8, 8, 200, 21)),
      Chars(Place(Window.Add(ControlKind::List, "lstChars"), "", 8, 36, 520, 200)),
      Selected(Place(Window.Add(ControlKind::Edit, "txtSelected", "Characters selected"), "", 8,
                     244, 256, 21)),
      Used(Place(Window.Add(ControlKind::Edit, "txtUsed"), "", 272, 244, 256, 21)),
      HtmlCodes(
          Place(Window.Add(ControlKind::Check, "chkHTML", "&HTML codes"), "", 220, 10, 120, 17)),
      Ok(Place(Window.Add(ControlKind::Button, "OKBtn", "OK"), "", 352, 274, 84, 25)),
      Cancel(Place(Window.Add(ControlKind::Button, "CancelBtn", "Cancel"), "", 444, 274, 84, 25)) {
  Window.Width = 536;
  Window.Height = 308;
  Window.CloseControl = Cancel.Name;
  HtmlCodes.Hint = "Use HTML &&name; encoded characters";
  // Rows are added in code order, so a row's index is its code; the click handler relies on this.
  for (int code = 0; code < 256; ++code)
    Chars.Items.push_back(RowText(code));
  Chars.OnClick = [this] {
    if (Chars.Selected.empty()) return;
    const int code = Chars.Selected.front();
    // The kept part ends just after "= ", so code 65 turns "none)" into "65)" and a later pick
    // replaces that number in turn.
    Window.Caption = Window.Caption.substr(0, kCaptionKept) + std::to_string(code) + ")";
    Picked += static_cast<char>(code);
    Selected.Text = Picked;
    ShowUsed();
    // In PickOne the first click is the whole answer; in Run the picks pile up until the window is
    // closed.
    if (PickingOne) Window.Hide();
  };
  HtmlCodes.OnClick = [this] {
    FontList.Text = HtmlCodes.Checked ? "Arial" : EditFont;
    ShowUsed();
  };
  Ok.OnClick = [this] { Finish(true); };
  Ok.OnRightClick = [this] { Finish(false); };
  Cancel.OnClick = [this] { Window.Hide(); };
}

// Rebuilds the text from all of Picked, so switching the HTML box also converts characters picked
// earlier.
void CharPicker::ShowUsed() {
  if (!HtmlCodes.Checked) {
    Used.Text = Picked;
    return;
  }
  Used.Text.clear();
  for (char c : Picked)
    Used.Text += HtmlEncoded(HtmlChars(), c);
}

void CharPicker::Finish(bool toClipboard) {
  Window.Hide();
  // Target is null during PickOne, so OK then only closes the window.
  if (Target) InsertSpecialChar(*Target, {Used.Text, toClipboard});
}

void CharPicker::Open(const std::string& editFont) {
  EditFont = editFont;
  FontList.Items = TheFontMetrics().InstalledFonts();
  FontList.Text = EditFont;
  Window.Caption = kCaption;
  Picked.clear();
  Selected.Text = Used.Text = "";
  Chars.Selected.clear();
  HtmlCodes.Checked = PickingOne;
  if (PickingOne) FontList.Text = "Arial";
  Window.ShowModal();
}

void CharPicker::Run(EditWindow& window) {
  Target = &window;
  PickingOne = false;
  // The characters picked show in the edit window's own colours.
  Selected.FontColour = kPaletteNames[Foreground(window.File.TextAttr)];
  Selected.Colour = kPaletteNames[Background(window.File.TextAttr)];
  Open(window.Screen.FontName);
  // The picker outlives this call, so the pointer is dropped before the edit window can close.
  Target = nullptr;
}

std::optional<char> CharPicker::PickOne() {
  Target = nullptr;
  PickingOne = true;
  Open(Session.ActiveEdit ? Session.ActiveEdit->Screen.FontName : std::string("Terminal"));
  PickingOne = false;
  // Picked is still empty when the window was closed without a click on a row.
  if (Picked.empty()) return std::nullopt;
  return Picked.front();
}

void CreateCharPicker() {
  Instance() = std::make_unique<CharPicker>();
}

CharPicker& TheCharPicker() {
  if (!Instance()) CreateCharPicker();
  return *Instance();
}

void CharPickerCommand(EditWindow& window, bool) {
  TheCharPicker().Run(window);
}
