// Family routing of two-character codes, with each family's fallback for codes it lacks.
#include "commands/command_families.h"

#include <cctype>

#include "commands/block_hooks.h"
#include "commands/command_table.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/line_edit_lines.h"
#include "editor/process_key.h"
#include "platform/dialogs.h"

namespace {
// Takes a two-character command code to its handler. The first character, in either case, selects
// the family, and RunCommand looks the whole code up in the command table. A code without an entry
// gets its family's fallback, which is nothing or TypeFallbackHash. InstallCommandFamilies has to
// run before the dispatcher can reach any of this.
char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
bool IsLetter(char c) {
  return c >= 'A' && c <= 'Z';
}

// What a code without a command of its own does.
enum class Fallback { Nothing, TypeHash };

// Reads both characters without a length check, so the code must have two; RunCommand makes sure
// of that.
Fallback FallbackOf(CommandFamily family, std::string_view code) {
  const char first = Upper(code[0]);
  const char second = Upper(code[1]);
  switch (family) {
  case CommandFamily::Alt:
  case CommandFamily::Ctrl:
    return IsLetter(second) ? Fallback::Nothing : Fallback::TypeHash;
  case CommandFamily::FunctionKey:
    return second >= 'A' && second <= 'L' ? Fallback::Nothing : Fallback::TypeHash;
  case CommandFamily::General:
    if (first == 'M') return Fallback::Nothing;
    // Refuses first characters outside D to Z, digits and punctuation included, and N, Q, V and W
    // within it. A first character of '1' thus ends in the hash.
    if (first < 'D' || first > 'Z' || first == 'N' || first == 'Q' || first == 'V' || first == 'W')
      return Fallback::TypeHash;
    return Fallback::Nothing;
  case CommandFamily::Template:
  case CommandFamily::Reserved:
    return Fallback::Nothing;
  }
  return Fallback::Nothing;
}
} // namespace

CommandFamily FamilyOf(std::string_view code) {
  switch (Upper(code[0])) {
  case 'A':
    return CommandFamily::Alt;
  case 'B':
    return CommandFamily::Template;
  case 'C':
    return CommandFamily::Ctrl;
  case 'F':
    return CommandFamily::FunctionKey;
  case 'G':
    return CommandFamily::Reserved;
  default:
    return CommandFamily::General;
  }
}

void RunCommand(EditWindow& window, std::string_view code) {
  // The length is tested before FamilyOf, which reads the first character unchecked.
  if (code.size() != 2 || !window.File.CurLine) return;
  const CommandFamily family = FamilyOf(code);
  if (family == CommandFamily::Reserved) return;
  // A key chord ends a running Shift-selection; the block itself stays.
  if (family != CommandFamily::General) Session.MouseAnchor = 0;

  // The general family's refused first letters never reach a command.
  if (family == CommandFamily::General && FallbackOf(family, code) == Fallback::TypeHash) {
    TypeFallbackHash(window);
    return;
  }
  if (const CommandEntry* entry = FindCommand(code)) {
    // The case of the first character becomes the handler's plain argument: "AU" passes true and
    // "aT" passes false.
    if (CommandHandler handler = HandlerOf(*entry))
      handler(window, code[0] == Upper(code[0]));
    else if (!DoesNothing(*entry))
      TheDialogs().Box(BoxKind::Information, BoxButtons::Ok, kNotAvailableText);
    // An entry in the table ends the search even when it has no handler; the fallback below is for
    // codes without an entry.
    return;
  }
  if (FallbackOf(family, code) == Fallback::TypeHash) TypeFallbackHash(window);
}

void InstallCommandFamilies() {
  SetCommandRunner(RunCommand);
  InstallBlockHooks();
}
