// Opening and repeating the find/replace dialog.
#include "mainwin/find_commands.h"

#include <cctype>

#include "commands/command_table.h"
#include "core/line_rec.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/find_dialog.h"
#include "mainwin/find_pass.h"

namespace {

// Picks a search word from the cursor line and drives the one shared find dialog, which keeps its
// text and mode between calls. Opening resets the search options, fills the box and shows the
// dialog; repeating searches straight away unless replace mode is on. The character tests here
// decide where a word starts and ends.
bool Skipped(unsigned char c) {
  return c == ' ' || c == 179 || c == 192 || c == 195 || c == 196 || c == 218;
}

bool IsAlnum(unsigned char c) {
  return std::isalnum(c) != 0;
}

bool StartsName(unsigned char c) {
  return c == '#' || c == '<' || IsAlnum(c) ||
         c == static_cast<unsigned char>(Session.NameStartChar) ||
         c == static_cast<unsigned char>(Session.NameExtraChar);
}

bool ContinuesName(unsigned char c) {
  return c == '.' || c == '_' || IsAlnum(c) ||
         c == static_cast<unsigned char>(Session.NamePartChar) ||
         c == static_cast<unsigned char>(Session.NameStartChar) ||
         c == static_cast<unsigned char>(Session.NameExtraChar);
}

} // namespace

// Skips filler to the right of the cursor, then takes a name, a doubled character or a single one.
// From column 1 of "  foo.bar(x)" it returns "foo.bar", because a dot may continue a name.
std::string WordAtCursor(const EditWindow& window) {
  const LineRec* line = window.File.CurLine;
  if (!line) return {};
  const std::string_view text = TextOf(line);
  // CursorCol counts from 1 and the text from 0; a cursor beyond the text gives an empty result.
  size_t at = static_cast<size_t>(window.File.CursorCol - 1);
  while (at < text.size() && Skipped(static_cast<unsigned char>(text[at])))
    ++at;
  if (at >= text.size()) return {};
  const unsigned char first = static_cast<unsigned char>(text[at]);
  if (first == ';') return ";";
  if (StartsName(first)) {
    size_t end = at + 1;
    while (end < text.size() && ContinuesName(static_cast<unsigned char>(text[end])))
      ++end;
    return std::string(text.substr(at, end - at));
  }
  const bool doubled = first == static_cast<unsigned char>(Session.DoubledChar) &&
                       at + 1 < text.size() && text[at + 1] == text[at];
  return std::string(text.substr(at, doubled ? 2 : 1));
}

void OpenFindDialog(EditWindow& window, bool replace) {
  FindDialog& d = TheFindDialog();
  // The click handler runs only when the mode really changes.
  if (d.ReplaceMode.Checked != replace) {
    d.ReplaceMode.Checked = replace;
    d.ReplaceMode.OnClick();
  }
  d.Pending = false;
  d.All.Checked = false;
  d.Validate.Checked = true;
  d.Times.Value = 1;
  d.UpdateTimes();
  d.UpdateButtons();
  d.NotFound.Visible = false;
  d.Buttons.Visible = true;
  window.Screen.FoundText.Shown = false;
  RecentreWithoutHit(d);
  const std::string word = WordAtCursor(window);
  // With no word at the cursor the previous find text stays, and FindChanged is set only for
  // different text.
  if (!word.empty() && word != d.FindBox.Text) {
    d.FindBox.Text = word;
    d.FindChanged = true;
  }
  // Selects the whole text, so typing replaces it: a five-letter word runs from column 1 to 6.
  d.FindBox.Selection = {1, 1, 1, static_cast<int>(d.FindBox.Text.size()) + 1};
  // Read before Activate, so the choice below rests on whether the dialog was already open.
  const bool wasShown = d.Window.Visible;
  d.Activate();
  if (wasShown)
    d.Window.Changed();
  else
    d.ShowForEditing();
}

void RepeatFind(EditWindow&) {
  FindDialog& d = TheFindDialog();
  if (d.ReplaceMode.Checked) {
    // Replace mode never searches from here; if the dialog is already visible, nothing happens.
    if (!d.Window.Visible) {
      d.Activate();
      d.ShowForEditing();
    }
    return;
  }
  if (FindNextPressed(d)) ShowInformation(kMessageNotFound, d.FindBox.Text);
}

void InstallFindCommands() {
  BindCommand("CF", [](EditWindow& window, bool) { OpenFindDialog(window, false); });
  BindCommand("CR", [](EditWindow& window, bool) { OpenFindDialog(window, true); });
  BindCommand("CN", [](EditWindow& window, bool) { RepeatFind(window); });
}
