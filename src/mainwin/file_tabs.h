// The file tabs at the bottom of the main window: one per edit window, short or long labels.
#pragma once

#include <string>
#include <vector>

class EditWindow;

// A new window's tab: its position, ": " and the file name.
std::string NewTabText(int number, const std::string& name);
// Every tab's label, in tab order.
std::vector<std::string> TabLabels();
// The tab of the active window, -1 when none.
int ActiveTabIndex();
// The left-button mouse-down on a tab (Zoomed only): its label swaps between the number alone
// and the number, ":" and the file name. The selected tab stays.
void ToggleTabLabel(int index);
// After the tab at index went: every later tab takes its new position as its number, keeping its
// form.
void RenumberTabsFrom(int index);
// Picking a tab: the window behind it becomes the active one, and the toolbar's centre panel
// follows its kind.
void SelectTab(int index);
