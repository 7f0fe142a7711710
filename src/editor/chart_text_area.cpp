// Laying the text out beside the structure chart, and sliding the chart.
#include "editor/chart_text_area.h"

#include <algorithm>
#include <cstdlib>

#include "core/line_rec.h"
#include "editor/caret.h"
#include "editor/edit_window.h"
#include "editor/form_resize.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "structure/structure_chart.h"

namespace {

constexpr int kTextGap = 12;      // between the chart's right edge and the text
constexpr int kSlideStart = 10;   // a move of more than this slides
constexpr int kUncoveredAt = -30; // where the first slide puts a chart that hid the text
constexpr int kBarGap = 4;

int ChartRight(const EditWindow& window) {
  return window.Chart.Left + window.File.ChartWidth;
}

// Pixels between the text's left edge and the scroll bar; negative when the chart reaches past the
// bar.
int TextInView(const EditWindow& window) {
  return window.Screen.Width - kVScrollWidth - window.File.TextLeft;
}

} // namespace

bool ChartShown(const EditWindow& window) {
  return window.File.ChartBox != nullptr;
}

bool TextBesideChart(const EditWindow& window) {
  return ChartShown(window) && (window.Chart.Slid || ChartRight(window) < window.Screen.Width);
}

void RelayOutForChart(EditWindow& window, bool toIndent) {
  FileRec& file = window.File;
  if (ChartShown(window)) {
    // Saved on the first layout only: a slide comes through here again with ColsVisible already
    // narrowed, and saving that would lose the width to return to.
    if (!window.Chart.Laid) window.Chart.ColsBefore = file.ColsVisible;
    window.Chart.Laid = true;
    file.TextLeft = TextLeftBesideChart(window);
    // At least one column is kept, as the computed number falls below zero when the chart covers
    // the window.
    file.ColsVisible = std::clamp(ColumnsBesideChart(window), 1, kMaxLineLength);
    window.Chart.TextShown = TextBesideChart(window);
  } else {
    file.TextLeft = kDefaultTextLeft;
    file.ColsVisible = window.Chart.ColsBefore;
  }
  if (toIndent && window.Chart.TextShown) ScrollToIndent(file);
  FollowTabLine(window);
  if (window.Screen.Sink) window.Screen.Sink->LayoutChanged();
  ApplyRepaint(window, kRepaintAll);
}

int TextLeftBesideChart(const EditWindow& window) {
  return ChartRight(window) + kTextGap;
}

int ColumnsBesideChart(const EditWindow& window) {
  const int remaining = window.Screen.Width - ChartRight(window);
  // With 500 pixels remaining, of which bar and gap take 20, and characters 8 wide, this gives 480
  // / 8 - 1 = 59 columns. The lower bound of 1 prevents a division by zero.
  return (remaining - kVScrollWidth - kBarGap) / std::max(window.File.CharWidth, 1) - 1;
}

void PressChartBackground(EditWindow& window, int x) {
  window.Chart.Sliding = true;
  window.Chart.SlideFrom = x;
}

void DragChartBackground(EditWindow& window, int x) {
  StructureChart& chart = window.Chart;
  if (!chart.Sliding || !ChartShown(window)) return;
  const int moved = x - chart.SlideFrom;
  // SlideFrom is kept for small moves, so they add up: 6 pixels and then 6 more slide the chart by
  // 12.
  if (std::abs(moved) <= kSlideStart) return;
  // For a chart 300 wide, Left -250 moved by -100 stops at -300, and Left -50 moved by 80 stops at
  // 0. A chart hiding the text jumps to its fixed place whichever way it was dragged.
  if (TextBesideChart(window))
    chart.Left = std::clamp(chart.Left + moved, -window.File.ChartWidth, 0);
  else
    chart.Left = kUncoveredAt;
  // Makes TextBesideChart true from now on, so the next move follows the mouse instead of jumping
  // again.
  chart.Slid = true;
  // The next move is measured from here; otherwise the distance already slid would be counted
  // twice.
  chart.SlideFrom = x;
  RelayOutForChart(window, false);
}

void ReleaseChartBackground(EditWindow& window) {
  // A release without a press on the background leaves the caret as it was.
  if (!window.Chart.Sliding) return;
  window.Chart.Sliding = false;
  if (TextInView(window) >= kTextGap)
    ShowCaret(window);
  else
    HideCaret(window);
}
