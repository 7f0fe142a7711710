// Opening and closing the structure chart.
#include "commands/chart_commands.h"

#include "commands/chart_form.h"
#include "core/session_options.h"
#include "editor/chart_text_area.h"
#include "editor/edit_window.h"
#include "editor/status_bar.h"
#include "platform/dialogs.h"
#include "structure/language_list.h"
#include "structure/tree_trim_mode.h"

namespace {

// Switches the structure chart of an edit window on and off. Opening enters tree-trim mode if the
// file has no trim level yet, builds the chart, and only then points the file at it and lays the
// window out again. Closing withdraws that pointer, leaves the mode and empties the chart.
constexpr std::string_view kNoActivity =
    "No structure chart: the file holds no statement line to chart";

void OpenChart(EditWindow& window) {
  FileRec& file = window.File;
  // Remembers whether this call entered the mode, so that a failed build leaves it again only
  // then; a file that was trimmed before keeps its level.
  const bool enteredTrim = file.TrimLevel == 0;
  if (enteredTrim) {
    window.TrimSpacersShown = true;
    if (!EnterTreeTrim(file, FindLanguage(file.FileName))) return;
  }
  file.ChartWidth = Session.ChartWidthDefault;
  if (!BuildChart(window.Chart, file)) {
    if (enteredTrim) LeaveTreeTrim(file);
    UpdateStatusBar(window);
    TheDialogs().Box(BoxKind::Information, BoxButtons::Ok, kNoActivity);
    return;
  }
  // The file only points at the window's own Chart. CloseChart therefore clears this pointer first
  // and empties the chart last, after the new layout.
  file.ChartBox = &window.Chart;
  file.ChartBoxIsList = 0;
  RelayOutForChart(window, true);
  UpdateStatusBar(window);
  SyncChartForm();
}

} // namespace

void CloseChart(EditWindow& window) {
  FileRec& file = window.File;
  file.ChartBox = nullptr;
  file.ChartBoxIsList = 0;
  file.ChartWidth = Session.ChartWidthDefault;
  LeaveTreeTrim(file);
  RelayOutForChart(window, false);
  window.Chart = {};
  UpdateStatusBar(window);
  SyncChartForm();
}

void StructureChartCommand(EditWindow& window, bool) {
  if (ChartShown(window))
    CloseChart(window);
  else
    OpenChart(window);
}
