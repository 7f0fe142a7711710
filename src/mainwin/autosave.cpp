// The change clock, the warning colours and the automatic save.
#include "mainwin/autosave.h"

#include <filesystem>
#include <vector>

#include "core/line_rec.h"
#include "core/palette.h"
#include "core/session_options.h"
#include "core/text_file.h"
#include "editor/edit_window.h"
#include "editor/mouse.h"
#include "editor/repaint.h"
#include "editor/status_bar.h"
#include "editor/window_list.h"
#include "mainwin/first_tick.h"
#include "mainwin/html_colours.h"
#include "mainwin/main_window_state.h"
#include "mainwin/save_context.h"
#include "platform/dialogs.h"

namespace fs = std::filesystem;

namespace {

// Every 180th tick of PELLORAND updates the change clocks.
constexpr int64_t kChangeClockTicks = 180;

int MinutesSince(double since, double now) {
  return since <= 0 || now < since ? 0 : static_cast<int>((now - since) / 60);
}

bool Ask(const std::string& question) {
  MainWindow.AutosaveAsking = true;
  const BoxAnswer answer = TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNo, question);
  MainWindow.AutosaveAsking = false;
  return answer == BoxAnswer::Yes;
}

// Saves the window's file unless the user, or the state of the file on disk, says otherwise.
void Autosave(WindowHandle handle) {
  EditWindow* window = FindWindow(handle);
  if (!window) return;
  FileRec& file = window->File;
  // The folded view is not the file: a save from it is never made behind the user's back.
  if (file.TrimLevel != 0 || file.FileName.empty() || file.FileName.front() != '/') return;
  if (MainWindow.AutosaveAsking) return; // another window's question is on the screen
  const std::string path = file.FileName;
  if (MainWindow.PromptBeforeAutosave &&
      !Ask("AUTOSAVE MESSAGE : Do you wish file " + path + " to be saved now ?"))
    return;
  // The question is modal: the window may have closed, or been saved, while it was open.
  window = FindWindow(handle);
  OpenFileEntry* entry = EntryOf(handle);
  if (!window || !entry || window->File.Modified == 0) return;
  const int64_t onDisk = DiskStampOf(path);
  if (onDisk != 0 && onDisk != entry->DiskStamp &&
      !Ask("The file " + path +
           " has been changed on disk since it was loaded. Do you wish to overwrite it ?"))
    return;
  window = FindWindow(handle);
  entry = EntryOf(handle);
  if (!window || !entry) return;
  if (!WriteFile(window->File, path, false, MainWindow.BackupFiles, false, false,
                 SaveContextOf(*window)))
    return;
  entry->DiskStamp = DiskStampOf(path);
  StatusPanel& panel = window->Screen.Status.Timeout;
  panel.Caption = "Saved";
  panel.Bg = kSilver;
  panel.Fg = kBlack;
}

// A save by any command turns the file unmodified: the file on disk is then the editor's own.
void NoteSaves(EditWindow& window) {
  OpenFileEntry* entry = EntryOf(window.Handle);
  if (!entry) return;
  const bool modified = window.File.Modified != 0;
  if (entry->SeenModified && !modified) entry->DiskStamp = DiskStampOf(window.File.FileName);
  entry->SeenModified = modified;
}

} // namespace

int64_t DiskStampOf(const std::string& path) {
  std::error_code ec;
  const auto time = fs::last_write_time(path, ec);
  if (ec) return 0;
  const auto size = fs::file_size(path, ec);
  const int64_t stamp = time.time_since_epoch().count() ^ static_cast<int64_t>(ec ? 0 : size);
  return stamp == 0 ? 1 : stamp;
}

int WarningThreshold(int saveTimeMinutes) {
  return saveTimeMinutes >= 1 && saveTimeMinutes <= 10 ? saveTimeMinutes / 2 + 1 : 10;
}

void UpdateChangeClocks(double now) {
  MainWindow.Caption = MainWindow.Caption.substr(0, kStartCaption.size()) +
                       std::to_string(MinutesSince(Session.SessionStart, now)) + " mins  on " +
                       Session.SessionDate;
  std::vector<WindowHandle> dirty;
  for (EditWindow* window : OpenWindows()) {
    NoteSaves(*window);
    if (window->File.DirtySince > 0) dirty.push_back(window->Handle);
  }
  for (WindowHandle handle : dirty) {
    EditWindow* window = FindWindow(handle);
    if (!window || window->File.DirtySince <= 0) continue;
    const int minutes = MinutesSince(window->File.DirtySince, now);
    ShowUnsavedMinutes(*window, minutes);
    StatusPanel& panel = window->Screen.Status.Timeout;
    if (panel.Bg != kRed && minutes >= WarningThreshold(Session.SaveTimeMinutes)) {
      panel.Bg = kRed;
      panel.Fg = kYellow;
    }
    if (Session.SaveTimeMinutes > 0 && panel.Bg == kRed && minutes >= Session.SaveTimeMinutes)
      Autosave(handle);
  }
}

namespace {

// An edited HTML window is coloured again once the cursor has left the lines it changed.
bool RecolourWaiting(const EditWindow* window) {
  return window && window->WindowKind == kWindowKindHtml && window->RecolourMark != 0;
}

bool RecolourDue(const EditWindow* window) {
  if (!RecolourWaiting(window) || Timer1Due()) return false;
  const uint8_t state = window->File.CurLine->ChangeState;
  return state == 0 || (state & 4) != 0;
}

} // namespace

void PellorandTick(double now) {
  if (OpenWindows().empty()) {
    FirstTick();
    return;
  }
  if (EditWindow* window = Session.ActiveEdit; RecolourDue(window)) {
    ColourHtmlWindow(*window);
    Refresh(*window, true);
    return;
  }
  ++MainWindow.TickCounter;
  if (MainWindow.TickCounter % kChangeClockTicks == 0) UpdateChangeClocks(now);
}

int64_t PellorandTicksToWork() {
  if (OpenWindows().empty()) return MainWindow.FirstTickDone ? 0 : 1;
  if (RecolourWaiting(Session.ActiveEdit)) return 1;
  return kChangeClockTicks -
         (MainWindow.TickCounter % kChangeClockTicks + kChangeClockTicks) % kChangeClockTicks;
}

void PellorandTicks(double now, int64_t count) {
  if (count > 1 && !OpenWindows().empty()) MainWindow.TickCounter += count - 1;
  PellorandTick(now);
}

bool Timer1Due() {
  return Session.DragLine && Session.MouseAnchor >= kDragAbove && Session.MouseAnchor <= kDragRight;
}

void Timer1Tick(double now) {
  EditWindow* window = Session.ActiveEdit;
  if (!window) return;
  if (Session.DragLine) {
    AutoScrollTick(*window);
    return;
  }
  NoteSaves(*window);
  FileRec& file = window->File;
  if (file.Modified != 0 && file.DirtySince <= 0) {
    file.DirtySince = now;
    StatusPanel& panel = window->Screen.Status.Timeout;
    panel.Caption = "0 min";
    panel.Bg = kAqua;
    panel.Fg = kBlack;
  }
}
