// The print dialog's controls, the rules that keep them in step, and the checks before printing.
#include "mainwin/print_dialog.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "commands/block_state.h"
#include "core/line_rec.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace {

// Asks what part of a file to print and in which font, then hands a ListingRequest to
// PrintListing. Run prepares the state for one window: it counts the lines, locates the marked
// block, sets the controls and shows the form modally. While the form is up, ChoosePart keeps the
// line numbers in step with the radio buttons, and the font handlers change PrintFont. The OK
// button leads to Print, which checks the range and the font and builds the request from the
// controls and the session's block columns. Print relies on Target and the block fields that Run
// has set.
constexpr int kDialogWidth = 420;
constexpr int kDialogHeight = 300;
// The size of the two fonts a click in the font group chooses.
constexpr int kClickFontSize = 9;

std::unique_ptr<PrintDialog>& Instance() {
  static std::unique_ptr<PrintDialog> dialog;
  return dialog;
}

// Reduces a font name to a short key for FontAccepted: "MS LineDraw" gives "ms l" and "Courier
// New" gives "cour". The cast to unsigned char keeps tolower defined for bytes above 127.
std::string FirstLettersLower(const std::string& name) {
  std::string letters = name.substr(0, 4);
  for (char& c : letters)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return letters;
}

constexpr char kQuestionEnd[] = "Select Ok to continue, or Cancel.";

} // namespace

PrintDialog::PrintDialog()
    : All(Place(Window.Add(ControlKind::Radio, "rdoAll", "Print all lines"), "", 12, 10, 180, 17)),
      Range(Place(Window.Add(ControlKind::Radio, "rdoRange", "Print line range"), "", 12, 30, 180,
                  17)),
      Block(Place(Window.Add(ControlKind::Radio, "rdoBlock", "Print marked block"), "", 12, 50, 180,
                  17)),
      RangeGroup(Place(Window.Add(ControlKind::Panel, "pnlRange", "Line number range to print"), "",
                       200, 8, 210, 80)),
      FromLabel(Place(Window.Add(ControlKind::Label, "lblFrom", "From line number"), "pnlRange", 8,
                      20, 110, 16)),
      From(Place(Window.Add(ControlKind::SpinEdit, "spnFrom"), "pnlRange", 124, 18, 76, 21)),
      ToLabel(Place(Window.Add(ControlKind::Label, "lblTo", "To line number"), "pnlRange", 8, 48,
                    110, 16)),
      To(Place(Window.Add(ControlKind::SpinEdit, "spnTo"), "pnlRange", 124, 46, 76, 21)),
      MaxLabel(Place(Window.Add(ControlKind::Label, "lblMax"), "", 200, 92, 210, 16)),
      Headings(
          Place(Window.Add(ControlKind::Check, "chkHeadings", "Print Headings at top of listing"),
                "", 12, 116, 260, 17)),
      LineNos(Place(Window.Add(ControlKind::Check, "chkLineNos", "Print line numbers on listing"),
                    "", 12, 136, 260, 17)),
      FontGroup(
          Place(Window.Add(ControlKind::Panel, "grpFont", "Print Font"), "", 12, 160, 396, 76)),
      FontText(Place(Window.Add(ControlKind::Edit, "txtFont"), "grpFont", 8, 18, 240, 21)),
      Example(Place(Window.Add(ControlKind::Edit, "txtExample"), "grpFont", 8, 46, 240, 21)),
      ChangeFont(Place(Window.Add(ControlKind::Button, "cmdFont", "Change &Font"), "grpFont", 256,
                       18, 130, 25)),
      Setup(
          Place(Window.Add(ControlKind::Button, "BitBtn1", "Printer Setup"), "", 12, 250, 120, 30)),
      Ok(Place(Window.Add(ControlKind::Button, "OKBtn", "&OK"), "", 200, 250, 96, 30)),
      Cancel(Place(Window.Add(ControlKind::Button, "CancelBtn", "&Cancel"), "", 306, 250, 96, 30)) {
  Window.Width = kDialogWidth;
  Window.Height = kDialogHeight;
  Window.CloseControl = Cancel.Name;
  All.Group = Range.Group = Block.Group = "part";
  From.Hint = "First line to be printed";
  To.Hint = "Last line to be printed";
  LineNos.Hint = "ON to print line numbers to left of each line";
  ChangeFont.Hint = "Change font for printing (leaves current font on screen)";
  FontText.FontColour = Example.FontColour = "black";

  All.OnClick = Range.OnClick = Block.OnClick = [this] { ChoosePart(); };
  // A left or right click anywhere on these three picks one of the two fonts whose keys, "term"
  // and "ms l", pass the treeing check in FontAccepted.
  for (Control* part : {&FontGroup, &FontText, &Example}) {
    part->OnClick = [this] { SetFont("Terminal"); };
    part->OnRightClick = [this] { SetFont("MS LineDraw"); };
  }
  ChangeFont.OnClick = [this] {
    // An empty result leaves PrintFont and the sample as they were.
    if (const std::optional<FontSpec> chosen = TheDialogs().PickFont(PrintFont, false, {})) {
      PrintFont = *chosen;
      ShowFont();
    }
  };
  Setup.OnClick = [] { ThePrinter().Setup(); };
  Ok.OnClick = [this] { Print(); };
  Cancel.OnClick = [this] {
    ButtonDown = false;
    Window.Hide();
  };
}

void PrintDialog::ChoosePart() {
  const bool range = Range.Checked;
  RangeGroup.Enabled = From.Enabled = To.Enabled = FromLabel.Enabled = ToLabel.Enabled = range;
  if (All.Checked) {
    From.Value = 1;
    To.Value = LineCount;
  } else if (Block.Checked) {
    From.Value = BlockFirst;
    To.Value = BlockLast;
  }
}

void PrintDialog::ShowFont() {
  FontText.Text = PrintFont.Name + " :" + std::to_string(PrintFont.Size);
  Example.Text = "ABC \xC3\xC0\xB3\xBF\xAE\xAF";
}

void PrintDialog::SetFont(const char* name) {
  // Sets name, size and bold only; the pitch stays at its default in FontSpec.
  PrintFont = FontSpec{name, kClickFontSize, false};
  ShowFont();
}

// Returns true at once for a suitable font and otherwise leaves the decision to the user. A treed
// file is judged by the font's name alone. For other files a fixed pitch passes, a variable pitch
// brings the question, and any other pitch falls back to the name: "Courier New" passes, "Arial"
// is asked about.
bool PrintDialog::FontAccepted() const {
  const std::string letters = FirstLettersLower(PrintFont.Name);
  const std::string quoted = "Print font is \"" + PrintFont.Name + "\".   ";
  std::string text;
  if (Target->File.Treed != 0) {
    if (std::string_view("term ms l").find(letters) == std::string_view::npos)
      text = quoted + "Only \"MS LineDraw\" or \"Terminal\" fonts will print treeing correctly.  " +
             kQuestionEnd;
  } else if (PrintFont.Pitch != FontPitch::Fixed &&
             (PrintFont.Pitch == FontPitch::Variable ||
              std::string_view("cour syst ms l term").find(letters) == std::string_view::npos)) {
    text = quoted +
           "This may not be a fixed-spacing font and thus line indentation will not be reliable." +
           kQuestionEnd;
  }
  // The box appears only when a warning was composed. Any answer but Ok makes Print return with
  // the dialog still open.
  return text.empty() ||
         TheDialogs().Box(BoxKind::Confirmation, BoxButtons::OkCancel, text) == BoxAnswer::Ok;
}

void PrintDialog::Print() {
  // The range is tested first, so a reversed one brings up no font question. An empty file ends
  // here too: with all lines chosen, From is 1 and To is 0.
  if (To.Value < From.Value || !FontAccepted()) return;
  ListingRequest request;
  request.Part = Block.Checked   ? ListingPart::Block
                 : Range.Checked ? ListingPart::Range
                                 : ListingPart::All;
  // For a block, From must be the number of the line BlockBegin points to, because PrintListing
  // numbers from it and uses From and To to tell which lines to cut.
  request.From = From.Value;
  request.To = To.Value;
  request.Headings = Headings.Checked;
  request.LineNumbers = LineNos.Checked;
  request.Font = PrintFont;
  request.BlockBegin = BlockBegin;
  request.BlockBeginCol = Session.BlockBeginCol;
  request.BlockEndCol = Session.BlockEndCol;
  request.BlockRect = Session.BlockRect;
  request.When = ListingTimeNow();
  // The result is kept until the dialog is hidden, so the error box appears after the form has
  // gone.
  const bool printed = PrintListing(Target->File, request, ThePrinter());
  ButtonDown = false;
  Window.Hide();
  if (!printed)
    TheDialogs().Box(BoxKind::Error, BoxButtons::Ok,
                     "I/O error: the listing could not be written to the printer");
}

void PrintDialog::Run(EditWindow& window, bool blockOnly) {
  Target = &window;
  const bool blockHere = BlockShownIn(window);
  LineCount = 0;
  BlockFirst = BlockLast = 0;
  BlockBegin = nullptr;
  for (const LineRec* line = FirstLine(window.File); line; line = line->Next) {
    ++LineCount;
    if (!blockHere || (line != Session.BlockBeginLine && line != Session.BlockEndLine)) continue;
    if (BlockFirst == 0) {
      BlockFirst = LineCount;
      BlockBegin = line;
    }
    BlockLast = LineCount;
  }
  Window.Caption = "Print " + window.File.FileName;
  Block.Enabled = blockHere;
  All.Checked = !blockOnly;
  Range.Checked = false;
  Block.Checked = blockOnly;
  // The limits are set before ChoosePart puts values into the two fields.
  From.Min = To.Min = 1;
  From.Max = To.Max = LineCount;
  MaxLabel.Caption = "(Maximum line number = " + std::to_string(LineCount) + ")";
  Headings.Checked = LineNos.Checked = true;
  ChoosePart();
  // Each run starts again from the window's screen font, so a font chosen for an earlier listing
  // is not remembered.
  PrintFont = FontSpec{window.Screen.FontName, window.Screen.FontSize, window.Screen.Bold};
  ShowFont();
  ButtonDown = true;
  Window.ShowModal();
  // Clears the pressed state however the dialog was closed, even when neither Print nor the Cancel
  // handler ran.
  ButtonDown = false;
}

void CreatePrintDialog() {
  Instance() = std::make_unique<PrintDialog>();
}

PrintDialog& ThePrintDialog() {
  if (!Instance()) CreatePrintDialog();
  return *Instance();
}

void PrintActiveFileCommand(EditWindow& window, bool) {
  ThePrintDialog().Run(window, false);
}

void PrintBlockCommand(EditWindow& window, bool) {
  // The test keeps Run from choosing the block part for a window without the block, where
  // BlockBegin would be null and both line numbers 0.
  if (BlockShownIn(window)) ThePrintDialog().Run(window, true);
}

void PrintSetupCommand(EditWindow&, bool) {
  ThePrinter().Setup();
}
