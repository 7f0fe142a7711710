// The HTML colour schemes of the main window and the colouring of HTML edit windows.
#include "mainwin/html_colours.h"

#include <fstream>
#include <sstream>
#include <string>

#include "core/message_table.h"
#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "mainwin/main_window_state.h"
#include "platform/dialogs.h"
#include "structure/html_colouring.h"
#include "structure/html_scheme.h"

namespace {

// Colours HTML edit windows with one of the numbered schemes in the reference file. A scheme
// command stores its number in MainWindow, and ColourHtmlWindow then reads the file afresh, sets
// the window's attributes and colours the lines. Only when that succeeds is the scheme kept here,
// shared by all windows, and noted in the window; a failure clears the colours and reports the
// problem.
HtmlScheme LoadedScheme;

bool ReadReferenceFile(std::string& text) {
  std::ifstream in(Session.ProgramFolder + std::string(kHtmlReferenceFile), std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  // An empty file sets the fail state of bytes, not of in, so it counts as read and leaves the
  // verdict to LoadHtmlScheme.
  bytes << in.rdbuf();
  text = bytes.str();
  return !in.bad();
}

void ApplySchemeAttrs(EditWindow& window, const HtmlScheme& scheme) {
  FileRec& file = window.File;
  file.TextAttr = scheme.TextAttr;
  file.BlankAttr = scheme.TextAttr;
  file.TreeAttr = scheme.TreeAttr;
  // The upper four bits stay and the scheme supplies the lower ones: 0x70 with background 3
  // becomes 0x73.
  file.BlockAttr = static_cast<uint8_t>((file.BlockAttr & 0xF0) | scheme.BlockBackground);
}

void ChooseScheme(EditWindow& window, int number) {
  // The check comes before the number is stored, so a refused command leaves the chosen scheme as
  // it was.
  if (!NeedHtmlWindow(window)) return;
  MainWindow.HtmlScheme = number;
  ColourHtmlWindow(window);
  Refresh(window, true);
}

} // namespace

const HtmlScheme& LoadedHtmlScheme() {
  return LoadedScheme;
}

bool NeedHtmlWindow(const EditWindow& window) {
  if (window.WindowKind == kWindowKindHtml) return true;
  ShowWarning(46);
  return false;
}

bool ColourHtmlWindow(EditWindow& window, HtmlPageReader* reader) {
  std::string text;
  HtmlScheme scheme;
  // This wording stands when the file cannot be read, because LoadHtmlScheme is then not called to
  // give its own.
  std::string problem = "it cannot be read";
  if (!ReadReferenceFile(text) || !LoadHtmlScheme(text, MainWindow.HtmlScheme, scheme, problem)) {
    ClearHtmlColours(window.File);
    TheDialogs().Box(BoxKind::Error, BoxButtons::Ok,
                     "The HTML reference file " + Session.ProgramFolder +
                         std::string(kHtmlReferenceFile) + " is damaged (" + problem +
                         "): the page is shown without colours");
    return false;
  }
  ApplySchemeAttrs(window, scheme);
  ColourHtmlFile(window.File, scheme, reader);
  // The move comes last because both calls above still need the local scheme.
  LoadedScheme = std::move(scheme);
  window.HtmlScheme = MainWindow.HtmlScheme;
  window.RecolourMark = 0;
  return true;
}

void DefaultSchemeCommand(EditWindow& window, bool) {
  ChooseScheme(window, 1);
}

void LowToneSchemeCommand(EditWindow& window, bool) {
  ChooseScheme(window, 2);
}

void BrightSchemeCommand(EditWindow& window, bool) {
  ChooseScheme(window, 3);
}

// The question appears only for windows of another kind; after OK they are coloured too. The
// refresh also follows a failed colouring, so that the cleared colours show.
void RecolourHtmlCommand(EditWindow& window, bool) {
  if (window.WindowKind != kWindowKindHtml &&
      TheDialogs().Box(BoxKind::Confirmation, BoxButtons::OkCancel,
                       window.File.FileName +
                           " is not a HTML file. OK to continue with HTML code refresh, or "
                           "CANCEL") != BoxAnswer::Ok)
    return;
  ColourHtmlWindow(window);
  Refresh(window, true);
}
