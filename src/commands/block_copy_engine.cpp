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

struct PlannedLine {
  std::string Text;
  int CaptureCol = 1;
  int CaptureCount = kNoCapture; // characters overwritten from CaptureCol; 0 = the whole line
};

struct Plan {
  std::vector<PlannedLine> Lines; // the first replaces the cursor line
  size_t EndIndex = 0;            // the line the block ends on
  int EndCol = 1;
};

std::string Joined(std::string a, std::string_view b) {
  a += b;
  return a;
}

Plan MakePlan(const EditWindow& window, const BlockRows& rows) {
  const FileRec& file = window.File;
  const LineRec* cursorLine = file.CurLine;
  const int c = file.CursorCol;
  const std::string prefix = ColumnText(cursorLine, 1, c, true);
  const std::string rest = ColumnText(cursorLine, c, 0, false);
  Plan plan;
  const size_t n = rows.Rows.size();
  plan.EndIndex = n - 1;
  if (rows.Rect && window.InsertMode) {
    for (size_t i = 0; i < n; ++i)
      plan.Lines.push_back({Joined(i == 0 ? prefix : Blanks(c - 1), rows.Rows[i])});
    if (rows.WholeLine) plan.Lines.push_back({Blanks(c - 1)});
    plan.Lines.back().Text += rest;
    plan.EndCol = c + rows.Width;
  } else if (rows.Rect) {
    const LineRec* target = cursorLine;
    for (size_t i = 0; i < n; ++i) {
      PlannedLine line;
      if (target) {
        line.Text = ColumnText(target, 1, c, true) + rows.Rows[i];
        if (!rows.WholeLine) line.Text += ColumnText(target, c + rows.Width, 0, false);
        const int held = Length(target) - c + 1;
        if (held > 0) {
          line.CaptureCol = c;
          line.CaptureCount = rows.WholeLine ? held : std::min(held, rows.Width);
        }
        target = target->Next;
      } else {
        line.Text = Blanks(c - 1) + rows.Rows[i];
      }
      if (line.Text.size() > size_t(kMaxLineLength)) line.Text.resize(size_t(kMaxLineLength));
      plan.Lines.push_back(std::move(line));
    }
    plan.EndCol = c + rows.Width;
  } else {
    plan.Lines.push_back({prefix + rows.Rows[0]});
    const LineRec* target = window.InsertMode ? nullptr : cursorLine->Next;
    for (size_t i = 1; i < n; ++i) {
      PlannedLine line{rows.Rows[i]};
      if (target) {
        line.CaptureCount = kCaptureLine;
        target = target->Next;
      }
      plan.Lines.push_back(std::move(line));
    }
    plan.EndCol = static_cast<int>(rows.Rows.back().size()) + 1;
    plan.Lines.back().Text += rest;
  }
  return plan;
}

// The lines a lay-down adds to the file: the new lines of an insertion, the rows an overwrite runs
// past the end, and the blank line a rectangle leaves after the file's last line.
int LinesAdded(const EditWindow& window, const BlockRows& rows) {
  const LineRec* line = window.File.CurLine;
  const int planned = static_cast<int>(rows.Rows.size()) +
                      (rows.Rect && window.InsertMode && rows.WholeLine ? 1 : 0);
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
  if (rows.Rows.empty()) return false;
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
  return prefix + rows.Rows.front().size() <= kLimit && rows.Rows.back().size() + rest <= kLimit;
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
  if (rows.Rows.empty()) return;
  FileRec& file = window.File;
  const Plan plan = MakePlan(window, rows);
  LineRec* first = file.CurLine;
  const int col = file.CursorCol;
  const bool overwrite = !window.InsertMode;

  const size_t saved = overwrite ? plan.Lines.size() : 1;
  RecordUndo(window.FileSerial, first, LastTargetLine(first, saved), 'W', "");

  LineRec* line = nullptr;
  LineRec* endLine = first;
  int overwritten = 0;
  for (size_t i = 0; i < plan.Lines.size(); ++i) {
    const PlannedLine& planned = plan.Lines[i];
    LineRec* next = i == 0 ? first : (overwrite ? line->Next : nullptr);
    if (next) {
      // The cursor line of a line-wrap copy is split and joined again, never overwritten.
      if (overwrite && (rows.Rect || i > 0)) ++overwritten;
      if (planned.CaptureCount != kNoCapture)
        RecordOverwrite(file, next, planned.CaptureCount == kCaptureLine ? 1 : planned.CaptureCol,
                        planned.CaptureCount);
      SetLineText(window, next, planned.Text);
      line = next;
    } else {
      line = AddLineAfter(window, line, planned.Text);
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
