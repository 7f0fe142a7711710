// The main window's menus as data, built from the command table and the session's state.
#pragma once

#include <string>
#include <vector>

struct MenuItem {
  std::string Caption;  // with its accelerator letter after "&" ("&&" shows one "&")
  std::string Code;     // the command the item issues; empty for a submenu or a file entry
  std::string Shortcut; // shown beside the caption ("Shift+Alt+H")
  std::string Path;     // a previous or session file entry: the file it opens
  int HelpContext = 0;  // an entry that opens this help page
  int PairSide = 0;     // 1 or 2 for the two entries that show the two states of one switch
  bool Separator = false;
  bool Checked = false;
  bool Checkable = false;
  bool Enabled = true;
  bool Visible = true;
  std::vector<MenuItem> Items;
};

// The menu bar: File, Edit, Screen, HTML, Code, Options, Window and Help, and the stop-recording
// entry while a template is being recorded. Until a file is open only File (without the items
// that need a file) and Help show.
std::vector<MenuItem> MainMenu();
// Whether an entry of the bar shows now, its items aside: File and Help always, the
// stop-recording entry while a template is being recorded, every other menu once a file is open.
bool MenuBarEntryShows(const MenuItem& entry);
// The caption without its accelerator marks: "Lan&Guage && templates..." reads
// "LanGuage & templates...".
std::string PlainCaption(const std::string& caption);
// A menu pick: the code goes to the active edit window, or, with none, to the options it can
// change without one.
void RunMenuCode(const std::string& code);
// A menu entry picked: its file, its help page or its code.
void PickMenuItem(const MenuItem& item);
// A previous or session file picked from the File menu: opened when it exists, else its entry
// is disabled and message 17 shown. True when a window opened.
bool PickFileEntry(const std::string& path);
