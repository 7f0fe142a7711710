// The coding-template player: walks a body, typing its text and running its embedded codes.
#include "mainwin/template_player.h"

#include <array>
#include <cctype>
#include <string>

#include "commands/command_families.h"
#include "commands/command_table.h"
#include "commands/mode_commands.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/place_cursor.h"
#include "editor/repaint.h"
#include "mainwin/main_window_state.h"
#include "mainwin/template_names.h"
#include "platform/dialogs.h"
#include "structure/language_list.h"

namespace {

// One more than the templates, because slot 0 is the separator text.
constexpr int kSlotCount = kTemplateSlots + 1;
constexpr int kAbandonedMessage = 2;

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Gives null when the window has no open-file entry, and PlayTemplate then does nothing.
LanguageDef* LanguageOf(const EditWindow& window) {
  const OpenFileEntry* entry = EntryOf(window.Handle);
  return entry ? LanguageAt(entry->LanguageIndex) : nullptr;
}

// Template slots count from 1 and the array from 0. The slot must already be range-checked.
std::string BodyOf(const LanguageDef& def, int slot) {
  return slot == 0 ? def.Separator : def.Templates[static_cast<size_t>(slot - 1)].Body;
}

// The playback state is cleared before the redraw, so Refresh and PlaceCursor already run in the
// normal state.
void EndPlayback(EditWindow& window) {
  Session.TemplatePlayback = false;
  Session.MouseAnchor = 0;
  Session.RepaintFlags = 0;
  Refresh(window, true);
  PlaceCursor(window);
}

// Makes the code the last code, as the dispatcher would, without recording it.
void RememberCode(std::string_view code) {
  Session.LastCode = std::string(code);
  Session.CodeUpper = Session.LastCode;
  for (char& c : Session.CodeUpper)
    c = Upper(c);
  // True when upper-casing left the first letter alone: "BA" is plain, "bA" is not.
  Session.PlainKey = Session.CodeUpper[0] == code[0];
}

// A template reached a second time in one playback would repeat without end.
void ReportLoop(int slot) {
  TheDialogs().Box(BoxKind::Warning, BoxButtons::Ok,
                   "Coding template " + std::to_string(slot) +
                       " plays itself again: remainder of coding template abandoned");
}

void PlayCommand(EditWindow& window, bool plain) {
  if (Session.LastCode.size() == 2)
    PlayTemplate(window, TemplateSlotOf(Session.LastCode[1], plain));
}

} // namespace

// "BC" gives 2 and "bC" gives 11. Other characters can give a negative or too large slot, so users
// of the result check its range.
int TemplateSlotOf(char letter, bool plain) {
  return Upper(letter) - 'A' + (plain ? 0 : 9);
}

void PlayTemplate(EditWindow& window, int slot) {
  const LanguageDef* def = LanguageOf(window);
  if (!def || slot < 0 || slot >= kSlotCount) return;
  Session.TemplatePlayback = true;
  // Cleared so that a message from before playback does not end the template at the first pass of
  // the loop.
  Session.LastMessageIndex = 0;
  Session.MouseAnchor = 0;
  if (!window.InsertMode) InsertModeCommand(window, true);

  // The separator's first character, doubled, introduces a code; without a separator "#" does.
  const char control = def->Separator.empty() ? '#' : def->Separator[0];
  std::array<bool, kSlotCount> played{};
  played[static_cast<size_t>(slot)] = true;
  std::string body = BodyOf(*def, slot);
  size_t at = 0;
  while (at < body.size()) {
    // A positive index means that a message came up during the previous step. The rest of the body
    // is dropped, and the index is made negative so that it no longer reads as a fresh message.
    if (Session.LastMessageIndex > 0) {
      ShowWarning(kAbandonedMessage);
      Session.LastMessageIndex = -kAbandonedMessage;
      break;
    }
    // A code takes four characters, so at + 3 must still be inside the body. In "x##MA" the x is
    // typed, then "MA" runs from position 1; a "##" with fewer than two characters after it is
    // typed as text.
    if (body[at] != control || at + 3 >= body.size() || body[at + 1] != control) {
      // Line breaks in the body only lay it out and are not typed.
      if (body[at] != '\r' && body[at] != '\n') TypeChar(window, body[at], MacroStep::Skip);
      ++at;
      continue;
    }
    const std::string code = body.substr(at + 2, 2);
    at += 4;
    RememberCode(code);
    const char family = Session.CodeUpper[0];
    if (family == 'G') continue;
    if (family == 'M') {
      if (!RunTemplateNameCode(window, code)) break;
      continue;
    }
    if (family == 'B') {
      // Playing another template replaces the current body and starts at its beginning. There is
      // no return, so text after this code in the old body is never played.
      slot = TemplateSlotOf(code[1], Session.PlainKey);
      if (slot < 0 || slot >= kSlotCount) break;
      // Slots stay marked for the whole playback, so a chain such as 1, 2, 1 stops at the second
      // 1.
      if (played[static_cast<size_t>(slot)]) {
        ReportLoop(slot);
        break;
      }
      played[static_cast<size_t>(slot)] = true;
      body = BodyOf(*def, slot);
      at = 0;
      continue;
    }
    RunCommand(window, code);
    // A command that closed or left the window ends the template there.
    if (Session.ActiveEdit != &window) {
      // EndPlayback is skipped because it would redraw and place the cursor in a window that may
      // no longer exist. Only the window's address is compared above, for the same reason.
      Session.TemplatePlayback = false;
      return;
    }
    BuildRows(window);
  }
  EndPlayback(window);
}

void InstallTemplateCommands() {
  // Both cases of the first letter share one handler, which tells them apart by its plain argument
  // and takes the slot from the last code.
  for (char letter = 'A'; letter <= 'J'; ++letter) {
    BindCommand(std::string{'B', letter}, PlayCommand);
    BindCommand(std::string{'b', letter}, PlayCommand);
  }
}
