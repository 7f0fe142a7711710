// Adding, editing and removing developer names.
#include "mainwin/developer_list.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "core/session_options.h"
#include "platform/dialogs.h"

// Adds, renames and removes names in Session.DeveloperList, inserting each in its place without
// regard to case. DeveloperBox.Shown and Session.DeveloperSelected are indexes into that list, so
// an insertion or removal must shift both to keep them on their names.
DeveloperListBox DeveloperBox;

namespace {
// Gives -1, 0 or 1. When one name begins the other, the shorter comes first: "Ann" against "anna"
// gives -1.
int CompareIgnoringCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int Count() {
  return static_cast<int>(Session.DeveloperList.size());
}

// An empty answer counts as a cancel, so no empty name reaches the list from a prompt.
std::optional<std::string> Ask(std::string_view caption, std::string_view initial) {
  std::optional<std::string> answer = TheDialogs().Prompt(caption, "", initial);
  if (!answer || answer->empty()) return std::nullopt;
  return answer;
}

void ShowAndSelect(int index) {
  DeveloperBox.Shown = index;
  Session.DeveloperSelected = index;
}

// Removes entry index, keeping the shown and the selected entries on their names.
void RemoveAt(int index) {
  Session.DeveloperList.erase(Session.DeveloperList.begin() + index);
  // Removing entry 2 turns an index of 2 into -1 and one of 3 into 2, while 1 stays.
  for (int* at : {&DeveloperBox.Shown, &Session.DeveloperSelected}) {
    if (*at == index)
      *at = -1;
    else if (*at > index)
      --*at;
  }
  DeveloperBox.Highlighted = false;
}
} // namespace

int FindDeveloper(std::string_view name) {
  for (int i = 0; i < Count(); ++i)
    if (CompareIgnoringCase(Session.DeveloperList[static_cast<size_t>(i)], name) == 0) return i;
  return -1;
}

int AddDeveloperName(std::string_view name) {
  if (const int found = FindDeveloper(name); found >= 0) return found;
  auto& list = Session.DeveloperList;
  const auto at = std::find_if(list.begin(), list.end(), [&](const std::string& listed) {
    return CompareIgnoringCase(listed, name) > 0;
  });
  const int index = static_cast<int>(at - list.begin());
  list.insert(at, std::string(name));
  // An index equal to the insertion place moves too, since its name was pushed down by one. An
  // index of -1 is below any place and stays -1.
  for (int* shifted : {&DeveloperBox.Shown, &Session.DeveloperSelected})
    if (*shifted >= index) ++*shifted;
  return index;
}

void PickDeveloper(int index) {
  if (index < 0 || index >= Count()) return;
  ShowAndSelect(index);
  DeveloperBox.Highlighted = true;
}

void AddDeveloper() {
  std::string initial;
  // The prompt starts empty unless there are at least two names; then it offers the highlighted
  // name, or the first one when none is highlighted.
  if (Count() > 1) {
    const int shown = DeveloperBox.Shown;
    initial = DeveloperBox.Highlighted && shown >= 0 && shown < Count()
                  ? Session.DeveloperList[static_cast<size_t>(shown)]
                  : Session.DeveloperList.front();
  }
  if (const std::optional<std::string> name = Ask("Developer's name", initial))
    ShowAndSelect(AddDeveloperName(*name));
}

void EditDeveloper() {
  const int shown = DeveloperBox.Shown;
  if (shown < 0 || shown >= Count()) return;
  const std::optional<std::string> name =
      Ask("Modify developer's name", Session.DeveloperList[static_cast<size_t>(shown)]);
  if (!name) return;
  // The old entry goes first, or a change of case alone, "smith" to "Smith", would find the old
  // spelling and keep it. A new text that matches another entry ends up on that entry.
  RemoveAt(shown);
  ShowAndSelect(AddDeveloperName(*name));
}

void DeleteDeveloper() {
  const int shown = DeveloperBox.Shown;
  if (shown < 0 || shown >= Count()) return;
  RemoveAt(shown);
}
