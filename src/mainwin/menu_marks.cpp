// The menu entries' enabled states and check marks that follow the active window and the block.
#include "mainwin/menu_marks.h"

#include <optional>
#include <string_view>

#include "commands/edit_menu_state.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/main_menu.h"
#include "mainwin/main_window_state.h"
#include "mainwin/toolbar.h"

namespace {

// Lays the current state over menu items that were built beforehand, changing them in place.
// ApplyMenuMarks walks the tree, asks MenuEntryEnabled about each code and takes check marks from
// MarkOf. MarkOf gives no value for a code it does not know, nor for the window's own codes while
// no edit window is active; such an item keeps the mark it came with.
std::optional<bool> MarkOf(std::string_view code) {
  const WindowArrangement arrangement = MainWindow.Arrangement;
  if (code == "cA") return arrangement == WindowArrangement::Cascaded;
  if (code == "cI") return arrangement == WindowArrangement::Tiled;
  if (code == "cM") return arrangement == WindowArrangement::Zoomed;
  if (code == "HK") return MainWindow.HtmlScheme == 1;
  if (code == "HL") return MainWindow.HtmlScheme == 2;
  if (code == "hL") return MainWindow.HtmlScheme == 3;
  if (code == "JA") return Toolbar.AutoSelect;
  if (code == "TZ") return Toolbar.FlatButtons;
  if (code == "PH") return Toolbar.HtmlModeChecked;
  if (code == "PC") return Toolbar.CodeModeChecked;
  if (code == "cH") return MenuEntryChecked(code);
  if (const EditWindow* window = Session.ActiveEdit) {
    if (code == "CH") return window->Screen.CrossHairWanted;
    if (code == "cT") return window->Screen.TabLineShown;
    if (code == "AT") return window->File.TrimLevel != 0;
    if (code == "aT") return window->File.ChartBox != nullptr;
  }
  return std::nullopt;
}

} // namespace

void ApplyMenuMarks(std::vector<MenuItem>& items) {
  for (MenuItem& item : items) {
    // Comes before the test for an empty code, since a submenu without a code would otherwise have
    // its items skipped.
    ApplyMenuMarks(item.Items);
    if (item.Code.empty()) continue;
    // Can only disable: the checked entry of a pair, already disabled when it was built, stays so.
    item.Enabled = item.Enabled && MenuEntryEnabled(item.Code);
    if (const std::optional<bool> mark = MarkOf(item.Code)) {
      item.Checkable = true;
      item.Checked = *mark;
    }
  }
}
