// Building the menus from the command table, and running what is picked.
#include "mainwin/main_menu.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "commands/command_table.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/process_key.h"
#include "mainwin/kept_settings.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/toolbar.h"

namespace {

constexpr std::string_view kMenuOrder[] = {"File", "Edit",    "Screen", "HTML",
                                           "Code", "Options", "Window", "Help"};
// File items that act on an open file, hidden until one is open.
constexpr std::string_view kFileItemsNeedingAFile[] = {
    "Reload File",       "Close file",        "Save",
    "Save As",           "Save As HTML",      "Print Setup",
    "Print active file", "Print edit window", "Print main window"};

std::optional<bool> CheckMarkOf(std::string_view code) {
  if (code == "AH") return Toolbar.ToolbarOn;
  if (code == "AF") return Toolbar.Floating;
  if (code == "aH") return Toolbar.AssistOn;
  if (code == "aR") return Session.RedDots;
  if (code == "aJ") return Session.GoldDots;
  if (code == "AK") return Session.BlockRect;
  if (code == "aY") return Session.RecoveryOn;
  if (code == "aZ") return Session.BlockReplace;
  if (code == "AV") return MainWindow.VerticalTile;
  if (code == "aK") return MainWindow.BackupFiles;
  if (code == "cS") return MainWindow.PromptBeforeAutosave;
  if (code == "cN") return Toolbar.Hints;
  if (code == "cJ") return MainWindow.SaveOptionsOnClose;
  return std::nullopt;
}

MenuItem& Submenu(std::vector<MenuItem>& items, std::string_view caption) {
  for (MenuItem& item : items)
    if (item.Code.empty() && item.Caption == caption) return item;
  MenuItem item;
  item.Caption = caption;
  items.push_back(item);
  return items.back();
}

void AddEntry(std::vector<MenuItem>& menus, const CommandEntry& entry) {
  std::vector<MenuItem>* items = &menus;
  std::string_view path = entry.Menu;
  for (size_t at = path.find(" > "); at != std::string_view::npos; at = path.find(" > ")) {
    items = &Submenu(*items, path.substr(0, at)).Items;
    path.remove_prefix(at + 3);
  }
  MenuItem item;
  item.Caption = path;
  item.Code = entry.Code;
  item.Shortcut = entry.Key;
  if (const std::optional<bool> mark = CheckMarkOf(entry.Code)) {
    item.Checkable = true;
    item.Checked = *mark;
  }
  items->push_back(item);
}

void AddFileEntries(MenuItem& file) {
  const auto at = std::find_if(file.Items.begin(), file.Items.end(),
                               [](const MenuItem& item) { return item.Code == "AQ"; });
  std::vector<MenuItem> entries;
  for (const FileMenuEntry& previous : MainWindow.PreviousFiles) {
    MenuItem item;
    item.Caption = previous.Caption;
    item.Path = previous.Path;
    item.Enabled = previous.Enabled;
    entries.push_back(item);
  }
  if (!MainWindow.SessionFiles.empty()) {
    MenuItem session;
    session.Caption = "&Files this session ...";
    for (size_t i = 0; i < MainWindow.SessionFiles.size(); ++i) {
      MenuItem item;
      item.Caption = "&" + std::to_string(i + 1) + " : " + MainWindow.SessionFiles[i];
      item.Path = MainWindow.SessionFiles[i];
      session.Items.push_back(item);
    }
    entries.push_back(session);
  }
  file.Items.insert(at, entries.begin(), entries.end());
}

} // namespace

std::vector<MenuItem> MainMenu() {
  std::vector<MenuItem> menus;
  for (std::string_view name : kMenuOrder)
    Submenu(menus, name);
  for (const CommandEntry& entry : kCommandTable)
    if (!entry.Menu.empty()) AddEntry(menus, entry);
  AddFileEntries(menus.front());
  const bool editing = MainWindow.MenuStage == HiddenMenuStage::Active;
  for (MenuItem& menu : menus) {
    if (menu.Caption == "File") {
      for (MenuItem& item : menu.Items)
        if (std::find(std::begin(kFileItemsNeedingAFile), std::end(kFileItemsNeedingAFile),
                      item.Caption) != std::end(kFileItemsNeedingAFile))
          item.Visible = editing;
    } else if (menu.Caption != "Help") {
      menu.Visible = editing;
    }
  }
  std::erase_if(menus, [](const MenuItem& menu) { return menu.Items.empty(); });
  return menus;
}

void RunMenuCode(const std::string& code) {
  if (EditWindow* window = Session.ActiveEdit) {
    ProcessKey(*window, code);
    return;
  }
  RunKeepingSettings(nullptr, code);
}

bool PickFileEntry(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    MainWindow.FileNameBuffer = path;
    return OpenEditWindow(true);
  }
  for (FileMenuEntry& entry : MainWindow.PreviousFiles)
    if (entry.Path == path) entry.Enabled = false;
  ShowWarning(17, " : " + path);
  return false;
}
