// Opening edit windows (the main window's part of it: tabs, kinds, reports).
#include "mainwin/open_edit_window.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/line_store.h"
#include "core/message_table.h"
#include "core/read_ahead.h"
#include "core/text_file.h"
#include "editor/build_rows.h"
#include "editor/display_group.h"
#include "editor/edit_window.h"
#include "mainwin/autosave.h"
#include "mainwin/close_edit_window.h"
#include "mainwin/file_tabs.h"
#include "mainwin/html_colours.h"
#include "mainwin/main_window_state.h"
#include "mainwin/options_session.h"
#include "mainwin/window_kind.h"
#include "structure/language_list.h"
#include "structure/tree_engine.h"
#include "structure/tree_trim_mode.h"

namespace {

// Resolves against the current folder and tidies the text only, without following links:
// "a/../b.htm" in /home/u gives "/home/u/b.htm". If the current folder can't be determined, the
// name comes back unchanged.
std::string FullPath(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(name, ec);
  return ec ? name : full.lexically_normal().string();
}

// Keeps the final slash. Without any slash, rfind gives npos, npos + 1 wraps to 0 and the result
// is empty.
std::string FolderOf(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1);
}

// The same wrap to 0 makes a name without a slash come back whole.
std::string NameWithoutFolder(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// The length test comes first because the start position is counted back from the end of text. The
// characters are taken as unsigned char since tolower is undefined for negative values.
bool EndsWithIgnoringCase(const std::string& text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(
      tail.begin(), tail.end(), text.end() - static_cast<long>(tail.size()),
      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// The seven bytes of the group's record are matched to the file's attributes by position. They are
// copied, so a later change to Session.KindAttr reaches an open window only when this runs again.
void ApplyDisplayGroup(EditWindow& window) {
  const ScreenAttr& attr = Session.KindAttr[DisplayGroupOf(window.WindowKind)];
  FileRec& file = window.File;
  file.TextAttr = attr.B[0];
  file.ChartAttr = attr.B[1];
  file.BlankAttr = attr.B[2];
  file.BlockAttr = attr.B[3];
  file.TreeAttr = attr.B[4];
  file.MapAttr = attr.B[5];
  file.ExtraAttr = attr.B[6];
}

// Treeing is drawn with the OEM line-drawing glyphs, which only these fonts have.
void CheckTreeingFont(const EditWindow& window) {
  const std::string& font = Session.KindAttr[DisplayGroupOf(window.WindowKind)].FontName;
  if (!FontTrees(font)) ShowWarning(60, " " + font);
}

} // namespace

void ActivateEditWindow(EditWindow& window) {
  Session.ActiveEdit = &window;
}

void AddSessionFile(const std::string& path) {
  // Names that are not absolute, such as that of a new file without a folder, are left out. A path
  // already listed keeps its old place, and RecentFilesAtClose reads this order from the back.
  if (path.empty() || path.front() != '/') return;
  auto& files = MainWindow.SessionFiles;
  if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
}

// Reads the file name and the entry's LanguageIndex, so both must be set before the call. A window
// without an entry or language record is treated as having no registered language. The display
// group comes last because it is chosen from the new WindowKind.
void AssignWindowKind(EditWindow& window) {
  const OpenFileEntry* entry = EntryOf(window.Handle);
  const LanguageDef* language = entry ? LanguageAt(entry->LanguageIndex) : nullptr;
  const FileRec& file = window.File;
  window.WindowKind =
      WindowKindOf(LanguageKeyOf(file.FileName), language && language->Registered != 0);
  window.Caption = std::string(CaptionPrefix(window.WindowKind)) + file.FileName;
  ApplyDisplayGroup(window);
}

// The names go through the same FullPath that OpenEditWindow uses, so both sides name a file
// alike.
void ReadFilesAhead(const std::string& programPath, const std::vector<std::string>& files) {
  std::vector<std::string> names;
  for (const std::string& file : files)
    names.push_back(FullPath(file));
  StartReadAhead(std::move(names), SavedTabWidth(FolderOf(programPath)));
}

bool OpenEditWindow(bool withFile) {
  const std::string name =
      withFile ? FullPath(MainWindow.FileNameBuffer) : MainWindow.FileNameBuffer;
  // Tested before anything is created, so an unreadable file leaves neither a window nor a list
  // entry to undo.
  if (withFile && !CanOpenForReading(name)) return false;

  // The vector holds pointers, so this reference stays valid when later windows make the vector
  // grow.
  MainWindow.Windows.push_back(std::make_unique<EditWindow>());
  EditWindow& window = *MainWindow.Windows.back();
  OpenFileEntry newEntry;
  newEntry.Window = window.Handle;
  MainWindow.OpenFileList.push_back(newEntry);
  ActivateEditWindow(window);
  if (!InitFileRec(window.File)) {
    CloseEditWindow(window);
    return false;
  }
  FileRec& file = window.File;
  if (withFile) {
    file.FileName = name;
    if (!ReadFile(file, file.FileName)) {
      // A failed read may already have noted long lines; the report is cleared so that the next
      // window opened does not show it.
      Session.LongLineReport.clear();
      CloseEditWindow(window);
      return false;
    }
    Session.LastFolder = FolderOf(file.FileName);
    if (file.Treed) window.Screen.Status.Tree.Caption = "  Treed";
  } else {
    file.FileName = name;
    file.LineCount = 1;
  }
  AddSessionFile(file.FileName);

  // The list holds a copy of newEntry, so the stored entry has to be fetched before it is filled
  // in.
  OpenFileEntry& entry = *EntryOf(window.Handle);
  entry.Name = NameWithoutFolder(file.FileName);
  // The new entry is already counted, so the third open file gets number 3.
  entry.TabText = NewTabText(static_cast<int>(MainWindow.OpenFileList.size()), entry.Name);
  if (withFile) entry.DiskStamp = DiskStampOf(file.FileName);
  // The language must be assigned before the window kind, which reads the entry's LanguageIndex.
  AssignLanguage(entry.LanguageIndex, file.FileName);
  AssignWindowKind(window);
  MainWindow.Stage = StartupStage::Editing;
  MainWindow.MenuStage = HiddenMenuStage::Active;
  window.FileSerial = ++MainWindow.FileSerialCounter;

  // A reference file is read-only and shown folded to its outer level.
  if (EndsWithIgnoringCase(file.FileName, ".ref")) {
    file.FileKind = kFileKindReference;
    window.TrimSpacersShown = false;
    if (EnterTreeTrim(file, entry.LanguageIndex)) ShowTrimLevels(file, window.TrimSpacersShown, 1);
  }
  if (file.Treed != 0) CheckTreeingFont(window);
  if (window.WindowKind == kWindowKindHtml) ColourHtmlWindow(window);
  // The paging commands read the rows: they are there before the first paint.
  BuildRows(window);
  if (!Session.LongLineReport.empty()) {
    ShowWarning(59, Session.LongLineReport);
    Session.LongLineReport.clear();
  }
  return true;
}

bool OpenTextWindow(const std::string& name, const std::vector<std::string>& lines) {
  // Tested before a window is opened, so a refusal has nothing to close.
  if (lines.size() > static_cast<size_t>(kMaxLineCount)) {
    ShowWarning(66);
    return false;
  }
  MainWindow.FileNameBuffer = name;
  if (!OpenEditWindow(false)) return false;
  // OpenEditWindow has just made the new window the active one, which is how it is reached here.
  EditWindow& window = *Session.ActiveEdit;
  FileRec& file = window.File;
  // With no lines given, the single line of the new file stays. Otherwise that line is freed first
  // so it does not end up among the inserted ones.
  if (!lines.empty()) {
    FreeAllLines(file);
    LineRec* after = nullptr;
    for (const std::string& text : lines)
      InsertTextLine(file, text, 0, after)->ChangeState = 1;
    file.LineCount = static_cast<uint16_t>(lines.size());
    file.Modified = 1;
  }
  GoToFirstLine(file);
  // The rows built by OpenEditWindow describe the file before these lines were put in, so they are
  // built again.
  BuildRows(window);
  return true;
}
