// File tab labels and the window behind each tab.
#include "mainwin/file_tabs.h"

#include <algorithm>

#include "editor/edit_window.h"
#include "editor/window_list.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/toolbar.h"

namespace {

// Builds and renumbers tab labels and links tabs to edit windows through the handles in
// MainWindow.OpenFileList. A tab's index is its place in that list and its visible number is one
// higher. Whether a label is long is read from its text: a colon means it carries the name.
std::string LongLabel(int number, const std::string& name) {
  return std::to_string(number) + ":" + name;
}

bool IsLong(const std::string& label) {
  return label.find(':') != std::string::npos;
}

bool ValidIndex(int index) {
  return index >= 0 && index < static_cast<int>(MainWindow.OpenFileList.size());
}

} // namespace

std::string NewTabText(int number, const std::string& name) {
  return std::to_string(number) + ": " + name;
}

std::vector<std::string> TabLabels() {
  std::vector<std::string> labels;
  for (const OpenFileEntry& entry : MainWindow.OpenFileList)
    labels.push_back(entry.TabText);
  return labels;
}

int ActiveTabIndex() {
  const auto& entries = MainWindow.OpenFileList;
  // Tabs are matched by window handle, since two entries could share a file name.
  for (size_t i = 0; i < entries.size(); ++i)
    if (Session.ActiveEdit && entries[i].Window == Session.ActiveEdit->Handle)
      return static_cast<int>(i);
  return -1;
}

void ToggleTabLabel(int index) {
  if (!ValidIndex(index) || MainWindow.Arrangement != WindowArrangement::Zoomed) return;
  OpenFileEntry& entry = MainWindow.OpenFileList[index];
  // For index 2 and "a.htm", the label changes between "3" and "3:a.htm".
  entry.TabText =
      IsLong(entry.TabText) ? std::to_string(index + 1) : LongLabel(index + 1, entry.Name);
}

void RenumberTabsFrom(int index) {
  auto& entries = MainWindow.OpenFileList;
  // A negative index starts at the first tab; one past the end changes nothing.
  for (size_t i = std::max(index, 0); i < entries.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    entries[i].TabText =
        IsLong(entries[i].TabText) ? LongLabel(number, entries[i].Name) : std::to_string(number);
  }
}

void SelectTab(int index) {
  if (!ValidIndex(index)) return;
  EditWindow* window = FindWindow(MainWindow.OpenFileList[index].Window);
  // A handle with no window behind it leaves the active window as it was.
  if (!window) return;
  ActivateEditWindow(*window);
  FollowCentreMode(*window);
}
