// The treeing and tree-trim commands of an edit window.
#include "commands/tree_commands.h"

#include "commands/chart_commands.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/status_bar.h"
#include "structure/language_list.h"
#include "structure/tree_engine.h"
#include "structure/tree_trim.h"
#include "structure/tree_trim_mode.h"

namespace {

// Connects the window's tree commands to the treeing and trim engines and brings the status bar up
// to date afterwards. The treeing commands first refuse to run in trim mode, then set
// BlockTreeStyle where needed and go through TreeWindow. The trim commands work on the file's
// TrimLevel, where 0 means trim mode is off, and pass on the window's own choice of whether
// spacers are shown.
constexpr int kMessageNotInTrimMode = 5;
constexpr uint8_t kRepaintAll = 54;

int LanguageOf(const EditWindow& window) {
  return FindLanguage(window.File.FileName);
}

} // namespace

void TreeWindow(EditWindow& window, char mode) {
  const TreeOutcome outcome =
      TreeFile(window.File, LanguageOf(window), window.Screen.FontName, mode);
  // An outcome that is not done leaves font, caption and status bar as they were.
  if (!outcome.Done) return;
  if (outcome.FontReplaced) {
    window.Screen.FontName = "Terminal";
    if (window.Screen.Sink != nullptr) window.Screen.Sink->LayoutChanged();
  }
  UpdateStatusBar(window);
  // Set after UpdateStatusBar, so this caption is the one that stands.
  if (!outcome.TreePanel.empty()) window.Screen.Status.Tree.Caption = outcome.TreePanel;
}

void LineTreeCommand(EditWindow& window, bool plain) {
  if (RefusedInTrimMode(window)) return;
  // Set before TreeWindow runs the engine; untreeing leaves the style alone.
  if (plain) BlockTreeStyle = 0;
  TreeWindow(window, plain ? 't' : 'u');
}

void BlockTreeCommand(EditWindow& window, bool) {
  if (RefusedInTrimMode(window)) return;
  BlockTreeStyle = 1;
  TreeWindow(window, 't');
}

void TreeTrimCommand(EditWindow& window, bool) {
  // While a chart is shown the command just closes it, and trim mode stays as it is.
  if (ChartShown(window)) {
    CloseChart(window);
    return;
  }
  FileRec& file = window.File;
  if (file.TrimLevel == 0) {
    // A negative language means none was found for the file name, and trim mode is not entered.
    if (LanguageOf(window) < 0) return;
    window.TrimSpacersShown = true;
    EnterTreeTrim(file, LanguageOf(window));
  } else if (!LeaveTreeTrim(file)) {
    return;
  }
  window.Screen.TreeLineBox.Shown = false;
  UpdateStatusBar(window);
}

void TrimLevelCommand(EditWindow& window, bool) {
  if (window.File.TrimLevel == 0) {
    ShowWarning(kMessageNotInTrimMode);
    return;
  }
  const std::string& code = Session.LastCode;
  // "Z3" gives 3; a code of another length or without a digit in second place gives 0, which shows
  // all levels.
  const int levels = code.size() == 2 && code[1] >= '0' && code[1] <= '9' ? code[1] - '0' : 0;
  ShowTrimLevels(window.File, window.TrimSpacersShown, levels);
  UpdateStatusBar(window);
}

void TrimLevelMoreCommand(EditWindow& window, bool) {
  ShowOneLevelMore(window.File, window.TrimSpacersShown);
  UpdateStatusBar(window);
}

void TrimLevelLessCommand(EditWindow& window, bool) {
  ShowOneLevelLess(window.File, window.TrimSpacersShown);
  UpdateStatusBar(window);
}

void TrimSpacersCommand(EditWindow& window, bool) {
  // The choice flips outside trim mode too, but there the cursor needs no moving.
  window.TrimSpacersShown = !window.TrimSpacersShown;
  FileRec& file = window.File;
  Session.RepaintFlags = kRepaintAll;
  // Hiding spacers may hide the cursor line itself; the cursor must stay on a shown row.
  if (file.TrimLevel != 0 && file.CurLine != nullptr &&
      !LineShownInTrim(file, file.CurLine, window.TrimSpacersShown))
    RepositionInTrim(file, window.TrimSpacersShown);
  UpdateStatusBar(window);
}
