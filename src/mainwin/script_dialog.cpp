// The script extraction dialog TfrmScript: its controls, extracting the code of the active file,
// and saving it to the clipboard or a new edit window.
#include "mainwin/script_dialog.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <vector>

#include "commands/block_state.h"
#include "commands/tree_commands.h"
#include "core/line_store.h"
#include "core/path_parts.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/html_colours.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/toolbar.h"
#include "platform/clipboard.h"
#include "structure/html_page_marks.h"
#include "structure/script_extract.h"

namespace {

// The widths follow from the parts: 265 for the memo, a gap of 4, 132 for the options and 4 at the
// right give 405. Without the memo, 132 and a margin of 2 on either side give 136.
constexpr int kWidthWithPreview = 405;
constexpr int kWidthWithoutPreview = 136;
constexpr int kHeight = 330;
constexpr int kOptionsWidth = 132;
constexpr int kMemoWidth = 265;

std::unique_ptr<ScriptDialog>& Instance() {
  static std::unique_ptr<ScriptDialog> dialog;
  return dialog;
}

// A line break ends a line, so one at the very end adds no empty line: "a\n\nb\n" gives "a", ""
// and "b". Empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

// Places a control inside grpOptions, so top counts from the panel's upper edge and the width
// leaves 4 free on both sides.
Control& Option(Form& form, ControlKind kind, std::string name, std::string caption, int top,
                int height = 17) {
  return Place(form.Add(kind, std::move(name), std::move(caption)), "grpOptions", 4, top,
               kOptionsWidth - 8, height);
}

// The hints each control shows while the toolbar's hints are on.
struct HintText {
  const char* Control;
  const char* Text;
};
// Run writes through whatever Find returns for these names, so each must match a control that the
// constructor adds. Renaming a control means renaming it here too.
constexpr HintText kHints[] = {
    {"rdoAll", "Extract the script code of the whole file"},
    {"rdoBlock", "Extract the script code of the marked block"},
    {"chkScript", "Take the code of the page's <script> blocks"},
    {"chkEvent", "Take the code of the page's onEvent attributes"},
    {"chkRestruct", "Re-indent the code by its braces and keywords"},
    {"chkEndStmt", "Only \";\" ends a statement (else also the end of its line)"},
    {"cmdRestruct", "Extract the script code into the preview"},
    {"chkPreview", "Show or hide the preview of the extracted code"},
    {"cmdClipSave", "Copy the extracted code to the clipboard and close"},
    {"cmdNewSave", "Open the extracted code as a new edit file and close"},
    {"cmdClose", "Close this window"},
};

} // namespace

// The controls are references into Window, bound once for the dialog's life. Members are
// initialised in the order of their declaration, so Window must stay declared first, and
// grpOptions and grpStats before the controls placed on them.
ScriptDialog::ScriptDialog()
    : Preview(Place(Window.Add(ControlKind::Memo, "memScript"), "", 0, 0, kMemoWidth, kHeight)),
      Working(Place(Window.Add(ControlKind::Panel, "pnlWorking", "Wait - Quorvane  is processing"),
                    "", 20, 140, kMemoWidth - 40, 40)),
      Options(
          Place(Window.Add(ControlKind::Panel, "grpOptions"), "", 0, 0, kOptionsWidth, kHeight)),
      All(Option(Window, ControlKind::Radio, "rdoAll", "All of active file", 6)),
      Block(Option(Window, ControlKind::Radio, "rdoBlock", "Marked block only", 24)),
      Scripts(Option(Window, ControlKind::Check, "chkScript", "<script> blocks", 50)),
      Events(Option(Window, ControlKind::Check, "chkEvent", "OnEvent script", 68)),
      Indent(Option(Window, ControlKind::Check, "chkRestruct", "Restructure code", 94)),
      EndStmt(Option(Window, ControlKind::Check, "chkEndStmt", "\";\" end statements", 112)),
      Extract(Option(Window, ControlKind::Button, "cmdRestruct", "Extract Script Code", 136, 25)),
      Shown(Option(Window, ControlKind::Check, "chkPreview", "Preview Window", 166)),
      Stats(Option(Window, ControlKind::Panel, "grpStats", " script block statistics ", 188, 52)),
      JavaText(Place(Window.Add(ControlKind::Label, "lblJavaText", "JavaScript blocks"), "grpStats",
                     6, 16, 90, 14)),
      Java(Place(Window.Add(ControlKind::Label, "lblJava", "0"), "grpStats", 100, 16, 20, 14)),
      VBText(Place(Window.Add(ControlKind::Label, "lblVBText", "VBScript blocks"), "grpStats", 6,
                   32, 90, 14)),
      VB(Place(Window.Add(ControlKind::Label, "lblVB", "0"), "grpStats", 100, 32, 20, 14)),
      ClipSave(Option(Window, ControlKind::Button, "cmdClipSave", "Save to clipboard", 246, 22)),
      NewSave(Option(Window, ControlKind::Button, "cmdNewSave", "Save as new edit file", 270, 22)),
      Close(Option(Window, ControlKind::Button, "cmdClose", "Close this window", 296, 25)) {
  Window.Height = kHeight;
  Window.CloseControl = Close.Name;
  // The shared group name ties the two radio buttons together as one choice.
  All.Group = Block.Group = "range";
  All.Checked = true;
  Scripts.Checked = true;
  Indent.Checked = true;
  EndStmt.Checked = true;
  Working.Visible = false;
  Preview.ReadOnly = true;
  ShowPreview(false);

  // The handlers hold this, so the dialog must keep its address; Instance owns it through a
  // pointer and never moves the object itself.
  All.OnClick = Block.OnClick = [this] { ChooseRange(); };
  Shown.OnClick = [this] { ShowPreview(Shown.Checked); };
  Extract.OnClick = [this] { RunExtraction(); };
  ClipSave.OnClick = [this] { SaveToClipboard(); };
  NewSave.OnClick = [this] { SaveAsNewFile(); };
  Close.OnClick = [this] { Window.Hide(); };
}

// With the preview the options stand at the right of the memo; without it they are all there is.
void ScriptDialog::ShowPreview(bool shown) {
  // The check box is set here as well because RunExtraction and Run call this directly, not only a
  // click on the box.
  Shown.Checked = shown;
  Preview.Visible = ClipSave.Visible = NewSave.Visible = shown;
  Window.Width = shown ? kWidthWithPreview : kWidthWithoutPreview;
  // With the preview the panel starts at 405 - 132 - 4 = 269, just right of the memo that ends at
  // 265.
  Options.Left = shown ? kWidthWithPreview - kOptionsWidth - 4 : 2;
  Window.Changed();
}

void ScriptDialog::ChooseRange() {
  // The two boxes count only for a whole HTML page. A marked block in a page always gives its
  // script blocks, and a file of another kind is taken line by line.
  Scripts.Enabled = Events.Enabled = All.Checked && Html;
}

void ScriptDialog::Run(EditWindow& window) {
  // Target is set only while the dialog is open and is cleared after ShowModal, so no handler can
  // reach a window that has since been closed.
  Target = &window;
  Html = window.WindowKind == kWindowKindHtml;
  Block.Enabled = BlockShownIn(window);
  // The dialog keeps its choices between openings, so "Marked block only" may still be set for a
  // window without a block. The range falls back to the whole file before ChooseRange reads it.
  if (!Block.Enabled && Block.Checked) {
    Block.Checked = false;
    All.Checked = true;
  }
  ChooseRange();
  Preview.Text.clear();
  JavaBlocks = VBBlocks = 0;
  Java.Caption = VB.Caption = "0";
  // Written at each opening, since the toolbar's hints can be switched between two openings.
  for (const HintText& hint : kHints)
    Window.Find(hint.Control)->Hint = Toolbar.Hints ? hint.Text : "";
  ShowPreview(Shown.Checked);
  Window.ShowModal();
  Target = nullptr;
}

void ScriptDialog::RunExtraction() {
  if (!Target) return;
  if (!Shown.Checked) ShowPreview(true);
  // The wait panel takes the memo's place, and the window is told of the change before the
  // extraction starts.
  Preview.Visible = false;
  Working.Visible = true;
  Window.Changed();

  FileRec& file = Target->File;
  // One indent step is half a tab, but at least one column: a tab width of 8 gives 4, and a width
  // of 1 gives 1 instead of 0.
  const ScriptIndentOptions options{std::max(1, Session.TabWidth / 2), EndStmt.Checked};
  ScriptCounts counts;
  std::vector<std::string> out;
  HtmlMarksCollector collector;
  // Colouring the page is what fills the collector with the marks of its scripts and attributes.
  // If it fails there are no marks to go by, and the result for an HTML file stays empty.
  const bool htmlMarks = Html && ColourHtmlWindow(*Target, &collector);
  const HtmlPageMarks& marks = collector.Marks;
  if (All.Checked) {
    if (!Html) {
      ProcessScript(PlainLines(FirstLine(file), nullptr), Indent.Checked, options, out, counts);
    } else if (htmlMarks) {
      if (Scripts.Checked)
        ProcessScript(ScriptBlockLines(marks, 1, INT_MAX), Indent.Checked, options, out, counts);
      if (Events.Checked) {
        const std::string header = "/* Script trigger events in file " + BaseName(file.FileName) +
                                   " " + TimeOfDayText() + " " + Session.SessionDate + " */";
        ProcessScript(EventCodeLines(marks, header), Indent.Checked, options, out, counts);
      }
    }
  } else if (BlockShownIn(*Target)) {
    LineRec* first = Session.BlockBeginLine;
    LineRec* last = Session.BlockEndLine;
    // A block may have been marked upwards, so its ends are put in file order before the lines are
    // walked.
    if (!Reaches(first, last)) std::swap(first, last);
    if (!Session.BlockRect && last != first && Session.BlockEndCol <= 1) last = last->Prev;
    if (!Html)
      ProcessScript(PlainLines(first, last), Indent.Checked, options, out, counts);
    else if (htmlMarks)
      ProcessScript(ScriptBlockLines(marks, LineNumberOf(first), LineNumberOf(last)),
                    Indent.Checked, options, out, counts);
  }
  // Kept beyond this call because SaveAsNewFile picks the file extension by VBBlocks.
  JavaBlocks = counts.Java;
  VBBlocks = counts.VB;
  Java.Caption = std::to_string(JavaBlocks);
  VB.Caption = std::to_string(VBBlocks);
  Preview.Text = JoinLines(out);
  Preview.Visible = true;
  Working.Visible = false;
  Window.Focus(Close);
  Window.Changed();
}

void ScriptDialog::SaveToClipboard() {
  TheClipboard().SetText(Preview.Text);
  Window.Hide();
}

void ScriptDialog::SaveAsNewFile() {
  if (!Target) return;
  // The name is made while Target is still set, as hiding the window ends the modal run that
  // clears it.
  const std::string name = ScriptFileName(Target->File.FileName, VBBlocks != 0);
  Window.Hide();
  // The new window is treed only if it opened and there is an active window to work on.
  if (OpenTextWindow(name, SplitLines(Preview.Text)) && Session.ActiveEdit)
    TreeWindow(*Session.ActiveEdit, 't');
}

// The folder keeps its case and only the base name is lowered: "/work/Page.HTML" becomes
// "/work/page.js", or "/work/page.vb" with VBScript blocks.
std::string ScriptFileName(const std::string& fileName, bool vbScript) {
  std::string base = BaseName(fileName);
  for (char& c : base)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t dot = base.rfind('.');
  // A dot in first place belongs to the name, so ".profile" becomes ".profile.js" and not just
  // ".js".
  if (dot != std::string::npos && dot > 0) base.resize(dot);
  return fileName.substr(0, fileName.size() - BaseName(fileName).size()) + base +
         (vbScript ? ".vb" : ".js");
}

// A second call replaces the dialog, and references taken from TheScriptDialog before it no longer
// hold.
void CreateScriptDialog() {
  Instance() = std::make_unique<ScriptDialog>();
}

ScriptDialog& TheScriptDialog() {
  if (!Instance()) CreateScriptDialog();
  return *Instance();
}

void ScriptDialogCommand(EditWindow& window, bool) {
  TheScriptDialog().Run(window);
}
