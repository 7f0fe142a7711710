// The dispatcher of command codes: macro recording, the last code, the families, the repaint.
#include "editor/process_key.h"

#include <cctype>

#include "core/session_options.h"
#include "editor/caret.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/macro_recorder.h"
#include "editor/repaint.h"
#include "editor/scroll.h"
#include "editor/window_list.h"

namespace {
// Routes a command code by its length: one character is typed, two go to the installed runner, and
// other lengths run nothing. The command leaves its repaint request in Session.RepaintFlags, and
// ProcessKey has it carried out at the end.
CommandRunner runCommand = nullptr;

char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
} // namespace

void SetCommandRunner(CommandRunner runner) {
  runCommand = runner;
}

BeforeTypingFn BeforeTypingHook = nullptr;

void TypeKey(EditWindow& window, char ch) {
  if (RefusedInReferenceFile(window)) return;
  if (BeforeTypingHook) BeforeTypingHook(window);
  TypeChar(window, ch);
}

void TypeFallbackHash(EditWindow& window) {
  // Skip keeps the # out of the macro, where ProcessKey has already recorded the code itself.
  if (!RefusedInReferenceFile(window)) TypeChar(window, '#', MacroStep::Skip);
}

void ProcessKey(EditWindow& window, std::string_view code) {
  if (!OpenWindows().empty()) HideCaret(window);
  window.Screen.TreeLineBox.Shown = false;
  // tD and tU leave the pan running; other codes end it first.
  if (Session.SpinRow != 0 && code != "tD" && code != "tU") {
    EndPan(window);
    Session.LastCode = std::string(code.substr(0, 2));
    for (char& c : Session.LastCode)
      c = Upper(c);
    // Up or down only ends the pan; the next one moves the cursor.
    if (Session.LastCode == "DA" || Session.LastCode == "UA") return;
  }
  // Drops a leftover request, so the repaint below answers this code alone.
  Session.RepaintFlags = 0;
  if (code.size() == 1) {
    TypeKey(window, code[0]);
  } else if (code.size() == 2) {
    if (MacroRecording()) RecordMacroCode(code);
    Session.LastCode = std::string(code);
    Session.CodeUpper = Session.LastCode;
    for (char& c : Session.CodeUpper)
      c = Upper(c);
    // True when the first character is unchanged by upper-casing: "DA" gives true, "dA" false.
    Session.PlainKey = Session.CodeUpper[0] == code[0];
    if (runCommand) runCommand(window, code);
    // Codes starting with B or b return with their repaint flags still set.
    if (Session.CodeUpper[0] == 'B') return;
  }
  if (Session.ActiveEdit) ApplyRepaint();
}
