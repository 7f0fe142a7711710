// Building the menus from their layout and the session's state, and running what is picked.
#include "mainwin/main_menu.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "commands/command_table.h"
#include "commands/edit_menu_state.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/macro_recorder.h"
#include "editor/process_key.h"
#include "mainwin/help_pages.h"
#include "mainwin/kept_settings.h"
#include "mainwin/main_window_state.h"
#include "mainwin/menu_layout.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/setting_commands.h"
#include "mainwin/toolbar.h"

namespace {

// File entries that act on an open file, hidden until one is open.
constexpr std::string_view kFileCodesNeedingAFile[] = {"FE", "fE", "FB", "fB", "HB",
                                                       "EC", "CP", "AP", "aE", "aW"};

// An empty result means that the code has no check mark here, which differs from false: EntryFor
// makes an entry checkable only when a value comes back, so false still gives a checkable but
// unchecked entry.
std::optional<bool> CheckMarkOf(std::string_view code) {
  if (code == "AH") return Toolbar.ToolbarOn;
  if (code == "AF") return Toolbar.Floating;
  if (code == "aH") return Toolbar.AssistOn;
  if (code == "aR") return Session.RedDots;
  if (code == "aJ") return Session.GoldDots;
  if (code == "aY") return Session.RecoveryOn;
  if (code == "aZ") return Session.BlockReplace;
  if (code == "AV") return MainWindow.VerticalTile;
  if (code == "aK") return MainWindow.BackupFiles;
  if (code == "cS") return MainWindow.PromptBeforeAutosave;
  if (code == "cN") return Toolbar.Hints;
  if (code == "cJ") return MainWindow.SaveOptionsOnClose;
  if (code == "FI") return MainWindow.MarkersChecked;
  return std::nullopt;
}

// The switch that a pair of entries shows: the first entry is checked while it is on.
bool PairSwitchOn(std::string_view code) {
  if (code == "AK") return RectStyleEntryChecked();
  if (code == "AS") return FunctionLineChecked();
  // With no edit window active, insert mode counts as on, so the first "IN" entry is the checked
  // one.
  if (code == "IN") return Session.ActiveEdit == nullptr || Session.ActiveEdit->InsertMode;
  return false;
}

// A rebuilt caption carries its key after blanks; the menu shows the key in its own column.
std::string RebuiltCaption(std::string_view code) {
  // Stays empty for a code without a rebuilt caption; EntryFor then keeps the caption of the
  // layout.
  std::string caption;
  if (code == "aB") caption = Options.TabSpacingCaption;
  if (code == "aI") caption = Options.AutoIndentCaption;
  if (code == "CS") caption = Options.SaveTimeCaption;
  if (code == "CD") caption = Options.SetDateCaption;
  // The key has to go before the blanks: for a caption that ends in blanks and its key, erasing
  // the key exposes the blanks, and the loop below then removes them. An empty key matches as well
  // but erases nothing.
  if (const CommandEntry* entry = FindCommand(code); entry && caption.ends_with(entry->Key))
    caption.erase(caption.size() - entry->Key.size());
  while (!caption.empty() && caption.back() == ' ')
    caption.pop_back();
  return caption;
}

MenuItem EntryFor(const MenuLayoutEntry& layout) {
  MenuItem item;
  item.Caption = layout.Caption;
  item.Code = layout.Code;
  item.HelpContext = layout.HelpContext;
  if (const CommandEntry* entry = layout.Code.empty() ? nullptr : FindCommand(layout.Code))
    item.Shortcut = entry->Key;
  switch (layout.Kind) {
  case MenuEntryKind::Separator:
    item.Separator = true;
    break;
  case MenuEntryKind::Rebuilt:
    if (std::string caption = RebuiltCaption(layout.Code); !caption.empty()) item.Caption = caption;
    break;
  case MenuEntryKind::PairFirst:
  case MenuEntryKind::PairSecond: {
    // The entry of the state in force is checked and disabled; the other one switches.
    const bool first = layout.Kind == MenuEntryKind::PairFirst;
    item.PairSide = first ? 1 : 2;
    item.Checkable = true;
    // Comparing with first turns one switch into two opposite marks. While RectStyleEntryChecked()
    // is true, the first "AK" entry gets true == true and is checked and disabled; the second gets
    // true == false and stays unchecked and enabled.
    item.Checked = PairSwitchOn(layout.Code) == first;
    item.Enabled = !item.Checked;
    break;
  }
  default:
    if (const std::optional<bool> mark = CheckMarkOf(layout.Code)) {
      item.Checkable = true;
      item.Checked = *mark;
    }
  }
  return item;
}

std::vector<MenuItem> FileEntries() {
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
    // This entry gets neither a path nor a code, so picking it does nothing in PickMenuItem; only
    // the items below it open files.
    session.Caption = "&Files this session ...";
    for (size_t i = 0; i < MainWindow.SessionFiles.size(); ++i) {
      MenuItem item;
      // Numbering starts at 1 while the list starts at 0: SessionFiles[0] shows as "&1 : " and its
      // path.
      item.Caption = "&" + std::to_string(i + 1) + " : " + MainWindow.SessionFiles[i];
      item.Path = MainWindow.SessionFiles[i];
      session.Items.push_back(item);
    }
    entries.push_back(session);
  }
  return entries;
}

// Builds the entries of one level from the layout, starting at index at; returns past them.
size_t Build(std::span<const MenuLayoutEntry> layout, size_t at, int depth,
             std::vector<MenuItem>& items) {
  // An entry of another depth ends the level. For depths 0, 1, 1, 0 with a submenu first, the
  // nested call takes indexes 1 and 2 and returns 3, where the outer loop goes on. Deeper entries
  // must therefore follow a Submenu entry; after another kind they would end this level early and
  // leave out the rest of it.
  while (at < layout.size() && layout[at].Depth == depth) {
    const MenuLayoutEntry& entry = layout[at++];
    if (entry.Kind == MenuEntryKind::RecentFiles) {
      const std::vector<MenuItem> files = FileEntries();
      // The file entries join the current level directly, without a submenu of their own around
      // them.
      items.insert(items.end(), files.begin(), files.end());
      continue;
    }
    MenuItem item = EntryFor(entry);
    if (entry.Kind == MenuEntryKind::Submenu) at = Build(layout, at, depth + 1, item.Items);
    items.push_back(std::move(item));
  }
  return at;
}

bool NeedsAFile(const MenuItem& item) {
  return std::find(std::begin(kFileCodesNeedingAFile), std::end(kFileCodesNeedingAFile),
                   item.Code) != std::end(kFileCodesNeedingAFile);
}

} // namespace

std::string PlainCaption(const std::string& caption) {
  std::string plain;
  for (size_t i = 0; i < caption.size(); ++i) {
    // The character after the mark is copied without being tested itself, which is how "&&" leaves
    // one "&". An "&" at the very end has nothing to mark and is kept.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

std::vector<MenuItem> MainMenu() {
  std::vector<MenuItem> menus;
  // Visibility is settled only after the whole tree is built, so the loop below can work on the
  // finished top-level menus.
  Build(MenuLayout(), 0, 0, menus);
  const bool editing = MainWindow.MenuStage == HiddenMenuStage::Active;
  for (MenuItem& menu : menus) {
    // Tested by code and ahead of the captions, so this entry follows the recording alone and not
    // whether a file is open.
    if (menu.Code == "AM") {
      menu.Visible = MacroRecording();
    } else if (menu.Caption == "&File") {
      // Only the items on the list of file codes are touched; the others keep the default and stay
      // visible. "FE" must pass a second test, because it can be hidden while a file is open.
      for (MenuItem& item : menu.Items)
        if (NeedsAFile(item))
          item.Visible = editing && !(item.Code == "FE" && MainWindow.ReloadHidden);
    } else if (menu.Caption != "&Help") {
      menu.Visible = editing;
    }
  }
  return menus;
}

void RunMenuCode(const std::string& code) {
  if (EditWindow* window = Session.ActiveEdit) {
    ProcessKey(*window, code);
    return;
  }
  RunKeepingSettings(nullptr, code);
}

void PickMenuItem(const MenuItem& item) {
  // The first filled field decides: a path wins over a help page, and a help page over a code. An
  // item with none of them, such as a separator, does nothing. Enabled and Visible are not
  // consulted here; that is left to the caller.
  if (!item.Path.empty())
    PickFileEntry(item.Path);
  else if (item.HelpContext != 0)
    FormHelp(item.HelpContext);
  else if (!item.Code.empty())
    RunMenuCode(item.Code);
}

bool PickFileEntry(const std::string& path) {
  // With an error code passed in, a path that cannot be examined gives false instead of an
  // exception, and so is handled like a missing file. A folder also gives false.
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    // Must be set before the call, since OpenEditWindow takes the file from this buffer and not
    // from an argument.
    MainWindow.FileNameBuffer = path;
    return OpenEditWindow(true);
  }
  // This changes the stored entry, not the menu item that was picked; the entry shows as disabled
  // once MainMenu builds the menus again. A path known only from the session's files has no such
  // flag and stays enabled.
  for (FileMenuEntry& entry : MainWindow.PreviousFiles)
    if (entry.Path == path) entry.Enabled = false;
  ShowWarning(17, " : " + path);
  return false;
}
