// Replaying key text through the dispatcher.
#include "app/batch_keys.h"

#include "core/session_options.h"
#include "editor/process_key.h"

// Cuts the text into codes and looks up the active window afresh for each, stopping early on a
// quit.
bool ReplayKeys(std::string_view text, const BatchFrontEnd& frontEnd) {
  size_t i = 0;
  while (i < text.size() && !frontEnd.Quitting()) {
    if (text[i] == '\r' || text[i] == '\n') {
      ++i;
      continue;
    }
    size_t length = 1;
    size_t start = i;
    // Without two characters after it, as in "##a", each "#" is typed.
    if (text.substr(i, 2) == "##" && i + 4 <= text.size()) {
      start = i + 2;
      length = 2;
    }
    if (!Session.ActiveEdit) return false;
    ProcessKey(*Session.ActiveEdit, text.substr(start, length));
    i = start + length;
  }
  return true;
}
