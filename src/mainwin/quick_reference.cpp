// The quick reference window TfrmHTML: the tags or a language library's entries, and templates.
#include "mainwin/quick_reference.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/message_table.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/place_cursor.h"
#include "editor/repaint.h"
#include "mainwin/browser.h"
#include "mainwin/html_colours.h"
#include "mainwin/tag_span_command.h"
#include "platform/clipboard.h"
#include "structure/html_scheme.h"

namespace {

// Shows reference entries beside the cursor and copies a template or chosen rows to the clipboard.
// A command picks the reference file by the tag at the cursor or by the extension of the edited
// file; OpenReference reads it, Fill loads the two lists and sizes the window, and ShowBeside
// places it. Identifiers holds one row per entry, while Descriptions holds the lines of the
// entries one after another, so an entry is found by multiplying its index by EntryLines.
// LibraryMode, set by Fill, decides whether copying takes the selected description rows or the
// template of the selected tag.
constexpr int kWindowWidth = 300;
constexpr int kLibraryExtraWidth = 80;
constexpr int kIdentifierWidth = 110;
constexpr int kButtonHeight = 22;
constexpr std::string_view kUnknownTag = "Unknown tag";

void Place(Control& control, int left, int top, int width, int height) {
  control.Left = left;
  control.Top = top;
  control.Width = width;
  control.Height = height;
}

bool ReadProgramFile(const std::string& name, std::string& text) {
  // The name is appended directly, so ProgramFolder has to end with a separator. An empty file
  // counts as read and gives an empty text.
  std::ifstream in(Session.ProgramFolder + name, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  text = bytes.str();
  return !in.bad();
}

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Runs of two blanks become one.
std::string SingleBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
  return out;
}

std::string ExtensionOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // A dot in a folder name does not count: "a.b/readme" has no extension, while "a.b/X.HTM" gives
  // "htm".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return Lower(path.substr(dot + 1));
}

void OpenReference(EditWindow& window, const std::string& file, bool library,
                   const std::string& tag) {
  std::string text;
  if (!ReadProgramFile(file, text)) {
    ShowWarning(55, " " + ExtensionOf(file));
    return;
  }
  QuickReference& reference = TheQuickReference();
  reference.Fill(text, library, tag);
  reference.ShowBeside(window);
}

} // namespace

QuickReference::QuickReference()
    : Identifiers(Window.Add(ControlKind::List, "lstTagId")),
      Descriptions(Window.Add(ControlKind::List, "lstTagdesc")),
      Copy(Window.Add(ControlKind::Button, "cmdTagCopy", "Copy && close")) {
  Identifiers.Hint = "Click for brief description (in panel to the left) / Double-click for "
                     "detailed description";
  Descriptions.MultiSelect = true;
  Identifiers.OnChange = [this] {
    if (!Identifiers.Selected.empty()) ShowEntry(Identifiers.Selected.front());
  };
  // Copies the handler assigned just above, so it must stay after that assignment.
  Identifiers.OnClick = Identifiers.OnChange;
  Identifiers.OnDblClick = [this] { OpenDetail(); };
  Copy.OnClick = [this] { CopyAndClose(false); };
  Copy.OnRightClick = [this] { CopyAndClose(true); };
}

void QuickReference::Fill(std::string_view text, bool library, const std::string& tag) {
  LibraryMode = library;
  Reference = ReadReferenceFile(text, !library);
  Window.Caption = Reference.Caption;
  Identifiers.Items.clear();
  Descriptions.Items.clear();
  Descriptions.Selected.clear();
  // A library opens at its first entry. For tags -1 means not found yet, and the first entry whose
  // lower-case name equals tag wins, so tag must be in lower case.
  int chosen = library && !Reference.Entries.empty() ? 0 : -1;
  for (size_t i = 0; i < Reference.Entries.size(); ++i) {
    const ReferenceEntry& entry = Reference.Entries[i];
    Identifiers.Items.push_back(entry.Identifier);
    // ShowEntry finds entry i at row i * EntryLines, which holds only while each entry supplies
    // exactly EntryLines lines.
    Descriptions.Items.insert(Descriptions.Items.end(), entry.Lines.begin(), entry.Lines.end());
    if (!library && chosen < 0 && Lower(entry.Name) == tag) chosen = static_cast<int>(i);
  }
  // With no match, or a library without entries, an extra row is added after the real ones and
  // selected, with blank descriptions to keep the row arithmetic valid. Its index equals
  // Entries.size(), which Template and OpenDetail test for and ignore.
  if (chosen < 0) {
    chosen = static_cast<int>(Identifiers.Items.size());
    Identifiers.Items.emplace_back(kUnknownTag);
    Descriptions.Items.insert(Descriptions.Items.end(), static_cast<size_t>(Reference.EntryLines),
                              std::string());
  }
  Identifiers.Selected = {chosen};
  ShowEntry(chosen);
  const int n = Reference.EntryLines;
  Copy.Hint = library ? "Copy blocked reference area to Clipboard ready for paste"
                      : "Copy template for selected tag to  clipboard and close tag lookup "
                        "(left-click copies as mult-line / right copies as single line)";
  Window.Width = kWindowWidth + (library ? kLibraryExtraWidth : 0);
  if (library) {
    Window.Height = 12 * n + 17;
  } else if (chosen >= static_cast<int>(Reference.Entries.size())) {
    Window.Height = 90;
  } else {
    const std::vector<std::string>& lines = Reference.Entries[static_cast<size_t>(chosen)].Lines;
    int used = static_cast<int>(lines.size());
    // Trailing lines made up only of blanks and equals signs do not count towards the height. With
    // n 10, 4 used lines give 60 + 30 = 90, and 9 used lines give 135 without the extra space.
    while (used > 0 &&
           lines[static_cast<size_t>(used - 1)].find_first_not_of(" =") == std::string::npos)
      --used;
    Window.Height = 15 * used + (used < n - 2 ? 30 : 0);
  }
  LayOut();
}

// Descriptions on the left, identifiers on the right, the copy button along the bottom.
void QuickReference::LayOut() {
  // Takes the button's height off the window but leaves the list at least that high. Height 90
  // gives a list of 68 and stays 90; height 15 gives a list of 22 and grows to 44.
  const int listHeight = std::max(Window.Height - kButtonHeight, kButtonHeight);
  const int descWidth = Window.Width - kIdentifierWidth;
  Place(Descriptions, 0, 0, descWidth, listHeight);
  Place(Identifiers, descWidth, 0, kIdentifierWidth, listHeight);
  Place(Copy, 0, listHeight, Window.Width, kButtonHeight);
  Window.Height = listHeight + kButtonHeight;
}

void QuickReference::ShowEntry(int index) {
  // The row where the entry's lines begin: index 3 with 10 lines per entry gives 30.
  Descriptions.Value = index * Reference.EntryLines;
  Window.Changed();
}

void QuickReference::ShowBeside(const EditWindow& window) {
  const FileRec& file = window.File;
  Window.Left = CaretLeft(file) + 1;
  // CursorRow counts from 1: row 5 with a line height of 16 gives 65.
  Window.Top = (file.CursorRow - 1) * file.LineHeight + 1;
  Window.Show();
}

std::string QuickReference::Template(bool singleLine) const {
  if (LibraryMode) {
    std::string text;
    for (int row : Descriptions.Selected)
      if (row >= 0 && row < static_cast<int>(Descriptions.Items.size()))
        text += Descriptions.Items[static_cast<size_t>(row)] + "\n";
    return text;
  }
  if (Identifiers.Selected.empty()) return {};
  const size_t index = static_cast<size_t>(Identifiers.Selected.front());
  if (index >= Reference.Entries.size()) return {};
  std::string text;
  for (const std::string& line : Reference.Entries[index].Lines) {
    // The template ends at the first empty line, even if the entry has more text below it.
    if (line.empty()) break;
    if (!singleLine) {
      text += (text.empty() ? "" : "\n") + line;
    } else if (line.find("</") != std::string::npos) {
      text += "\n " + line;
    } else {
      text += line;
    }
  }
  // Blanks are reduced after joining, so that those meeting where two lines join are reduced too.
  return singleLine ? SingleBlanks(text) : text;
}

void QuickReference::CopyAndClose(bool singleLine) {
  // Sets the clipboard even when the template is empty, as it is for the unknown tag row.
  TheClipboard().SetText(Template(singleLine));
  Window.Hide();
  if (Session.ActiveEdit) Refresh(*Session.ActiveEdit, true);
}

void QuickReference::OpenDetail() {
  // Detail pages exist for tags only, so a double-click in a library does nothing.
  if (LibraryMode || Identifiers.Selected.empty()) return;
  const size_t index = static_cast<size_t>(Identifiers.Selected.front());
  if (index >= Reference.Entries.size()) return;
  LaunchPage(Session.ProgramFolder + "qmhelp/qvhtml.htm#" + Upper(Reference.Entries[index].Name));
}

QuickReference& TheQuickReference() {
  static std::unique_ptr<QuickReference> reference;
  if (!reference) reference = std::make_unique<QuickReference>();
  return *reference;
}

void QuickReferenceCommand(EditWindow& window, bool) {
  // Runs before LastSpannedTag is read below; when it returns false no window opens.
  if (!SpanTagAtCursor(window)) return;
  OpenReference(window, std::string(kHtmlReferenceFile), false, LastSpannedTag());
}

void LibraryLookupCommand(EditWindow& window, bool) {
  const std::string extension = ExtensionOf(window.File.FileName);
  std::string text;
  // The text read here only shows that the file exists: "x.pas" needs "pas.srf", and without it
  // the user gets message 55. OpenReference does its own reading.
  if (extension.empty() || !ReadProgramFile(extension + ".srf", text)) {
    ShowWarning(55, " " + extension);
    return;
  }
  // Only "htm" switches to tag mode; "html" goes on as a library. The empty tag matches no named
  // entry, so the window opens on the unknown tag row and the user picks from the list.
  if (extension == "htm") {
    OpenReference(window, std::string(kHtmlReferenceFile), false, "");
    return;
  }
  OpenReference(window, extension + ".srf", true, "");
}
