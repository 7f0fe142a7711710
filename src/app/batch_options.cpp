// Reading the batch-mode command line.
#include "app/batch_options.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/form_actions.h"
#include "platform/headless_dialogs.h"

// Turns the command-line arguments into one BatchOptions value: run-wide settings, the files to
// open, and a list of steps in the order they were given. One pass over the arguments sorts each
// into a file, a flag, a setting or a step, and checks its value on the spot through the small
// helpers or the form and answer parsers. Files named for keys or clipboard text are read during
// this pass, so a step already holds its text. The first mistake ends the parse with a message and
// no options. The usage text describes the same options and has to be kept in step with the
// parser.
const char* const kUsageText =
    "Usage: quorvane [--home DIR] [FILE]...\n"
    "       quorvane --batch [OPTION]... FILE...\n"
    "       quorvane --version\n"
    "\n"
    "Without --batch the editor opens a window with one edit window per existing FILE.\n"
    "(--quit-on-first-paint ends it once the first edit window has been drawn, for measuring\n"
    "the start-up.)\n"
    "\n"
    "Batch mode runs the same session with nothing on screen: the session defaults, then every\n"
    "FILE that exists is opened in argument order (the last one is active), then the options\n"
    "run in the order given. Then every window closes without asking about unsaved changes.\n"
    "\n"
    "  --home DIR           the program folder (default: $QUORVANE_HOME, else the folder of\n"
    "                       the program file)\n"
    "  --printer FILE       the printer writes the pages of the session's jobs into FILE as text\n"
    "                       lines ended by a line feed, a line holding only a form feed between\n"
    "                       pages (a job starts on a new page), a\n"
    "                       picture as the line \"[picture WxH]\" of its printed size (the page\n"
    "                       is 640 pixels wide and 60 lines of 16 pixels high)\n"
    "  --window COLSxROWS   the text area of every edit window in character cells (80x25)\n"
    "  --activate N         make the N-th open window (in tab order, from 1) the active one,\n"
    "                       as a click on its tab\n"
    "  --keys TEXT          hand TEXT to the active window as a replayed macro: \"##\" and a\n"
    "                       two-character code runs that command; every other character is\n"
    "                       typed; carriage returns and line feeds are left out\n"
    "  --keys-file FILE     the same, with TEXT read from FILE\n"
    "  --answer A           queue A for the next question or prompt: yes, no, cancel, ok, or\n"
    "                       text:VALUE (OK with VALUE entered); form:ACTIONS answers the next\n"
    "                       form shown modally with ACTIONS; a form still shown modally after\n"
    "                       them is closed as by its Close or Cancel; the font dialog takes\n"
    "                       text:NAME,SIZE[,bold] for its OK and, before it,\n"
    "                       apply:NAME,SIZE[,bold] for each press of its Apply\n"
    "  --form NAME:ACTIONS  run ACTIONS on the form or panel NAME, which must be shown\n"
    "  --show NAME          print the form NAME's caption and visibility and its controls in form\n"
    "                       order as NAME.CONTROL.PROP=VALUE lines (caption, text, checked,\n"
    "                       enabled, visible, items, selected, a memo's selection L1:C1-L2:C2,\n"
    "                       value, hint, colour, fontcolour, font; Y/N for yes and no; a line\n"
    "                       break as \\n, a backslash doubled)\n"
    "  --dump               print the active file's lines, each followed by a line feed\n"
    "  --colours            print each line of the active file followed by a line \"fg:\" and\n"
    "                       one letter per character, the foreground colour it is drawn in\n"
    "                       (BMEONPTSGRLYUFAW: black, maroon, green, olive, navy, purple,\n"
    "                       teal, silver, grey, red, lime, yellow, blue, fuchsia, aqua, white)\n"
    "  --state              print the active window's state as key=value lines (encoding=\n"
    "                       utf-8 or 437 for how the file is saved; foundtext= and\n"
    "                       foundat=X,Y,WIDTH while the red found-text label is shown over\n"
    "                       the text; markers= lists the jump-to markers set as\n"
    "                       N:LINE:COL joined by \",\", or none; chart=0|1 and level=N in\n"
    "                       tree-trim mode)\n"
    "  --show chart         print the active window's structure chart: its title, then per\n"
    "                       level \"level N: left=A|B memo=TEXT right=C|D\", then the children\n"
    "                       (\"lower: Level N: E|F\" or \"lower: none\"), and \"full: TEXT\" while "
    "the\n"
    "                       full descriptor is shown; --form chart: acts on\n"
    "                       levelN.left, levelN.memo, levelN.right and lstLowerLevs, and after\n"
    "                       NAME@rightclick the popup items Togglelistboxes1, FullDesc1,\n"
    "                       Refresh1, AutoNav1, MakeLowest1 and CloseChart1 act on NAME;\n"
    "                       scrChart@drag=DX slides the chart (--state shows chartleft=,\n"
    "                       textleft= and cols= while the chart is shown)\n"
    "  --clipboard TEXT     put TEXT on the clipboard (batch mode has one of its own)\n"
    "  --clipboard-file FILE  the same, with TEXT read from FILE\n"
    "  --save-as FILE       write the active file to FILE as plain text (no backup)\n"
    "  --save-html FILE     write the active file to FILE as an HTML page\n"
    "  --save-options       write the options file at the end, with \"Save Options on Close\"\n"
    "                       checked (without it the options file is read, never written)\n"
    "  --help               print this text\n"
    "  --                   every later argument is a FILE\n"
    "\n"
    "ACTIONS are \";\"-separated (\"\\;\" is a literal \";\") and run in order, each on a control "
    "of\n"
    "the form named as in the editor (cboFind, chkWhole, cmdFind ...):\n"
    "  NAME=VALUE           set it as the user would: the text of an edit, combo or memo (it\n"
    "                       takes the focus and its change runs), Y or N for a check box or radio\n"
    "                       button, a number for a spin edit, a 0-based row of a list or @TEXT\n"
    "                       for the row holding TEXT\n"
    "  NAME                 click it\n"
    "  NAME@dblclick  NAME@rightclick  NAME@enter (Enter in it)  NAME@up  NAME@down (spin arrows)\n"
    "  NAME@drag=DX         press the left button on it, move DX pixels across (negative:\n"
    "                       leftwards) and let go\n"
    "  NAME@select=L1:C1-L2:C2  select text in a memo or list (1-based, end column exclusive)\n"
    "  NAME@rightclick=ROW  NAME@dblclick=ROW  on a list: select ROW, then click it\n"
    "The colour and character panels carry names of the editor's own for the controls their\n"
    "captions name:\n"
    "  pnlColour (##cW)     rdoOXText, rdoOTTreeing, rdoOBBlock, rdoOEEndOfFile, ColorGrid1\n"
    "                       (row N is palette colour N: ColorGrid1=N;ColorGrid1 picks the\n"
    "                       foreground, ColorGrid1@rightclick=N the background), lblPreview,\n"
    "                       shpTree1, shpTree2, shpMap1, shpMap2, lblEndOfFile, cmdOAApply,\n"
    "                       cmdODRestoreDefault, cmdOCClose\n"
    "  pnlColSel (##HH)     per colour (FG, then BG): txtFGRed, txtFGGreen, txtFGBlue with the\n"
    "                       spin buttons spnFGRed, spnFGGreen, spnFGBlue (@up, @down), txtFGName\n"
    "                       with spnFGName, chkFGManual, chkFGHex, shpFGMonitor; then\n"
    "                       ColorGrid2, pnlAppear, cmdLoadRGB and cmdSaveRGB (a click for the\n"
    "                       foreground, @rightclick for the background), cmdCloseRGB\n"
    "  pnlChar (##HW)       lblDescription, txtDescription, txtCharacter, lblCharFont with\n"
    "                       spnCharFont, txtNamed, txtNumeric, cmdLoadCode, cmdGetChar,\n"
    "                       cmdSaveCode, cmdCloseChar\n"
    "\n"
    "Acting on a control leaves the one that had the focus. A modal form prints\n"
    "\"form: CAPTION -> ACTIONS\", or \"form: CAPTION -> (no answer)\" when no form:ACTIONS was\n"
    "queued (it is then closed as by Cancel).\n"
    "\n"
    "Standard output shows, in the order they happen, each message box as \"message N: TEXT\",\n"
    "each question as \"question: TEXT -> ANSWER\" (\"(no answer)\" when none was queued), each\n"
    "modal form as above, and the output of --dump, --state and --show. The options file of the "
    "program folder is read first;\n"
    "when there is none the session keeps its defaults and a note goes to standard error.\n"
    "\n"
    "Exit status: 0 when every option ran; 1 when an option could not be carried out (no file\n"
    "open, a save failed (also one made by --keys), a print job's pages could not be written,\n"
    "a form not shown, a control disabled or hidden); 2 on bad usage (also an unknown form,\n"
    "control or action, which ends the run); 3 when a question or a modal form had no answer.\n";

namespace {

// Splits at the first "x" and requires both halves to be used up entirely. "80x25" gives 80 and
// 25, while "80x", "x25", "80x25x" and "80 x25" fail. On failure cols and rows may already have
// been written, so a caller must not use them after a false result.
bool ParseSize(const std::string& text, int& cols, int& rows) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto colsEnd = std::from_chars(begin, begin + x, cols);
  const auto rowsEnd = std::from_chars(begin + x + 1, end, rows);
  // The pointer checks refuse leftover characters that from_chars would simply stop at, and the
  // error codes catch a missing or overflowing number. They come before the range tests, so a
  // number that could not be parsed is not judged by its value.
  return colsEnd.ec == std::errc() && colsEnd.ptr == begin + x && rowsEnd.ec == std::errc() &&
         rowsEnd.ptr == end && cols >= 1 && cols <= 1000 && rows >= 1 && rows <= 1000;
}

// Binary mode keeps carriage returns and line feeds as they are in the file. The text is assigned
// at the end, so a file that cannot be opened leaves the caller's string as it was.
bool ReadWholeFile(const std::string& name, std::string& text) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  // An empty file sets the fail bit of bytes, not of in, so it still counts as read and yields an
  // empty text.
  bytes << in.rdbuf();
  if (in.bad()) return false;
  text = bytes.str();
  return true;
}

} // namespace

// Returns no value as soon as an argument is wrong, with the reason in error; on success error is
// left untouched. The options --batch and --version are not known here and would be reported as
// unknown, so the caller has to deal with them before passing the arguments on.
std::optional<BatchOptions> ParseBatchOptions(const std::vector<std::string>& args,
                                              std::string& error) {
  BatchOptions options;
  bool filesOnly = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The test for filesOnly comes first, so after "--" even "--dump" or a second "--" is a file
    // name. A single dash does not make an option: "-x" is a file too. Files go into their own
    // list, so their place among the options does not matter to the steps.
    if (filesOnly || !arg.starts_with("--")) {
      options.Files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      filesOnly = true;
      continue;
    }
    // Parsing goes on after this flag, so a bad argument later on the line still makes the whole
    // parse fail.
    if (arg == "--help") {
      options.Help = true;
      continue;
    }
    // A flag rather than a step, so its position among the other options has no effect.
    if (arg == "--save-options") {
      options.SaveOptions = true;
      continue;
    }
    // These three take no value, so they are queued here before the value handling below can
    // consume the next argument. The order of Steps is the order on the command line, and
    // repeating an option queues it again.
    if (arg == "--dump" || arg == "--state" || arg == "--colours") {
      BatchStep step;
      step.What = arg == "--dump"    ? BatchStep::Kind::Dump
                  : arg == "--state" ? BatchStep::Kind::State
                                     : BatchStep::Kind::Colours;
      options.Steps.push_back(step);
      continue;
    }
    // An option that takes a value must be listed here as well as having a branch below; a branch
    // alone is not reached, because the option is refused as unknown first.
    const bool takesValue = arg == "--home" || arg == "--printer" || arg == "--window" ||
                            arg == "--keys" || arg == "--keys-file" || arg == "--answer" ||
                            arg == "--save-as" || arg == "--save-html" || arg == "--clipboard" ||
                            arg == "--clipboard-file" || arg == "--form" || arg == "--show" ||
                            arg == "--activate";
    if (!takesValue) {
      error = "unknown option " + arg;
      return std::nullopt;
    }
    // Checked after the name, so an unknown option at the end of the line is reported as unknown
    // and not as lacking a value.
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken whatever it looks like: "--keys --dump" types "--dump", and
    // "--keys --" does not start the list of files. Advancing i here keeps the loop from reading
    // the value again as an argument.
    const std::string& value = args[++i];
    BatchStep step;
    // The default for every step is the raw value; the branches below replace it where the step
    // needs something else.
    step.Value = value;
    // The folder and the printer file are settings of the whole run, so both branches continue
    // without queuing a step. When one is given twice, the later value replaces the earlier.
    if (arg == "--home") {
      if (value.empty()) {
        error = "--home needs a folder";
        return std::nullopt;
      }
      options.Home = value;
      continue;
    }
    if (arg == "--printer") {
      if (value.empty()) {
        error = "--printer needs a file name";
        return std::nullopt;
      }
      options.PrinterFile = value;
      continue;
    }
    if (arg == "--window") {
      if (!ParseSize(value, step.Cols, step.Rows)) {
        error = "--window wants COLSxROWS, each 1 to 1000, not \"" + value + "\"";
        return std::nullopt;
      }
      step.What = BatchStep::Kind::Window;
    } else if (arg == "--activate") {
      const char* end = value.data() + value.size();
      // The window number travels in Cols, which --window uses for its width. The whole value must
      // be a number, so "2a" and an empty value fail, and "0" fails the lower bound. There is no
      // upper bound here, since the number of open windows is not known while parsing.
      const auto [ptr, ec] = std::from_chars(value.data(), end, step.Cols);
      if (ec != std::errc() || ptr != end || step.Cols < 1) {
        error = "--activate wants a window number from 1, not \"" + value + "\"";
        return std::nullopt;
      }
      step.What = BatchStep::Kind::Activate;
    } else if (arg == "--keys") {
      step.What = BatchStep::Kind::Keys;
    } else if (arg == "--keys-file") {
      // Replaces the path in step.Value with the contents of the file. The path is still available
      // for the message because value refers to the argument, not to the step. From here on the
      // step is the same as one made by --keys.
      if (!ReadWholeFile(value, step.Value)) {
        error = "cannot read the keys file " + value;
        return std::nullopt;
      }
      step.What = BatchStep::Kind::Keys;
    } else if (arg == "--clipboard") {
      step.What = BatchStep::Kind::Clipboard;
    } else if (arg == "--clipboard-file") {
      if (!ReadWholeFile(value, step.Value)) {
        error = "cannot read the clipboard file " + value;
        return std::nullopt;
      }
      step.What = BatchStep::Kind::Clipboard;
    } else if (arg == "--show") {
      if (value.empty()) {
        error = "--show needs a form name";
        return std::nullopt;
      }
      step.What = BatchStep::Kind::Show;
      // The name is not compared with the known forms here, so a misspelt one still becomes a
      // step.
      step.FormName = value;
    } else if (arg == "--form") {
      // The first colon divides the value, so later ones belong to the actions: "NAME:cboFind=a:b"
      // gives the form NAME and the actions "cboFind=a:b".
      const size_t colon = value.find(':');
      std::vector<FormAction> actions;
      std::string actionError;
      // Has to come before the substr below: with no colon, npos + 1 would wrap to 0 and the whole
      // value would be parsed as actions.
      if (colon == std::string::npos || colon == 0) {
        error = "--form wants NAME:ACTIONS, not \"" + value + "\"";
        return std::nullopt;
      }
      // The parse serves as a check, so a malformed action is reported before any step runs. The
      // parsed list is dropped and the step carries the text of the actions.
      if (!ParseFormActions(std::string_view(value).substr(colon + 1), actions, actionError)) {
        error = "--form " + actionError;
        return std::nullopt;
      }
      step.What = BatchStep::Kind::Form;
      step.FormName = value.substr(0, colon);
      step.Value = value.substr(colon + 1);
    } else if (arg == "--answer") {
      std::string actionError;
      // Form answers have a checker of their own that explains what is wrong, while the other
      // kinds get the general message below. In both cases step.Value keeps the complete answer,
      // prefix included.
      if (value.starts_with("form:") && !HeadlessDialogs::IsFormAnswer(value, actionError)) {
        error = "--answer " + actionError;
        return std::nullopt;
      }
      if (!value.starts_with("form:") && !HeadlessDialogs::IsAnswer(value)) {
        error =
            "--answer wants yes, no, cancel, ok, text:VALUE, apply:FONT or form:ACTIONS, not \"" +
            value + "\"";
        return std::nullopt;
      }
      step.What = BatchStep::Kind::Answer;
    } else {
      // Only --save-as and --save-html get this far, as every other option with a value has its
      // own branch above. A new one added to the list without a branch would end up here and be
      // queued as SaveHtml.
      if (value.empty()) {
        error = arg + " needs a file name";
        return std::nullopt;
      }
      step.What = arg == "--save-as" ? BatchStep::Kind::SaveAs : BatchStep::Kind::SaveHtml;
    }
    // Reached only by steps whose value passed its checks, since each failure above has already
    // returned.
    options.Steps.push_back(std::move(step));
  }
  return options;
}
