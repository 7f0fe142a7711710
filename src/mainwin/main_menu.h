// The main window's menus as data, built from the command table and the session's state.
#pragma once

#include <string>
#include <vector>

struct MenuItem {
  std::string Caption;
  std::string Code;     // the command the item issues; empty for a submenu or a file entry
  std::string Shortcut; // shown beside the caption ("Shift+Alt+H")
  std::string Path;     // a previous or session file entry: the file it opens
  bool Checked = false;
  bool Checkable = false;
  bool Enabled = true;
  bool Visible = true;
  std::vector<MenuItem> Items;
};

// The menu bar: File, Edit, Screen, HTML, Code, Options, Window and Help. Until a file is open
// only File (without the items that need a file) and Help show.
std::vector<MenuItem> MainMenu();
// A menu pick: the code goes to the active edit window, or, with none, to the options it can
// change without one.
void RunMenuCode(const std::string& code);
// A previous or session file picked from the File menu: opened when it exists, else its entry
// is disabled and message 17 shown. True when a window opened.
bool PickFileEntry(const std::string& path);
