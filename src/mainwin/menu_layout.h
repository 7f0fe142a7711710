// The main window's menus in the order they show: captions with their accelerator letters, the
// codes the entries issue, submenus and separators.
#pragma once

#include <span>
#include <string_view>

enum class MenuEntryKind {
  Command,     // issues Code
  Submenu,     // holds the entries one level deeper that follow it
  Separator,   // a line between groups
  RecentFiles, // where the previous files and "&Files this session ..." go
  PairFirst,   // of two entries with one code that stand for the two states of one switch: the
  PairSecond,  // first is checked while the switch is on, the second while it is off
  HelpPage,    // opens the help page of HelpContext
  Rebuilt,     // a command whose caption the session rebuilds (tab width, save time, date ...)
};

struct MenuLayoutEntry {
  int Depth; // 0 a menu of the bar, 1 its entries, 2 the entries of their submenus ...
  std::string_view Caption;
  std::string_view Code = {};
  MenuEntryKind Kind = MenuEntryKind::Command;
  int HelpContext = 0;
};

// Every menu and entry, depth first, in the order they show.
std::span<const MenuLayoutEntry> MenuLayout();
