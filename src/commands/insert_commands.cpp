// The insert commands: each text goes in through the cursor insertion and becomes the block.
#include "commands/insert_commands.h"

#include "commands/block_state.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/line_edit_delete.h"
#include "editor/repaint_flags.h"
#include "platform/clipboard.h"

namespace {
// The insertion expands an empty text to the file name and a leading "=", "#" or "!"; a text
// that must go in as it is carries a "!" first.
void Insert(EditWindow& window, const std::string& text) {
  InsertTextAtCursor(window, text);
  ShowBlock();
  Session.RepaintFlags = kRepaintAll;
}

void InsertLiteral(EditWindow& window, const std::string& text) {
  if (!text.empty()) Insert(window, "!" + text);
}
} // namespace

void InsertDateCommand(EditWindow& window, bool) {
  InsertLiteral(window, Session.SessionDate);
}

void InsertFileNameCommand(EditWindow& window, bool) {
  Insert(window, {});
}

void InsertDeveloperCommand(EditWindow& window, bool) {
  InsertSelectedDeveloper(window);
}

bool InsertSelectedDeveloper(EditWindow& window) {
  const int selected = Session.DeveloperSelected;
  if (selected < 0 || selected >= static_cast<int>(Session.DeveloperList.size())) return false;
  InsertLiteral(window, Session.DeveloperList[static_cast<size_t>(selected)]);
  return true;
}

void InsertSpecialChar(EditWindow& window, const SpecialCharChoice& choice) {
  if (choice.ToClipboard)
    TheClipboard().SetText(choice.Text);
  else
    InsertLiteral(window, choice.Text);
}
