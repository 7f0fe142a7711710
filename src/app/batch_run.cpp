// Running a batch session.
#include "app/batch_run.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "app/batch_keys.h"
#include "app/batch_options.h"
#include "app/program_folder.h"
#include "commands/chart_commands.h"
#include "core/line_store.h"
#include "core/text_file.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/row_runs.h"
#include "editor/window_list.h"
#include "mainwin/file_tabs.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/options_session.h"
#include "mainwin/save_context.h"
#include "mainwin/session_start.h"
#include "platform/clipboard.h"
#include "platform/form.h"
#include "platform/form_actions.h"
#include "platform/form_listing.h"
#include "platform/headless_dialogs.h"
#include "platform/headless_printer.h"

namespace {

// Plays a list of steps against one editing session with nothing on screen and turns the outcome
// into an exit status. RunBatch parses the arguments, installs headless dialogs, a front end and a
// printer, starts the session, opens the files, then hands the steps one at a time to RunFormStep
// or RunStep. Steps find their window through the shared Session and MainWindow, so a step works
// on whatever the earlier ones left behind. Listings go to out and complaints to err. The
// installed objects are locals of RunBatch, so they have to be uninstalled before it returns.
void Dump(const FileRec& file, std::ostream& out) {
  for (const LineRec* line = FirstLine(file); line; line = line->Next)
    out << TextOf(line) << '\n';
}

// Each line, then "fg:" and the letter of the foreground each of its characters is drawn in.
void Colours(const FileRec& file, std::ostream& out) {
  static constexpr char kLetters[] = "BMEONPTSGRLYUFAW";
  for (const LineRec* line = FirstLine(file); line; line = line->Next) {
    RowRec row;
    BuildRowRuns(file, line, row);
    out << TextOf(line) << "\nfg:";
    int run = 0;
    for (int col = 1; col <= Length(line); ++col) {
      // Columns rise along the line, so run only moves forward. EndCol is the last column a run
      // covers: with runs ending at 3 and 8, column 3 stays in the first and column 4 moves on to
      // the second. Columns past the last run's end keep that run.
      while (run + 1 < row.Runs.Count && row.Runs.EndCol[run] < col)
        ++run;
      // The high four bits of the attribute pick the letter: 0x2F shifted right by four is 2,
      // which gives E. The sixteen letters cover indexes 0 to 15.
      out << kLetters[row.Runs.Attr[run] >> 4];
    }
    out << '\n';
  }
}

std::string BlockText(const EditWindow& window) {
  // Both ends must be set and lie in this window; half a block, or one in another window, reads as
  // none. A hidden block still gives its positions, which is why State prints blockhidden beside
  // them.
  if (!Session.BlockBeginLine || !Session.BlockEndLine || Session.BlockBeginWin != window.Handle ||
      Session.BlockEndWin != window.Handle)
    return "none";
  return std::to_string(LineNumberOf(Session.BlockBeginLine)) + ":" +
         std::to_string(Session.BlockBeginCol) + "-" +
         std::to_string(LineNumberOf(Session.BlockEndLine)) + ":" +
         std::to_string(Session.BlockEndCol);
}

// A value other than Tiled or Cascaded reads as Zoomed.
const char* ArrangementName(WindowArrangement arrangement) {
  switch (arrangement) {
  case WindowArrangement::Tiled:
    return "Tiled";
  case WindowArrangement::Cascaded:
    return "Cascaded";
  default:
    return "Zoomed";
  }
}

// Writes name=value lines. Those about the file need an active window, while markers, clipboard,
// windows, arrangement, tabs and caption are written without one too, so a session with no file
// still gives a report.
void State(std::ostream& out) {
  const EditWindow* window = Session.ActiveEdit;
  if (window) {
    const FileRec& file = window->File;
    out << "file=" << file.FileName << '\n'
        << "line=" << file.CurLineNo << '\n'
        << "col=" << file.CursorCol << '\n'
        << "row=" << file.CursorRow << '\n'
        << "top=" << (file.TopLine ? LineNumberOf(file.TopLine) : 0) << '\n'
        << "left=" << file.LeftCol << '\n'
        << "lines=" << file.LineCount << '\n'
        << "modified=" << int(file.Modified != 0) << '\n'
        << "encoding=" << (file.Encoding == TextEncoding::Utf8 ? "utf-8" : "437") << '\n'
        << "treed=" << int(file.Treed) << '\n'
        << "trim=" << int(file.TrimLevel) << '\n'
        << "insert=" << int(window->InsertMode) << '\n'
        << "block=" << BlockText(*window) << '\n'
        << "blockhidden=" << int(Session.BlockHidden) << '\n';
    // The lines from here to the found text appear only under their own conditions, so a reader of
    // the report has to find values by name, not by position.
    if (file.TrimLevel != 0)
      out << "chart=" << int(ChartShown(*window)) << '\n'
          << "level=" << int(file.TrimLevel) << '\n';
    if (ChartShown(*window))
      out << "chartleft=" << window->Chart.Left << '\n'
          << "textleft=" << file.TextLeft << '\n'
          << "cols=" << file.ColsVisible << '\n';
    const InfoBox& found = window->Screen.FoundText;
    if (found.Shown)
      out << "foundtext=" << found.Text << '\n'
          << "foundat=" << found.X << ',' << found.Y << ',' << found.Width << '\n';
  }
  std::string markers;
  for (size_t i = 0; i < Session.MarkerTable.size(); ++i) {
    const MarkerEntry& marker = Session.MarkerTable[i];
    if (!marker.Line) continue;
    markers += (markers.empty() ? "" : ",") + std::to_string(i + 1) + ":" +
               std::to_string(LineNumberOf(marker.Line)) + ":" + std::to_string(marker.Col);
  }
  out << "markers=" << (markers.empty() ? std::string("none") : markers) << '\n';
  // Only the length is printed, so empty text gives 0 and a clipboard holding no text gives none.
  const std::optional<std::string> clip = TheClipboard().Text();
  out << "clipboard=" << (clip ? std::to_string(clip->size()) : std::string("none")) << '\n';
  out << "windows=" << OpenWindows().size() << '\n';
  out << "arrangement=" << ArrangementName(MainWindow.Arrangement) << '\n';
  std::string tabs;
  for (const std::string& label : TabLabels())
    tabs += (tabs.empty() ? "" : "|") + label;
  out << "tabs=" << tabs << '\n';
  out << "caption=" << (window ? window->Caption : std::string()) << '\n';
}

// Names just the steps that can reach the messages at the end of RunStep; the others return
// earlier or go through RunFormStep.
const char* StepName(BatchStep::Kind kind) {
  switch (kind) {
  case BatchStep::Kind::Keys:
    return "--keys";
  case BatchStep::Kind::SaveAs:
    return "--save-as";
  case BatchStep::Kind::SaveHtml:
    return "--save-html";
  default:
    return "";
  }
}

// The exit status a form action that could not run gives, its reason on err.
int FormProblemStatus(const FormActionResult& result, std::string_view option, std::ostream& err) {
  // Done writes nothing, which lets RunBatch pass the result of each step through here.
  if (result.Status == FormActionStatus::Done) return kBatchOk;
  err << "quorvane: " << option << ": " << result.Reason << '\n';
  return result.Status == FormActionStatus::BadUsage ? kBatchBadUsage : kBatchOptionFailed;
}

int RunFormStep(const BatchStep& step, std::ostream& out, std::ostream& err) {
  const char* option = step.What == BatchStep::Kind::Show ? "--show" : "--form";
  Form* form = FindForm(step.FormName);
  // An unknown form counts as bad usage, which stops the run, where a failed save would let the
  // later steps go on.
  if (!form) {
    err << "quorvane: " << option << ": there is no form " << step.FormName << '\n';
    return kBatchBadUsage;
  }
  if (step.What == BatchStep::Kind::Show) {
    ListForm(*form, out);
    return kBatchOk;
  }
  return FormProblemStatus(RunFormActions(*form, step.Value), option, err);
}

// Runs one step; false when it could not be carried out.
bool RunStep(const BatchStep& step, HeadlessDialogs& dialogs, const BatchFrontEnd& frontEnd,
             std::ostream& out, std::ostream& err) {
  // Read again for each step, because the step before may have opened, closed or switched windows.
  // It is null when no file is open.
  EditWindow* window = Session.ActiveEdit;
  switch (step.What) {
  case BatchStep::Kind::Window:
    // The size goes to each window open at this moment, not just the active one; a window opened
    // by a later step is not reached.
    for (EditWindow* w : OpenWindows()) {
      w->File.ColsVisible = step.Cols;
      w->File.RowsVisible = step.Rows;
      // The pixel size that lays out to those cells, for what sizes itself by the window.
      w->Screen.Width = kDefaultTextLeft + step.Cols * w->File.CharWidth + kVScrollWidth;
      w->Screen.Height = step.Rows * w->File.LineHeight + 2 * kStatusBarHeight;
      // Comes after the sizes are set, so that the rows are built for the new ones.
      BuildRows(*w);
    }
    return true;
  case BatchStep::Kind::Answer:
    // The answer only waits here, so --answer has to stand before the step that raises the
    // question.
    dialogs.QueueAnswer(step.Value);
    return true;
  case BatchStep::Kind::Dump:
    // Having no file is no failure for a listing: it writes nothing and succeeds, unlike the keys
    // and saves below.
    if (window) Dump(window->File, out);
    return true;
  case BatchStep::Kind::Colours:
    if (window) Colours(window->File, out);
    return true;
  case BatchStep::Kind::State:
    State(out);
    return true;
  case BatchStep::Kind::Clipboard:
    TheClipboard().SetText(step.Value);
    return true;
  case BatchStep::Kind::Activate:
    // Cols counts windows from 1 and SelectTab from 0: with two entries in the list, 2 selects
    // index 1 and 3 is refused.
    if (step.Cols > static_cast<int>(MainWindow.OpenFileList.size())) {
      err << "quorvane: --activate: there is no window " << step.Cols << '\n';
      return false;
    }
    SelectTab(step.Cols - 1);
    return true;
  default:
    break;
  }
  if (!window) {
    err << "quorvane: " << StepName(step.What) << ": no file is open\n";
    return false;
  }
  if (step.What == BatchStep::Kind::Keys) return ReplayKeys(step.Value, frontEnd);
  const bool asHtml = step.What == BatchStep::Kind::SaveHtml;
  if (WriteFile(window->File, step.Value, false, false, false, asHtml, SaveContextOf(*window)))
    return true;
  err << "quorvane: " << StepName(step.What) << ": " << step.Value << " was not written\n";
  return false;
}

} // namespace

int RunBatch(const std::vector<std::string>& args, const std::string& executable, std::ostream& out,
             std::ostream& err) {
  std::string error;
  const std::optional<BatchOptions> options = ParseBatchOptions(args, error);
  // Bad usage and --help return before anything is installed, so they have nothing to take down.
  if (!options) {
    err << "quorvane: " << error << "\nTry 'quorvane --help'.\n";
    return kBatchBadUsage;
  }
  if (options->Help) {
    out << kUsageText;
    return kBatchOk;
  }

  // The dialogs, front end and printer go in before StartSession, so that whatever the start-up
  // asks or shows already reaches them.
  HeadlessDialogs dialogs(out);
  InstallDialogs(&dialogs);
  BatchFrontEnd frontEnd;
  InstallFrontEnd(&frontEnd);
  HeadlessPrinter printer;
  printer.OutputFile = options->PrinterFile;
  InstallPrinter(&printer);
  TheClipboard().Clear(); // each batch session starts with an empty clipboard of its own
  StartSession(ProgramPathFor(options->Home, std::getenv("QUORVANE_HOME"), executable));
  const OptionsLoadResult loaded = ActivateMainWindow();
  // Ends the run before a file is opened. This early return has to repeat the take-down at the end
  // of the function.
  if (loaded.Status == OptionsLoad::RenameFailed) {
    err << "quorvane: cannot rename " << loaded.Path << " to " << kOptionsFileName << "\n";
    EndSession();
    InstallFrontEnd(nullptr);
    InstallDialogs(nullptr);
    InstallPrinter(nullptr);
    return kBatchOptionFailed;
  }
  // A missing options file is only reported; it does not change the exit status.
  if (loaded.Status == OptionsLoad::Missing)
    err << "quorvane: no options file " << loaded.Path << ": the session uses the defaults\n";
  MainWindow.MenuStage = HiddenMenuStage::Ready;
  // The options are written at the end, so the session runs with "Save &Options on Close" checked.
  MainWindow.SaveOptionsOnClose = options->SaveOptions;
  for (const std::string& file : options->Files) {
    // OpenEditWindow is given no name, so the buffer has to be filled before each call.
    MainWindow.FileNameBuffer = file;
    OpenEditWindow(true);
  }
  // A save that fails inside the keys, or behind a question, fails the run as a failed option does.
  const int failedSaves = FailedSaveCount();
  bool allRan = true;
  bool badUsage = false;
  for (const BatchStep& step : options->Steps) {
    // Once the session is quitting, the remaining steps are skipped without counting as failures.
    if (frontEnd.Quitting()) break;
    int status = kBatchOk;
    if (step.What == BatchStep::Kind::Form || step.What == BatchStep::Kind::Show)
      status = RunFormStep(step, out, err);
    else if (!RunStep(step, dialogs, frontEnd, out, err))
      status = kBatchOptionFailed;
    // A modal form met during the step may have been driven by actions that could not run.
    const int modalStatus = FormProblemStatus(dialogs.TakeFormProblem(), "--answer", err);
    // The step's own problem comes first. A plain failure lets later steps run, but bad usage from
    // either source stops the loop: a step failing with 1 while its modal form reports 2 ends the
    // run with 2.
    if (status == kBatchOk) status = modalStatus;
    if (status == kBatchOptionFailed) allRan = false;
    if (status == kBatchBadUsage || modalStatus == kBatchBadUsage) {
      badUsage = true;
      break;
    }
  }
  if (FailedSaveCount() != failedSaves) allRan = false;
  // So does a print job whose pages could not be written.
  if (printer.JobsFailed > 0) allRan = false;
  // Written while the session is still up, and skipped after bad usage.
  if (!badUsage && options->SaveOptions && !SaveOptionsFile()) allRan = false;
  // The session ends before the headless objects are removed, so its closing work can still reach
  // them.
  EndSession();
  out.flush();
  InstallFrontEnd(nullptr);
  InstallDialogs(nullptr);
  InstallPrinter(nullptr);
  // Bad usage outranks an unanswered question, which outranks a failure: a failed save together
  // with an unanswered question gives 3.
  if (badUsage) return kBatchBadUsage;
  if (dialogs.HadUnanswered()) return kBatchUnanswered;
  return allRan ? kBatchOk : kBatchOptionFailed;
}
