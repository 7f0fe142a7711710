// The edit window's status bar panels as data: captions, colours and visibility.
#include "editor/status_bar.h"

#include <string>

#include "core/message_table.h"
#include "editor/edit_window.h"
#include "editor/process_key.h"

namespace {
// Palette indices.
constexpr uint8_t kBlack = 0;
constexpr uint8_t kGreen = 2;
constexpr uint8_t kSilver = 7;
constexpr uint8_t kRed = 9;
constexpr uint8_t kYellow = 11;
} // namespace

// Works the panels out afresh from the window and file state, so it can be called after any
// change; the line, column and undo panels are left alone.
void UpdateStatusBar(EditWindow& window) {
  StatusBar& bar = window.Screen.Status;
  const FileRec& file = window.File;
  const bool trimming = file.TrimLevel != 0;
  if (window.InsertMode) {
    bar.InsOvr.Caption = "Insert";
    bar.InsOvr.Fg = kBlack;
    bar.InsOvr.Bg = kSilver;
  } else {
    bar.InsOvr.Caption = "Overwrite";
    bar.InsOvr.Fg = kYellow;
    bar.InsOvr.Bg = kRed;
  }
  bar.Tree.Bg = trimming ? kGreen : kSilver;
  bar.LineSpace.Visible = !trimming;
  bar.InsOvr.Visible = !trimming;
  bar.TreeTrim.Visible = trimming;
  bar.TreeTrim.Caption = trimming ? std::to_string(file.TrimLevel) : "";
  bar.TrimSpacersChecked = window.TrimSpacersShown;
  // Tests for the word inside the caption, so a longer caption that already contains "UnTreed" is
  // kept.
  if (!trimming && file.Treed == 0 && bar.Tree.Caption.find("UnTreed") == std::string::npos)
    bar.Tree.Caption = "UnTreed";
  bar.TabLineChecked = window.Screen.TabLineShown;
  bar.Encoding.Caption = file.Encoding == TextEncoding::Utf8 ? "UTF-8" : "437";
  // A modified file changes the caption only from "Saved" to "Unsaved"; a running "12 min" set by
  // ShowUnsavedMinutes survives.
  if (!file.Modified)
    bar.Timeout.Caption = "Saved";
  else if (bar.Timeout.Caption == "Saved")
    bar.Timeout.Caption = "Unsaved";
}

void ShowUnsavedMinutes(EditWindow& window, int minutes) {
  // For an unmodified file the minutes are ignored.
  window.Screen.Status.Timeout.Caption =
      window.File.Modified ? std::to_string(minutes) + " min" : std::string("Saved");
}

void TimeoutPanelClick(EditWindow& window) {
  // The warning replaces the "FB" code, which is not run at all in tree-trim mode.
  if (window.File.TrimLevel != 0)
    ShowWarning(29, window.File.FileName);
  else
    ProcessKey(window, "FB");
}
