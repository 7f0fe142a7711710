// Case conversion of the character under the cursor or of the block, with the question between.
#include "commands/case_commands.h"

#include <algorithm>
#include <string_view>

#include "commands/block_state.h"
#include "core/line_store.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "editor/repaint_flags.h"
#include "platform/dialogs.h"

namespace {
// Changes the case of ASCII letters in place, either across the block or at the cursor. The three
// commands differ only in the CaseChange they hand to Convert, which asks first when the cursor
// lies inside this window's block. Both routes end in ConvertRange, which rewrites the line's
// characters and marks a line edited only when a character really changed.
constexpr std::string_view kCaseQuestion =
    "YES to case convert marked block, NO to case convert next character, CANCEL to do nothing";
constexpr uint8_t kRepaintDrawAll = kRepaintDraw | kRepaintMargin; // 20

// Converts columns from..to of line (to beyond the buffer stops at its end).
void ConvertRange(EditWindow& window, LineRec* line, int from, int to, CaseChange change) {
  // Columns count from 1, so the range is cut to 1..Length(line). A to of kMaxLineLength therefore
  // means the rest of the line, and a from beyond the length converts nothing.
  const int last = std::min(to, Length(line));
  bool changed = false;
  for (int col = std::max(from, 1); col <= last; ++col) {
    const uint8_t c = CharAt(line, col);
    const uint8_t converted = ChangeCase(c, change);
    if (converted == c) continue;
    CharAt(line, col) = converted;
    changed = true;
  }
  if (changed) MarkEdited(window, line);
}

void ConvertBlock(CaseChange change) {
  EditWindow* holder = BlockHolder();
  if (!holder || BlockEmpty()) return;
  LineRec* begin = Session.BlockBeginLine;
  LineRec* end = Session.BlockEndLine;
  const int bc = Session.BlockBeginCol;
  const int ec = Session.BlockEndCol;
  for (LineRec* line = begin; line; line = line->Next) {
    // The end column is exclusive, hence ec - 1. A rectangle takes the same columns on each line,
    // and with bc == ec it runs from bc to the line's end. Otherwise only the first line starts at
    // bc and only the last stops at ec - 1: with bc 5 and ec 9 on one line, columns 5 to 8 are
    // converted.
    if (Session.BlockRect)
      ConvertRange(*holder, line, bc, bc == ec ? kMaxLineLength : ec - 1, change);
    else
      ConvertRange(*holder, line, line == begin ? bc : 1, line == end ? ec - 1 : kMaxLineLength,
                   change);
    if (line == end) break;
  }
}

void Convert(EditWindow& window, CaseChange change) {
  FileRec& file = window.File;
  // Set before the question is asked, so the flags stand after Cancel too.
  Session.RepaintFlags = kRepaintDrawAll;
  // The inside test holds for a hidden block too; converting it then does nothing.
  const bool inside =
      Session.BlockWindow == window.Handle && InsideBlock(file.CurLine, file.CursorCol, false);
  if (inside) {
    switch (TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNoCancel, kCaseQuestion)) {
    case BoxAnswer::Yes:
      ConvertBlock(change);
      return;
    // No leaves the switch and goes on to the single character below; an answer other than Yes or
    // No changes nothing.
    case BoxAnswer::No:
      break;
    default:
      return;
    }
  }
  if (file.CursorCol <= file.CurLine->Capacity)
    ConvertRange(window, file.CurLine, file.CursorCol, file.CursorCol, change);
}
} // namespace

uint8_t ChangeCase(uint8_t c, CaseChange change) {
  const bool upper = c >= 'A' && c <= 'Z';
  const bool lower = c >= 'a' && c <= 'z';
  // The two cases lie 32 apart in ASCII, so Toggle turns 'a' (97) into 'A' (65) and back. A letter
  // already in the wanted case comes back unchanged, which is how ConvertRange sees that there was
  // nothing to do.
  if (upper && change != CaseChange::Upper) return static_cast<uint8_t>(c + 32);
  if (lower && change != CaseChange::Lower) return static_cast<uint8_t>(c - 32);
  return c;
}

void UpperCaseCommand(EditWindow& window, bool) {
  Convert(window, CaseChange::Upper);
}

void LowerCaseCommand(EditWindow& window, bool) {
  Convert(window, CaseChange::Lower);
}

void ToggleCaseCommand(EditWindow& window, bool) {
  Convert(window, CaseChange::Toggle);
}
