// The copy engine: the rows are planned as whole line texts first, then written over or between
// the lines at the cursor, with the overwritten text captured and the undo records around them.
#include "commands/block_copy_engine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/block_state.h"
#include "core/line_store.h"
#include "core/message_table.h"
#include "core/overwrite_store.h"
#include "core/undo_store.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/repaint_flags.h"

namespace {
constexpr int kNoCapture = -1;
constexpr int kCaptureLine = 0;

// What writing a line destroys, for the overwritten-text store.
struct Capture {
  int Col = 1;
  int Count = kNoCapture; // characters overwritten from Col; 0 = the whole line
};

// The lines a lay-down writes: the first replaces the cursor line, each further one the line after
// the one before, or is new where there is none. A line's text is built just before it is written,
// from the rows and what that line still holds, so nothing of the size of the block is kept.
class Plan {
public:
  Plan(const EditWindow& window, const BlockRows& rows)
      : Rows(rows), Insert(window.InsertMode), Col(window.File.CursorCol),
        Prefix(ColumnText(window.File.CurLine, 1, Col, true)),
        Rest(ColumnText(window.File.CurLine, Col, 0, false)) {
    Lines = rows.Count() + (rows.Rect && Insert && rows.WholeLine ? 1 : 0);
    EndIndex = rows.Count() - 1;
    EndCol = rows.Rect ? Col + rows.Width : static_cast<int>(rows.Row(EndIndex).size()) + 1;
  }

  size_t Count() const { return Lines; }
  // The text of line i into out, and what of target (the line it replaces, none for a new line)
  // is overwritten.
  void Build(size_t i, const LineRec* target, std::string& out, Capture& capture) const;

  size_t EndIndex = 0; // the line the block ends on
  int EndCol = 1;

private:
  const BlockRows& Rows;
  bool Insert;
  int Col;
  std::string Prefix; // the cursor line before the cursor, padded to it
  std::string Rest;   // the cursor line from the cursor on
  size_t Lines = 0;
};

void Plan::Build(size_t i, const LineRec* target, std::string& out, Capture& capture) const {
  out.clear();
  capture = {};
  const size_t lead = static_cast<size_t>(Col - 1);
  if (Rows.Rect && Insert) {
    if (i == 0)
      out = Prefix;
    else
      out.assign(lead, ' ');
    if (i < Rows.Count()) out += Rows.Row(i);
    if (i + 1 == Lines) out += Rest;
  } else if (Rows.Rect) {
    if (!target) {
      out.assign(lead, ' ');
      out += Rows.Row(i);
      return;
    }
    AppendColumnText(target, 1, Col, true, out);
    out += Rows.Row(i);
    if (!Rows.WholeLine) AppendColumnText(target, Col + Rows.Width, 0, false, out);
    const int held = Length(target) - Col + 1;
    if (held > 0) capture = {Col, Rows.WholeLine ? held : std::min(held, Rows.Width)};
  } else {
    if (i == 0) {
      out = Prefix;
    } else if (target) {
      capture.Count = kCaptureLine;
    }
    out += Rows.Row(i);
    if (i + 1 == Lines) out += Rest;
  }
}

// The lines a lay-down adds to the file: the new lines of an insertion, the rows an overwrite runs
// past the end, and the blank line a rectangle leaves after the file's last line.
int LinesAdded(const EditWindow& window, const BlockRows& rows) {
  const LineRec* line = window.File.CurLine;
  const int planned =
      static_cast<int>(rows.Count()) + (rows.Rect && window.InsertMode && rows.WholeLine ? 1 : 0);
  if (window.InsertMode) return planned - 1 + (rows.Rect && !line->Next ? 1 : 0);
  int present = 1;
  for (; present < planned && line->Next; ++present)
    line = line->Next;
  return planned - present + (rows.Rect && !line->Next ? 1 : 0);
}

// The lines from line on that the plan overwrites, or the cursor line alone when it inserts.
LineRec* LastTargetLine(LineRec* line, size_t count) {
  for (size_t i = 1; i < count && line->Next; ++i)
    line = line->Next;
  return line;
}
} // namespace

bool RowsFitLine(std::string_view lineText, int col, bool insertMode, const BlockRows& rows) {
  if (rows.Empty()) return false;
  constexpr size_t kLimit = kMaxLineLength;
  if (rows.Rect) {
    const bool blank = lineText.find_first_not_of(' ') == std::string_view::npos;
    const size_t content = blank ? 0 : lineText.size();
    const size_t width = static_cast<size_t>(rows.Width);
    return static_cast<size_t>(col) + width <= kLimit && (!insertMode || content + width <= kLimit);
  }
  // A line-wrap copy lengthens only its first and its last line.
  const size_t prefix = static_cast<size_t>(col - 1);
  const size_t rest = lineText.size() >= prefix ? lineText.size() - prefix : 0;
  return prefix + rows.Row(0).size() <= kLimit &&
         rows.Row(rows.Count() - 1).size() + rest <= kLimit;
}

bool FitsAtCursor(const EditWindow& window, const BlockRows& rows) {
  const FileRec& file = window.File;
  const bool fits = RowsFitLine(TextOf(file.CurLine), file.CursorCol, window.InsertMode, rows);
  if (!fits) ShowWarning(kMessageLinesTooLong);
  return fits;
}

bool RowsFitFile(const EditWindow& window, const BlockRows& rows, int removed) {
  return !RefusedAtLineLimit(window, LinesAdded(window, rows) - removed);
}

void LayDownAtCursor(EditWindow& window, const BlockRows& rows, std::string_view description) {
  if (rows.Empty()) return;
  FileRec& file = window.File;
  const Plan plan(window, rows);
  LineRec* first = file.CurLine;
  const int col = file.CursorCol;
  const bool overwrite = !window.InsertMode;

  const size_t saved = overwrite ? plan.Count() : 1;
  RecordUndo(window.FileSerial, first, LastTargetLine(first, saved), 'W', "");

  LineRec* line = nullptr;
  LineRec* endLine = first;
  int overwritten = 0;
  std::string text;
  Capture capture;
  for (size_t i = 0; i < plan.Count(); ++i) {
    LineRec* next = i == 0 ? first : (overwrite ? line->Next : nullptr);
    plan.Build(i, next, text, capture);
    if (next) {
      // The cursor line of a line-wrap copy is split and joined again, never overwritten.
      if (overwrite && (rows.Rect || i > 0)) ++overwritten;
      if (capture.Count != kNoCapture)
        RecordOverwrite(file, next, capture.Count == kCaptureLine ? 1 : capture.Col, capture.Count);
      SetLineText(window, next, text);
      line = next;
    } else {
      line = AddLineAfter(window, line, text);
    }
    if (i == plan.EndIndex) endLine = line;
  }
  if (rows.Rect && !line->Next) line = AddLineAfter(window, line, "");
  if (overwrite)
    RecordOverwriteNote(file, "\xAF\xAF " + std::to_string(overwritten) +
                                  (rows.Rect ? " rectangular-block overwritten lines"
                                             : " wrap-block overwritten lines"));
  RecordUndo(window.FileSerial, first, line, 'R', description);
  // Typing on these lines afterwards needs a record of its own, after this one.
  Session.LastUndoLine = nullptr;

  SetBlockRange(window, first, col, endLine, plan.EndCol);
  SetCursorLine(file, endLine, LineNumberOf(endLine));
  file.CursorCol = std::min(plan.EndCol, kMaxLineLength);
  CenterTopOnCursor(file);
  file.Modified = 1;
  Session.RepaintFlags = kRepaintAll;
}
