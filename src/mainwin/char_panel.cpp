// The special-character panel's look-ups and the code it saves.
#include "mainwin/char_panel.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "core/cp437_unicode.h"
#include "core/message_table.h"
#include "mainwin/char_picker.h"
#include "mainwin/clipboard_line.h"
#include "mainwin/lookup_tables.h"
#include "platform/clipboard.h"
#include "platform/font_metrics.h"

namespace {

// Shows one HTML character with its description and its named and numeric codes. Text arrives from
// the clipboard through LoadCode or from the picker through GetChar, and both hand it to Lookup,
// which turns it into a table key with LookupCode and fills the fields from the entry found.
// SaveCode reads the codes back from those fields, so they are the panel's only record of the last
// find. One panel serves the session, made at the latest by the first call of TheCharPanel.
constexpr const char* kNone = "none";
constexpr const char* kStartFont = "Arial";

std::unique_ptr<CharPanel>& Instance() {
  static std::unique_ptr<CharPanel> panel;
  return panel;
}

} // namespace

// The reference members bind to controls added to Window, so Window has to stay declared before
// them. The handlers capture this, which ties them to the panel's address; Instance keeps it on
// the heap.
CharPanel::CharPanel()
    : Description(Place(Window.Add(ControlKind::Edit, "txtDescription"), "", 8, 24, 300, 21)),
      Character(Place(Window.Add(ControlKind::Edit, "txtCharacter"), "", 8, 70, 60, 32)),
      FontName(
          Place(Window.Add(ControlKind::Label, "lblCharFont", kStartFont), "", 76, 78, 180, 16)),
      Named(Place(Window.Add(ControlKind::Edit, "txtNamed"), "", 8, 126, 146, 21)),
      Numeric(Place(Window.Add(ControlKind::Edit, "txtNumeric"), "", 162, 126, 146, 21)) {
  Window.Left = 280;
  Window.Top = 130;
  Window.Width = 316;
  Window.Height = 190;
  Place(Window.Add(ControlKind::Label, "lblDescription", "Description of special character"), "", 8,
        6, 300, 16);
  Control& fontSpin =
      Place(Window.Add(ControlKind::SpinButton, "spnCharFont"), "", 264, 76, 20, 21);
  fontSpin.Hint = "Display font of the character";
  fontSpin.OnUp = [this] { StepFont(1); };
  fontSpin.OnDown = [this] { StepFont(-1); };
  Place(Window.Add(ControlKind::Label, "lblNamed", "HTML &&code; format"), "", 8, 108, 146, 16);
  Place(Window.Add(ControlKind::Label, "lblNumeric", "HTML &&#nnn; format"), "", 162, 108, 146, 16);
  Place(Window.Add(ControlKind::Button, "cmdLoadCode", "&Load code"), "", 8, 156, 72, 25).OnClick =
      [this] { LoadCode(); };
  Place(Window.Add(ControlKind::Button, "cmdGetChar", "&Get char"), "", 84, 156, 72, 25).OnClick =
      [this] { GetChar(); };
  Place(Window.Add(ControlKind::Button, "cmdSaveCode", "&Save code"), "", 160, 156, 72, 25)
      .OnClick = [this] { SaveCode(); };
  Place(Window.Add(ControlKind::Button, "cmdCloseChar", "&Close"), "", 236, 156, 72, 25).OnClick =
      [this] { Window.Hide(); };
  Window.CloseControl = "cmdCloseChar";
  // The word does not begin with "&", so SaveCode before any successful look-up ends in warning
  // 58.
  Description.Text = Character.Text = Named.Text = Numeric.Text = kNone;
  Character.FontName = kStartFont;
}

std::string CharPanel::LookupCode(std::string_view text) {
  // The text is 437 bytes; HTML numbers a character by its Unicode code point.
  if (text.size() == 1)
    return "&#" + std::to_string(Cp437Char(static_cast<uint8_t>(text[0]))) + ";";
  std::string code(text);
  if (!code.starts_with('&')) return code;
  if (!code.ends_with(';')) code += ';';
  // The mark goes before the whole code: "&Eacute" becomes "&Eacute;" and then "U&Eacute;", while
  // "&eacute" only gains its semicolon. The cast is needed because isupper is undefined for
  // negative char values.
  if (code.size() > 1 && std::isupper(static_cast<unsigned char>(code[1]))) code.insert(0, "U");
  return code;
}

void CharPanel::Lookup(const std::string& text) {
  const std::vector<HtmlCharEntry>& table = HtmlChars();
  const size_t found = FindHtmlCode(table, LookupCode(text));
  // Index 0 means no match; the fields then keep the character shown before.
  if (found == 0) {
    ShowWarning(57, QuotedDetail(text));
    return;
  }
  const HtmlCharEntry& entry = table[found];
  Description.Text = entry.Description;
  Character.Text = entry.Character;
  Named.Text = std::string(ShownNamedCode(entry));
  Numeric.Text = entry.Numeric;
  Window.Changed();
}

void CharPanel::LoadCode() {
  const std::optional<std::string> line = ClipboardFirstLine();
  if (!line) {
    ShowWarning(21);
    return;
  }
  Lookup(*line);
}

void CharPanel::GetChar() {
  // Closing the picker without a pick gives no value and leaves the panel unchanged.
  if (const std::optional<char> picked = TheCharPicker().PickOne()) Lookup(std::string(1, *picked));
}

// The named code is preferred and the numeric one is the fallback; a field counts as a code only
// when it begins with "&".
void CharPanel::SaveCode() {
  if (Named.Text.starts_with('&'))
    TheClipboard().SetText(Named.Text);
  else if (Numeric.Text.starts_with('&'))
    TheClipboard().SetText(Numeric.Text);
  else
    ShowWarning(58);
}

void CharPanel::StepFont(int step) {
  const std::vector<std::string> fonts = TheFontMetrics().InstalledFonts();
  if (fonts.empty()) return;
  const auto at = std::find(fonts.begin(), fonts.end(), FontName.Caption);
  const long count = static_cast<long>(fonts.size());
  // Adding count before the remainder keeps a step down from the first font in range: with 5
  // fonts, (0 - 1 + 5) % 5 = 4. A font that is not installed leads to the first one, whichever way
  // the step goes.
  const long index = at == fonts.end() ? 0 : ((at - fonts.begin()) + step + count) % count;
  FontName.Caption = Character.FontName = fonts[static_cast<size_t>(index)];
  Window.Changed();
}

void CreateCharPanel() {
  Instance() = std::make_unique<CharPanel>();
}

CharPanel& TheCharPanel() {
  if (!Instance()) CreateCharPanel();
  return *Instance();
}

void ToggleCharPanel() {
  Form& panel = TheCharPanel().Window;
  if (panel.Visible)
    panel.Hide();
  else
    panel.Show();
}
