// Building the structure chart from the level notes and acting on its boxes.
#include "structure/structure_chart.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "core/cursor_line.h"
#include "core/file_rec.h"
#include "core/line_rec.h"
#include "core/line_store.h"
#include "structure/chart_descriptor.h"
#include "structure/tree_trim.h"
#include "structure/tree_trim_mode.h"

namespace {

// Only lines carrying a tree level note become boxes; lines with no note or a note of another kind
// are passed over by the scans below.
bool IsActivity(const LineRec* line) {
  const LineNote* note = TreeNoteOf(line);
  return note != nullptr && note->Kind == kNoteTreeLevel;
}

LineRec* FirstLineOf(LineRec* line) {
  while (line->Prev != nullptr)
    line = line->Prev;
  return line;
}

// Searches from the cursor line downwards first and upwards only when nothing follows, so a cursor
// between two activities picks the later one. Null means that the file has no current line or no
// activities.
LineRec* CurrentActivity(FileRec& file) {
  LineRec* line = file.CurLine;
  if (line == nullptr) return nullptr;
  for (LineRec* down = line; down != nullptr; down = down->Next)
    if (IsActivity(down)) return down;
  for (LineRec* up = line; up != nullptr; up = up->Prev)
    if (IsActivity(up)) return up;
  return nullptr;
}

void FillLevel(ChartLevel& level) {
  level.Left.Entries.clear();
  level.Right.Entries.clear();
  level.Memo.clear();
  if (level.Lines.empty()) return;
  level.Memo = DescriptorOf(level.Lines[level.Activity], kMemoDescriptorWidth);
  for (size_t i = 0; i < level.Lines.size(); ++i) {
    if (i == level.Activity) continue;
    ChartList& list = i < level.Activity ? level.Left : level.Right;
    list.Entries.push_back(DescriptorOf(level.Lines[i], kListDescriptorWidth));
  }
  // A list may have become shorter, so a selection past its new end is dropped; the collapsed
  // state is kept.
  for (ChartList* list : {&level.Left, &level.Right})
    if (list->Selected >= static_cast<int>(list->Entries.size())) list->Selected = -1;
}

// The children of activity: the activities one level deeper up to the next line at its level.
void FillLower(StructureChart& chart, LineRec* activity) {
  chart.LowerLines.clear();
  chart.Lower.clear();
  chart.LowerSelected = -1;
  // Grandchildren pass the loop test but not the equality test inside, so they are skipped without
  // ending the scan.
  const int child = TreeLevelOf(activity) + 1;
  for (LineRec* line = activity->Next; line != nullptr && TreeLevelOf(line) >= child;
       line = line->Next) {
    if (!IsActivity(line) || TreeLevelOf(line) != child) continue;
    chart.LowerLines.push_back(line);
    chart.Lower.push_back(DescriptorOf(line, kListDescriptorWidth));
  }
}

// Fills every panel from the lines around activity, the deepest of them.
void FillAround(StructureChart& chart, LineRec* activity) {
  const int depth = TreeLevelOf(activity);
  chart.Levels.assign(static_cast<size_t>(depth), {});
  std::vector<std::vector<LineRec*>> before(static_cast<size_t>(depth));
  // Starting one above depth makes activity itself the first line below the threshold, and so the
  // entry for its own level.
  int threshold = depth + 1;
  for (LineRec* line = activity; line != nullptr; line = line->Prev) {
    if (!IsActivity(line)) continue;
    const int c = TreeLevelOf(line);
    // Walking up, a shallower line is the next ancestor, and one at the threshold is an earlier
    // sibling of the last ancestor found. Deeper lines belong to those siblings and are skipped.
    // For levels 1, 2, 3, 2, 3 with activity last, the first 3 is skipped and panel 2 gets both
    // 2s.
    if (c < threshold) {
      threshold = c;
      chart.Levels[static_cast<size_t>(c - 1)].Lines.push_back(line);
    } else if (c == threshold) {
      before[static_cast<size_t>(c - 1)].push_back(line);
    }
  }
  std::vector<bool> hasAncestor(static_cast<size_t>(depth));
  for (int n = 1; n <= depth; ++n) {
    ChartLevel& level = chart.Levels[static_cast<size_t>(n - 1)];
    const std::vector<LineRec*>& left = before[static_cast<size_t>(n - 1)];
    hasAncestor[static_cast<size_t>(n - 1)] = !level.Lines.empty();
    // At this point Lines holds just the ancestor. Putting the earlier siblings in front moves it
    // to index left.size(); they were collected nearest first, so the reversed iterators restore
    // file order.
    level.Activity = left.size();
    level.Lines.insert(level.Lines.begin(), left.rbegin(), left.rend());
  }
  // The descendants of activity are passed over here, as FillLower lists its children separately.
  LineRec* line = activity->Next;
  while (line != nullptr && TreeLevelOf(line) > depth)
    line = line->Next;
  threshold = depth + 1;
  for (; line != nullptr; line = line->Next) {
    if (!IsActivity(line)) continue;
    const int b = TreeLevelOf(line);
    // Once a shallower line is met, deeper ones have another parent and are left out. If levels 3,
    // 2, 3, 2 follow an activity at level 3, panel 3 gets the first 3 and panel 2 both 2s.
    if (b < threshold) threshold = b;
    if (b == threshold) chart.Levels[static_cast<size_t>(b - 1)].Lines.push_back(line);
  }
  // A level whose ancestor has gone (its lines were deleted) shows an empty panel.
  for (int n = 1; n <= depth; ++n)
    if (!hasAncestor[static_cast<size_t>(n - 1)])
      chart.Levels[static_cast<size_t>(n - 1)].Lines.clear();
  for (ChartLevel& level : chart.Levels)
    FillLevel(level);
  FillLower(chart, activity);
}

// The chart keeps plain pointers to lines that may since have been deleted, so they are only
// compared with the lines of the file here, not followed.
bool HoldsOnlyLiveLines(const StructureChart& chart, const FileRec& file) {
  if (file.CurLine == nullptr) return chart.Levels.empty();
  std::unordered_set<const LineRec*> live;
  for (const LineRec* line = FirstLineOf(file.CurLine); line != nullptr; line = line->Next)
    live.insert(line);
  for (const ChartLevel& level : chart.Levels)
    for (const LineRec* line : level.Lines)
      if (!live.contains(line)) return false;
  return std::all_of(chart.LowerLines.begin(), chart.LowerLines.end(),
                     [&live](const LineRec* line) { return live.contains(line); });
}

// Box levels count from 1. The result points into Levels and must not be kept across a change of
// that vector's size.
ChartLevel* LevelOf(StructureChart& chart, ChartBox box) {
  if (box.Level < 1 || box.Level > chart.Depth()) return nullptr;
  return &chart.Levels[static_cast<size_t>(box.Level - 1)];
}

// The highlighted box goes back to its plain colour, and a list other than keep loses its
// selection.
void Unhighlight(StructureChart& chart, ChartBox keep) {
  const ChartBox box = chart.Highlighted;
  chart.Highlighted = {};
  if (box.Part == keep.Part && box.Level == keep.Level) return;
  if (box.Part == ChartPart::Lower) {
    chart.LowerSelected = -1;
    return;
  }
  ChartLevel* level = LevelOf(chart, box);
  if (level == nullptr) return;
  if (box.Part == ChartPart::Left) level->Left.Selected = -1;
  if (box.Part == ChartPart::Right) level->Right.Selected = -1;
}

// Collapsing puts the selection aside in Remembered, and expanding brings it back.
void ToggleList(ChartList& list) {
  if (list.Collapsed) {
    list.Collapsed = false;
    list.Selected = list.Remembered;
  } else {
    list.Collapsed = true;
    list.Remembered = list.Selected;
    list.Selected = -1;
  }
}

// Takes an unsigned char because isalnum is undefined for negative values other than EOF.
bool IsWordOrTree(unsigned char c) {
  return std::isalnum(c) || c == '_' || (c >= 179 && c <= 196);
}

std::string FullTextOf(const LineRec* line) {
  const std::string_view text = TextOf(line);
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

} // namespace

// A collapsed list shows one line with its count, which stands for no single entry;
// LocateChartEntry therefore returns null for it.
std::vector<std::string> ShownEntries(const ChartList& list, bool leftSide) {
  if (!list.Collapsed) return list.Entries;
  return {std::to_string(list.Entries.size()) + " decriptors to the " +
          (leftSide ? "left" : "right")};
}

// Everything is emptied before the search, so a false result leaves a chart without panels. On
// success the memo of the deepest level is highlighted.
bool BuildChart(StructureChart& chart, FileRec& file) {
  chart.Levels.clear();
  chart.LowerLines.clear();
  chart.Lower.clear();
  chart.LowerSelected = -1;
  chart.Highlighted = {};
  LineRec* activity = CurrentActivity(file);
  if (activity == nullptr) return false;
  FillAround(chart, activity);
  chart.Highlighted = {ChartPart::Memo, chart.Depth()};
  return true;
}

// When a line of the chart has gone, the chart is rebuilt and null returned, since box may no
// longer mean the same entry. Callers must treat null as nothing to do. A list without a selection
// (-1) gives its first entry.
LineRec* LocateChartEntry(StructureChart& chart, FileRec& file, ChartBox box) {
  if (!HoldsOnlyLiveLines(chart, file)) {
    RefreshChart(chart, file);
    return nullptr;
  }
  if (box.Part == ChartPart::Lower) {
    if (chart.LowerLines.empty()) return nullptr;
    return chart.LowerLines[static_cast<size_t>(std::max(chart.LowerSelected, 0))];
  }
  ChartLevel* level = LevelOf(chart, box);
  if (level == nullptr || level->Lines.empty()) return nullptr;
  switch (box.Part) {
  case ChartPart::Memo:
    return level->Lines[level->Activity];
  case ChartPart::Left:
    // With Activity 0 the left list is empty and Lines[0] is the activity itself, so the empty
    // test must come before the lookup.
    if (level->Left.Collapsed || level->Left.Entries.empty()) return nullptr;
    return level->Lines[static_cast<size_t>(std::max(level->Left.Selected, 0))];
  case ChartPart::Right:
    if (level->Right.Collapsed || level->Right.Entries.empty()) return nullptr;
    // Right entries start just after the activity: with Activity 2, row 1 is Lines[4].
    return level
        ->Lines[level->Activity + 1 + static_cast<size_t>(std::max(level->Right.Selected, 0))];
  default:
    return nullptr;
  }
}

// The row comes from the list's own Selected, which must be set before the call. The line is
// located before Unhighlight, which can clear selections.
void ClickChartBox(StructureChart& chart, FileRec& file, ChartBox box, bool spacersShown) {
  LineRec* line = LocateChartEntry(chart, file, box);
  if (line == nullptr) return;
  Unhighlight(chart, box);
  chart.Highlighted = box;
  if (chart.AutoNav) {
    // The cursor moves first because ScrollToIndent works on the current line.
    SetCursorLine(file, line, LineNumberOf(line));
    if (chart.TextShown) ScrollToIndent(file);
    // Shows one level below the chosen line, but no more than Treed: level 3 gives 4 when Treed is
    // 5, and 3 when Treed is 3.
    file.TrimLevel = static_cast<uint8_t>(std::min<int>(TreeLevelOf(line) + 1, file.Treed));
    RepositionInTrim(file, spacersShown);
  }
  if (chart.FullDesc) chart.FullText = FullTextOf(line);
}

void SetFullDescriptor(StructureChart& chart, FileRec& file, bool on) {
  chart.FullDesc = on;
  chart.FullText.clear();
  if (!on) return;
  const LineRec* line = chart.Highlighted.Part == ChartPart::None
                            ? nullptr
                            : LocateChartEntry(chart, file, chart.Highlighted);
  // The cursor line stands in when no box is highlighted or its entry can't be located.
  if (line == nullptr) line = file.CurLine;
  if (line != nullptr) chart.FullText = FullTextOf(line);
}

// Makes the entry of box the activity of the deepest panel. A lower box adds a panel built from
// the children; another box drops the panels below its own. Either way the lower list is then
// refilled with the children of line.
void MakeLowestLevel(StructureChart& chart, FileRec& file, ChartBox box) {
  LineRec* line = LocateChartEntry(chart, file, box);
  if (line == nullptr) return;
  Unhighlight(chart, box);
  if (box.Part == ChartPart::Lower) {
    ChartLevel added;
    added.Lines = chart.LowerLines;
    added.Activity = static_cast<size_t>(std::max(chart.LowerSelected, 0));
    FillLevel(added);
    chart.Levels.push_back(std::move(added));
  } else {
    ChartLevel& panel = chart.Levels[static_cast<size_t>(box.Level - 1)];
    // Shrinking the vector leaves the reference panel valid, as its element is kept.
    chart.Levels.resize(static_cast<size_t>(box.Level));
    panel.Activity = static_cast<size_t>(std::find(panel.Lines.begin(), panel.Lines.end(), line) -
                                         panel.Lines.begin());
    // The lists are split at a new place, so old row numbers would point to other lines.
    panel.Left.Selected = panel.Right.Selected = -1;
    FillLevel(panel);
  }
  if (chart.AutoNav) chart.Highlighted = {ChartPart::Memo, chart.Depth()};
  FillLower(chart, line);
}

void ToggleChartLists(StructureChart& chart, ChartBox box) {
  ChartLevel* level = LevelOf(chart, box);
  if (level == nullptr) return;
  switch (box.Part) {
  case ChartPart::Memo:
    ToggleList(level->Left);
    // The right list follows only if it now differs, so both end in the same state. If just the
    // right one was collapsed, collapsing the left is enough.
    if (level->Left.Collapsed != level->Right.Collapsed) ToggleList(level->Right);
    break;
  case ChartPart::Left:
    ToggleList(level->Left);
    break;
  case ChartPart::Right:
    ToggleList(level->Right);
    break;
  default:
    break;
  }
}

// While all lines are live, the panels keep their lines, activities and collapsed lists, and only
// the texts are read again; the lower list is scanned afresh and loses its selection.
void RefreshChart(StructureChart& chart, FileRec& file) {
  if (!HoldsOnlyLiveLines(chart, file)) {
    BuildChart(chart, file);
    return;
  }
  for (ChartLevel& level : chart.Levels)
    FillLevel(level);
  if (!chart.Levels.empty()) {
    const ChartLevel& deepest = chart.Levels.back();
    FillLower(chart, deepest.Lines[deepest.Activity]);
  }
}

void ScrollToIndent(FileRec& file) {
  const LineRec* line = file.CurLine;
  if (line == nullptr) return;
  const LineNote* note = TreeNoteOf(line);
  const int indent = note != nullptr && note->D0 > 0 ? note->D0 : 1;
  // No scrolling while the indent is in the left half of the window: with LeftCol 1 and 80
  // columns, indents 1 to 41 stay put.
  if (indent >= file.LeftCol && indent - file.LeftCol <= file.ColsVisible / 2) return;
  int col = indent;
  // Steps back to the start of the word so that it isn't cut at the window's edge: indent 60
  // inside a word starting at 57 gives LeftCol 57.
  while (col > 1 && IsWordOrTree(CharAt(line, col - 1)))
    --col;
  file.LeftCol = col;
}
