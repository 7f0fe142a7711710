// The HTML restructure, unstructure and unwanted-space commands of an edit window.
#include "mainwin/html_restructure_commands.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>

#include "commands/block_state.h"
#include "commands/number_prompt.h"
#include "commands/tree_commands.h"
#include "core/line_store.h"
#include "core/message_table.h"
#include "editor/build_rows.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/repaint_flags.h"
#include "editor/scroll.h"
#include "mainwin/html_colours.h"
#include "mainwin/kept_settings.h"
#include "mainwin/main_window_state.h"
#include "platform/dialogs.h"
#include "structure/html_restructure.h"
#include "structure/html_split_pass.h"
#include "structure/html_tag_join.h"
#include "structure/html_unstructure.h"
#include "structure/html_unwanted_spaces.h"
#include "structure/tree_engine.h"

namespace {

constexpr int kMessageTagMismatch = 49;
constexpr long kDeepestStep = 10;

// The first line of a restructured page: when and on what date it was restructured.
std::string HeaderLine() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char time[16];
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  return std::string(kRestructureHeaderPrefix) + time + " " + Session.SessionDate + ".>";
}

bool Refused(const EditWindow& window) {
  return !NeedHtmlWindow(window) || RefusedInTrimMode(window);
}

void ClearWindowBlock(const EditWindow& window) {
  if (Session.BlockWindow != window.Handle) return;
  ClearBlockDisplay(true);
  ClearBlockFields();
}

// The window's lines were rewritten as a whole: its earlier undo records no longer fit them and
// are skipped from now on; the page is coloured afresh.
void Rewritten(EditWindow& window) {
  window.FileSerial = ++MainWindow.FileSerialCounter;
  ColourHtmlWindow(window);
  Session.RepaintFlags = kRepaintAll;
}

// Joins directly nested elements onto shared lines and trees the result; a start tag whose
// element ends in another end tag is blocked and reported.
void ShareLines(EditWindow& window, int step) {
  const std::optional<TagMismatch> mismatch = JoinNestedTags(window.File, step);
  TreeWindow(window, 't');
  if (!mismatch) return;
  BuildRows(window); // the rows of the new lines, for the jump to find its line on them
  GoToPosition(window, mismatch->Line, mismatch->BeginCol);
  Session.BlockRect = false;
  KeepAsBaseline();
  SetBlockRange(window, mismatch->Line, mismatch->BeginCol, mismatch->Line, mismatch->EndCol);
  ShowWarning(kMessageTagMismatch);
}

} // namespace

void RestructureHtmlCommand(EditWindow& window, bool) {
  if (Refused(window)) return;
  const std::optional<NumberEntry> entry = PromptNumber("Tag nesting indentation (1 to 10)", "1");
  if (!entry) return;
  const int step = static_cast<int>(std::clamp(entry->Value, 1L, kDeepestStep));
  const BoxAnswer layout = TheDialogs().Box(
      BoxKind::Confirmation, BoxButtons::YesNoCancel,
      "YES for one tag per line, NO for multiple tags per line where possible, or CANCEL");
  if (layout == BoxAnswer::Cancel) return;
  const std::vector<std::string> page = RestructureHtmlPage(window.File, step, HeaderLine());
  if (page.size() > static_cast<size_t>(kMaxLineCount)) {
    ShowWarning(kMessageLineLimit);
    return;
  }
  ClearWindowBlock(window);
  BlockTreeStyle = 1;
  ReplaceAllLines(window.File, page);
  TreeWindow(window, 'T');
  if (layout == BoxAnswer::No) ShareLines(window, step);
  Rewritten(window);
}

void UnstructureHtmlCommand(EditWindow& window, bool) {
  if (Refused(window)) return;
  TreeWindow(window, 'U');
  RemoveIndentation(window.File);
  Rewritten(window);
}

void RemoveUnwantedSpacesCommand(EditWindow& window, bool) {
  if (Refused(window)) return;
  if (!RemoveUnwantedSpaces(window.File)) {
    ShowWarning(kMessageLineLimit);
    return;
  }
  Rewritten(window);
}
