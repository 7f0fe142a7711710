// Key names of Qt key events, looked up in the command code table.
#include "qt/key_map.h"

#include <array>
#include <utility>

#include "commands/command_table.h"
#include "qt/unicode_to_cp437.h"

namespace {
// Turns a key event into the name the binding table uses, then into a command code. BaseName names
// the bare key, KeyNameOf puts the modifiers in front, and CommandCodeForKey and KeyRunsACommand
// both look that full name up. A key without a name gives an empty string all the way along. Only
// CommandCodeForKey then falls back on the text the key typed.
constexpr std::array<std::pair<int, const char*>, 15> kNamedKeys = {{
    {Qt::Key_Down, "Down"},
    {Qt::Key_Delete, "Del"},
    {Qt::Key_End, "End"},
    {Qt::Key_Return, "Enter"},
    {Qt::Key_Enter, "Enter"},
    {Qt::Key_Escape, "Esc"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_Insert, "Ins"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_PageDown, "PgDn"},
    {Qt::Key_PageUp, "PgUp"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Up, "Up"},
}};

// With Shift held a keyboard reports the digit keys by their shifted symbols.
constexpr std::array<std::pair<int, char>, 10> kShiftedDigits = {{
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
}};

std::string BaseName(int key, bool shift) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::string(1, char('A' + (key - Qt::Key_A)));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return std::string(1, char('0' + (key - Qt::Key_0)));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return "F" + std::to_string(key - Qt::Key_F1 + 1);
  for (const auto& [k, name] : kNamedKeys)
    if (k == key) return name;
  // Without Shift these symbols name no key, so a keypad asterisk is not taken for the 8 key.
  if (shift)
    for (const auto& [k, digit] : kShiftedDigits)
      if (k == key) return std::string(1, digit);
  return {};
}
} // namespace

// The modifiers go in the fixed order Shift, Ctrl, Alt, because the result is looked up as one
// string. Key_Ampersand with Shift and Alt gives "Shift+Alt+7".
std::string KeyNameOf(int key, Qt::KeyboardModifiers modifiers) {
  const bool shift = modifiers & Qt::ShiftModifier;
  std::string name = BaseName(key, shift);
  if (name.empty()) return {};
  std::string prefix;
  if (shift) prefix += "Shift+";
  if (modifiers & Qt::ControlModifier) prefix += "Ctrl+";
  if (modifiers & Qt::AltModifier) prefix += "Alt+";
  return prefix + name;
}

std::string CommandCodeForKey(const QKeyEvent& event) {
  const std::string code(CodeForKey(KeyNameOf(event.key(), event.modifiers())));
  if (!code.empty()) return code;
  const QString text = event.text();
  const bool chord = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  // A chord without a binding must not type its letter. The size counts UTF-16 units, so a
  // character outside the basic plane, which takes two, gives no code either.
  if (chord || text.size() != 1 || !text[0].isPrint()) return {};
  return QStringToCp437(text);
}

bool KeyRunsACommand(const QKeyEvent& event) {
  const CommandEntry* entry = FindCommand(CodeForKey(KeyNameOf(event.key(), event.modifiers())));
  return entry != nullptr && HandlerOf(*entry) != nullptr;
}
