// Checking the line chains of the open windows and the session's references into them.
#include "line_store_invariants.h"

#include <string>
#include <unordered_map>

#include "core/file_rec.h"
#include "core/line_rec.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/window_list.h"

namespace {

// Where each live line is: its window and its 1-based position.
struct Place {
  WindowHandle Window = 0;
  int Number = 0;
};
using Places = std::unordered_map<const LineRec*, Place>;

// Walks one window's chain from its first line and enters each line in places. Later checks look
// pointers up there by address, so a pointer to a freed line is found without being followed.
std::string CheckChain(const EditWindow& window, Places& places) {
  const FileRec& file = window.File;
  const std::string name = "window " + std::to_string(window.Handle) + ": ";
  if (!file.TopLine) return name + "no top line";
  const LineRec* first = file.TopLine;
  // TopLine may lie in the middle of the file, so the first line is found by going back; the step
  // limit ends the walk on a circle.
  for (int steps = 0; first->Prev; ++steps) {
    if (steps > kMaxLineCount + 1) return name + "the chain above the top line is a circle";
    if (first->Prev->Next != first) return name + "Prev and Next disagree above the top line";
    first = first->Prev;
  }
  int number = 0;
  for (const LineRec* line = first; line; line = line->Next) {
    ++number;
    if (number > kMaxLineCount + 1) return name + "the chain is a circle or too long";
    if (line->Next && line->Next->Prev != line)
      return name + "line " + std::to_string(number) + ": its next line's Prev is not it";
    // The null test stands first so that Length is not asked about a line without text.
    if (!line->Text || Length(line) > line->Capacity || Length(line) > kMaxLineLength)
      return name + "line " + std::to_string(number) + ": length past its buffer";
    // emplace refuses a line that is already entered, which is how a line shared by two windows
    // shows up.
    if (!places.emplace(line, Place{window.Handle, number}).second)
      return name + "line " + std::to_string(number) + " is in two chains";
  }
  if (number != file.LineCount)
    return name + "LineCount " + std::to_string(file.LineCount) + " but " + std::to_string(number) +
           " lines";
  if (!places.count(file.CurLine)) return name + "CurLine is not in the chain";
  if (file.CursorCol < 1 || file.CursorCol > kMaxLineLength)
    return name + "cursor column " + std::to_string(file.CursorCol);
  // Mouse events between commands read the rows, so they must show live lines of this window.
  for (size_t row = 0; row < file.RowCache.size(); ++row) {
    // A row may show no line. One that does must show a line of this window, as places also holds
    // those of the windows checked before.
    const LineRec* shown = file.RowCache[row].Line;
    const auto at = shown ? places.find(shown) : places.end();
    if (shown && (at == places.end() || at->second.Window != window.Handle))
      return name + "row " + std::to_string(row + 1) + " shows a line that is not in the chain";
  }
  return {};
}

std::string CheckBlock(const Places& places) {
  // With either window closed there is no chain to compare with, so the block passes. A block with
  // only one end set is checked for that end.
  if (!FindWindow(Session.BlockBeginWin) || !FindWindow(Session.BlockEndWin)) return {};
  const LineRec* begin = Session.BlockBeginLine;
  const LineRec* end = Session.BlockEndLine;
  const auto b = begin ? places.find(begin) : places.end();
  const auto e = end ? places.find(end) : places.end();
  if (begin && (b == places.end() || b->second.Window != Session.BlockBeginWin))
    return "the block begin is not a line of its window";
  if (end && (e == places.end() || e->second.Window != Session.BlockEndWin))
    return "the block end is not a line of its window";
  // A block column may be 256, one past the last character of a full line, while the cursor column
  // stops at 255.
  if ((begin && (Session.BlockBeginCol < 1 || Session.BlockBeginCol > kMaxLineLength + 1)) ||
      (end && (Session.BlockEndCol < 1 || Session.BlockEndCol > kMaxLineLength + 1)))
    return "block columns " + std::to_string(Session.BlockBeginCol) + " and " +
           std::to_string(Session.BlockEndCol);
  // Both lookups have succeeded by now, or a return above would have been taken. Positions compare
  // only within one window.
  if (begin && end && Session.BlockBeginWin == Session.BlockEndWin &&
      b->second.Number > e->second.Number)
    return "the block begins on line " + std::to_string(b->second.Number) + " after its end on " +
           std::to_string(e->second.Number);
  return {};
}

std::string CheckReferences(const Places& places) {
  for (size_t i = 0; i < Session.MarkerTable.size(); ++i) {
    const MarkerEntry& m = Session.MarkerTable[i];
    // Unset markers and those of closed windows are passed over.
    if (!m.Line || !FindWindow(m.Window)) continue;
    const auto at = places.find(m.Line);
    if (at == places.end() || at->second.Window != m.Window)
      return "marker " + std::to_string(i + 1) + " is not on a line of its window";
  }
  if (Session.LastUndoLine && !places.count(Session.LastUndoLine))
    return "LastUndoLine is not a live line";
  if (Session.EditLine && !places.count(Session.EditLine)) return "EditLine is not a live line";
  int deleted = 0;
  for (const LineRec* line = Session.DeletedNewest; line; line = line->Next) {
    // The count bounds the walk, so a circle ends too. With DeletedCount 3, a fourth line fails
    // here, while a store of two lines fails after the loop.
    if (++deleted > Session.DeletedCount) return "the deleted-lines store holds too many lines";
    if (places.count(line)) return "a deleted line is still in a file";
  }
  if (deleted != Session.DeletedCount) return "DeletedCount does not match the store";
  return {};
}

} // namespace

// Returns the first fault found. The chains of all windows must be checked first, because that
// fills places, on which the later checks rely.
std::string BrokenInvariant(bool lineNumbers) {
  Places places;
  for (const EditWindow* window : OpenWindows())
    if (std::string broken = CheckChain(*window, places); !broken.empty()) return broken;
  // No active window is allowed. A set one is only compared by address, never read, as it may
  // already be closed.
  if (Session.ActiveEdit) {
    bool open = false;
    for (const EditWindow* window : OpenWindows())
      open = open || window == Session.ActiveEdit;
    if (!open) return "the active window is not open";
  }
  // at() cannot throw here: CheckChain has already returned an error for any window whose CurLine
  // is not in places.
  if (lineNumbers)
    for (const EditWindow* window : OpenWindows())
      if (places.at(window->File.CurLine).Number != window->File.CurLineNo)
        return "window " + std::to_string(window->Handle) + ": CurLineNo " +
               std::to_string(window->File.CurLineNo) + " but the cursor is on line " +
               std::to_string(places.at(window->File.CurLine).Number);
  if (std::string broken = CheckBlock(places); !broken.empty()) return broken;
  return CheckReferences(places);
}
