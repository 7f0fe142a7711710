// The structure chart as a model: the level panels around the cursor's activity and its children.
#pragma once

#include <string>
#include <vector>

struct FileRec;
struct LineRec;

inline constexpr int kListExpandedHeight = 80;
inline constexpr int kListCollapsedHeight = 20;

// A left or right sibling list of a level panel.
struct ChartList {
  std::vector<std::string> Entries; // descriptors of the siblings, in file order
  bool Collapsed = false;
  int Selected = -1;   // the selected entry; -1 for none
  int Remembered = -1; // the selection kept while collapsed
};

// One level panel: the ancestor at that level in the memo, its siblings on either side.
struct ChartLevel {
  std::vector<LineRec*> Lines; // left siblings, the activity, right siblings, in file order
  size_t Activity = 0;         // index of the activity in Lines
  std::string Memo;
  ChartList Left;
  ChartList Right;
};

// The box a click or a popup acts on.
enum class ChartPart { None, Memo, Left, Right, Lower };
struct ChartBox {
  ChartPart Part = ChartPart::None;
  int Level = 0; // 1-based; unused for the lower-level list
};

struct StructureChart {
  std::vector<ChartLevel> Levels; // level n at index n - 1
  std::vector<LineRec*> LowerLines;
  std::vector<std::string> Lower; // descriptors of the children of the deepest activity
  int LowerSelected = -1;
  ChartBox Highlighted;
  bool AutoNav = true;
  bool FullDesc = false;
  std::string FullText;  // the full descriptor panel's text
  int Left = 0;          // the chart box's left edge: 0, or less once slid to the left
  bool Slid = false;     // slid at least once: the text stays shown beside it
  bool Sliding = false;  // the left button is down on the chart's background
  int SlideFrom = 0;     // where the slide last moved the chart from
  bool Laid = false;     // the text has been laid out beside the chart
  bool TextShown = true; // text is in view beside the chart, so navigating scrolls it
  int ColsBefore = 80;   // the window's text columns before the chart opened

  int Depth() const { return static_cast<int>(Levels.size()); }
};

// The entries a list shows: a collapsed list shows only its inserted first entry, the number of
// its descriptors " decriptors to the " left or right.
std::vector<std::string> ShownEntries(const ChartList& list, bool leftSide);

// Builds the chart for the cursor line of a file in tree-trim mode; false, leaving the chart
// empty, when the file holds no activity.
bool BuildChart(StructureChart& chart, FileRec& file);

// The line of the entry a box stands for (the selected one, or the first), or none: a collapsed
// or empty list, or a line that is no longer in the file.
LineRec* LocateChartEntry(StructureChart& chart, FileRec& file, ChartBox box);
// A left click: highlight the box and, with automatic navigation, move the cursor to its entry.
void ClickChartBox(StructureChart& chart, FileRec& file, ChartBox box, bool spacersShown);
// The full descriptor option on or off; when on, the panel shows the highlighted entry's whole
// line, or the cursor line's, without its leading blanks.
void SetFullDescriptor(StructureChart& chart, FileRec& file, bool on);
// The entry of the box becomes the lowest expanded level.
void MakeLowestLevel(StructureChart& chart, FileRec& file, ChartBox box);
// Collapses or expands the box's list (both of a memo's level, kept the same height).
void ToggleChartLists(StructureChart& chart, ChartBox box);
// Re-reads every descriptor. When a line the chart refers to has left the file, the chart is
// built again from the cursor line instead, so no released line is ever read.
void RefreshChart(StructureChart& chart, FileRec& file);
// Shows the horizontal part of the cursor line from its indent: the rule shared by building and
// navigating.
void ScrollToIndent(FileRec& file);
