// The developer names of the toolbar's code panel: the sorted list, the shown and the chosen name.
#pragma once

#include <string_view>

// The list box shows one row: Shown is its item (-1 none); Highlighted says whether the user has
// picked that row. The selected developer is Session.DeveloperSelected.
struct DeveloperListBox {
  int Shown = -1;
  bool Highlighted = false;
};

extern DeveloperListBox DeveloperBox;

// Index of the name in Session.DeveloperList ignoring case, -1 when absent.
int FindDeveloper(std::string_view name);
// Adds the name in its sorted place (ignoring case) unless present; returns its index.
int AddDeveloperName(std::string_view name);
// The list box row picked by the user: shown, highlighted and selected.
void PickDeveloper(int index);
// "iA": asks for a name to add; it becomes the shown and selected developer.
void AddDeveloper();
// "iE": asks for a new text of the shown name.
void EditDeveloper();
// "iD": removes the shown name.
void DeleteDeveloper();
