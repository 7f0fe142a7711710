// Applying and previewing undo records in the edit window that made them.
#include "editor/undo_command.h"

#include <algorithm>

#include "core/front_end.h"
#include "core/line_store.h"
#include "core/message_table.h"
#include "core/undo_store.h"
#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "editor/scroll.h"
#include "editor/status_bar.h"
#include "editor/window_list.h"
#include "structure/tree_trim_mode.h"

namespace {

constexpr int kPreviewLeft = 50;
constexpr int kPreviewWidth = 530;
constexpr size_t kMoveHeaderLength = 42; // the header of a "Block Move.." target record

// The open window a record's serial names; records of a closed or a reference-file window, and
// of no window at all (serial 0), have none.
EditWindow* WindowOfSerial(int serial) {
  if (serial <= 0) return nullptr;
  EditWindow* window = FindWindowBySerial(serial);
  if (!window || window->File.FileKind == kFileKindReference) return nullptr;
  return window;
}

// The line with the given number (1-based), or none when the file is shorter.
LineRec* LineAt(const FileRec& file, int number) {
  LineRec* line = FirstLine(file);
  for (int n = 1; line && n < number; ++n)
    line = line->Next;
  return number >= 1 ? line : nullptr;
}

// True when count lines follow line (from the first line when line is none).
bool LinesFollow(const FileRec& file, const LineRec* line, int count) {
  const LineRec* next = line ? line->Next : FirstLine(file);
  for (int i = 0; i < count; ++i, next = next->Next)
    if (!next) return false;
  return true;
}

// Skips stray lines above the newest header; false when nothing is left to undo.
bool NextRecord(UndoStore& store) {
  while (store.EnsureLoaded()) {
    if (IsUndoHeader(store.Newest())) return true;
    store.DropNewest();
  }
  return false;
}

int DropRecordsOfSerial(UndoStore& store, int serial) {
  int skipped = 0;
  UndoHeader header;
  while (NextRecord(store) && ParseUndoHeader(store.Newest(), header) && header.Serial == serial) {
    store.DropNewestRecord();
    ++skipped;
  }
  return skipped;
}

// The window the record belongs to becomes the one commands act on (GoToPosition has the main
// window bring it forward, when a main window is there).
void MakeCurrent(EditWindow& window) {
  Session.ActiveEdit = &window;
}

// Removes count lines from first on and releases them: undo's removals are not kept for undelete,
// and a removed last line leaves no blank line behind (a file that would be empty keeps one).
// TopLine and CurLine move off the removed lines. Returns the line now in their place.
LineRec* RemoveLines(FileRec& file, LineRec* first, int count) {
  LineRec* last = first;
  for (int i = 1; i < count; ++i)
    last = last->Next;
  return ReleaseLineRange(file, first, last);
}

void ClearShownBlock() {
  if (!Session.BlockHidden && FindWindow(Session.BlockBeginWin)) {
    for (LineRec* line = Session.BlockBeginLine; line; line = line->Next) {
      SetFlag(line, kFlagInBlock, false);
      if (line == Session.BlockEndLine) break;
    }
  }
  ClearBlockFields();
}

// The restored lines become the window's shown block, and the cursor goes to its begin.
void ShowRestoredBlock(EditWindow& window, const RestoredLines& restored) {
  ClearShownBlock();
  if (restored.Count == 0) return;
  Session.BlockWindow = Session.BlockBeginWin = Session.BlockEndWin = window.Handle;
  Session.BlockBeginLine = restored.First;
  Session.BlockBeginCol = 1;
  if (!Session.BlockRect && restored.Last->Next) {
    Session.BlockEndLine = restored.Last->Next;
    Session.BlockEndCol = 1;
  } else {
    Session.BlockEndLine = restored.Last;
    Session.BlockEndCol = restored.Count == 1 || !Session.BlockRect ? Length(restored.Last) + 1 : 1;
  }
  for (LineRec* line = Session.BlockBeginLine; line; line = line->Next) {
    SetFlag(line, kFlagInBlock, true);
    if (line == Session.BlockEndLine) break;
  }
  Session.BlockHidden = false;
  SetCursorLine(window.File, restored.First, LineNumberOf(restored.First));
  window.File.CursorCol = 1;
}

// Checks that the record fits the file, then performs it; false leaves the text unchanged.
bool ApplyRecord(UndoStore& store, EditWindow& window, const UndoHeader& header, LineRec* at) {
  FileRec& file = window.File;
  if (header.Kind == 'D') {
    if (!at || !LinesFollow(file, at->Prev, header.N3) || header.N3 < 1) return false;
  } else if (!LinesFollow(file, at, header.N3)) {
    return false;
  }
  if (file.TrimLevel != 0 && LeaveTreeTrim(file)) UpdateStatusBar(window);
  store.DropNewest();
  if (header.Kind == 'D') {
    LineRec* follower = RemoveLines(file, at, header.N3);
    SetCursorLine(file, follower, file.CurLineNo); // numbered afresh below
    file.CursorCol = 1;
  } else {
    // Counted once both steps are done: a full file holds one line more in between.
    const int linesAfter = file.LineCount - header.N3;
    const RestoredLines restored = store.RestoreSavedLines(file, at);
    const LineRec* anchor = restored.Last ? restored.Last : at;
    LineRec* after = anchor ? anchor->Next : FirstLine(file);
    if (header.N3 > 0) RemoveLines(file, after, header.N3);
    file.LineCount =
        static_cast<uint16_t>(std::clamp(linesAfter + restored.Count, 1, kMaxLineCount));
    ShowRestoredBlock(window, restored);
  }
  file.Modified = 1;
  RenumberCursorLine(file);
  CenterTopOnCursor(file);
  return true;
}

void ShowPreview(EditWindow& window, const UndoHeader& header, const std::string& headerLine) {
  const FileRec& file = window.File;
  InfoBox& box = window.Screen.TreeLineBox;
  box.X = kPreviewLeft;
  box.Width = kPreviewWidth;
  box.Y = file.CursorRow <= 1 ? 0 : file.CursorRow * file.LineHeight + 2;
  if (header.Kind == 'D') box.Y = std::max(0, box.Y - file.LineHeight);
  box.Text = UndoPreviewText(headerLine);
  box.Shown = true;
}

} // namespace

std::string UndoPreviewText(std::string_view headerLine) {
  UndoHeader header;
  if (!ParseUndoHeader(headerLine, header)) return {};
  std::string text = "Undo " + header.Description + ".  ";
  switch (header.Kind) {
  case 'D':
    text += "Delete " + std::to_string(header.N3) + " line(s)";
    break;
  case 'I':
    text += "Insert " + std::to_string(header.N2) + " line(s)";
    break;
  default:
    text += "Replace " + std::to_string(header.N3) + " line(s) with " + std::to_string(header.N2) +
            " line(s)";
    if (header.Kind == 'R' && headerLine.size() == kMoveHeaderLength && headerLine.back() == '.')
      text += ",  and then restore Move source lines.";
  }
  return text;
}

void Undo(bool apply) {
  UndoStore& store = TheUndoStore();
  // Edits made while recovery is off were not recorded, so older records no longer fit the text.
  if (!Session.RecoveryOn || !NextRecord(store)) {
    ShowWarning(30);
    return;
  }
  EditWindow* changed = nullptr;
  for (;;) {
    const std::string headerLine = store.Newest();
    UndoHeader header;
    // A "W" record whose edit never closed it (the edit failed) changed nothing: undoing it would
    // only insert its saved lines a second time.
    if (!ParseUndoHeader(headerLine, header) || header.Kind == 'W') {
      store.DropNewestRecord();
      if (NextRecord(store)) continue;
      if (!changed) ShowWarning(30);
      break;
    }
    EditWindow* window = WindowOfSerial(header.Serial);
    if (!window) {
      const int skipped = DropRecordsOfSerial(store, header.Serial);
      RefreshAllWindows(false);
      ShowWarning(31, std::to_string(skipped));
      break;
    }
    FileRec& file = window->File;
    LineRec* at = header.N1 > 0 ? LineAt(file, header.N1) : nullptr;
    if (header.N1 > 0 && !at) break; // the file is shorter than the record says
    GoToPosition(*window, at ? at : FirstLine(file), 1);
    MakeCurrent(*window);
    if (!apply) {
      ShowPreview(*window, header, headerLine);
      Session.RepaintFlags = kRepaintAll;
      return;
    }
    if (!ApplyRecord(store, *window, header, at)) break;
    // A chain that goes on in another window leaves this one's rows to be rebuilt now.
    if (changed && changed != window) Refresh(*changed, true);
    changed = window;
    if (!ChainsToOlder(header) || !NextRecord(store)) break;
  }
  if (!changed) return;
  // The edit runs that typing and deleting continue are over: the next edit records afresh.
  Session.LastUndoLine = nullptr;
  Session.EditLine = nullptr;
  if (changed->WindowKind == kWindowKindHtml) changed->RecolourMark = 2;
  TheFrontEnd().RelayoutWindows();
  Session.RepaintFlags = kRepaintAll;
}

void UndoCommand(EditWindow&, bool plain) {
  Undo(plain);
}

void ToggleTextRecovery() {
  Session.RecoveryOn = !Session.RecoveryOn;
  if (!Session.RecoveryOn) ClearUndoStore();
}

void TextRecoveryCommand(EditWindow&, bool) {
  ToggleTextRecovery();
}
