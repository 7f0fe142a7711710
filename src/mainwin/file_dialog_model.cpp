// The file dialog's behaviour: modes, type list, statistics line, preview and OK.
#include "mainwin/file_dialog_model.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "core/message_table.h"
#include "core/session_options.h"
#include "mainwin/main_window_state.h"
#include "platform/launcher.h"

namespace fs = std::filesystem;

namespace {

// Runs the file dialog as plain data: a form is built for a mode, optionally preset for saving,
// then activated, changed by the control handlers and closed by OK or Cancel. Handlers that alter
// the name, selection or folder end by recomputing the statistics line, so the form stays
// consistent without a window. The last filter caption and the installed view outlive a single
// form, while folders and the chosen path travel through Session and MainWindow. Activation has to
// come before OK, because it sets the folder that relative names are joined to.
constexpr int kMessageBadName = 34;
// Zero-based place for an added mask: in the default list it lands between "Perl files" and
// "Reference files".
constexpr size_t kUserFilterPosition = 5;
// Has to equal a caption in DefaultFileFilters; otherwise the lookup at activation falls back to
// entry 0, all files.
const std::string kStartFilter = "HTML files";

// Holds a caption rather than an index, because PresetSaveAs can insert an entry and shift the
// positions after it.
std::string rememberedFilter = kStartFilter;
// While this is null, RunFileDialog uses the file picker instead.
FileDialogView installedView = nullptr;

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// above 127 can have.
char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), Lower);
  return text;
}

bool HasWildcard(const std::string& text) {
  return text.find_first_of("*?!") != std::string::npos;
}

bool SaveMode(FileDialogMode mode) {
  return mode == FileDialogMode::SaveAs || mode == FileDialogMode::SaveAsHtml;
}

std::string WithSlash(std::string folder) {
  // The empty test comes first because back() on an empty string is undefined; an empty folder
  // therefore becomes "/".
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// One mask against one name, by backtracking over the last "*" only: linear in practice.
bool MatchesOne(const std::string& name, const std::string& mask) {
  // starMask is the position of the last "*" seen, and starName is where the text it covers
  // currently ends. With "a.b.txt" and "*.txt", the first "." matches but "b" fails against "t",
  // so the star grows to cover "a.b" and the rest then fits.
  size_t n = 0, m = 0, starMask = std::string::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || Lower(mask[m]) == Lower(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string::npos) {
      // Lets the last star swallow one more character and retries the mask right after it. Earlier
      // stars never need revisiting.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  // The name is used up, so only stars, which can stand for nothing, may remain in the mask.
  while (m < mask.size() && mask[m] == '*')
    ++m;
  return m == mask.size();
}

std::string MaskOfFilter(const FileDialogForm& form) {
  // An index outside the list yields the mask for all files instead of reading past the vector.
  if (form.FilterIndex < 0 || form.FilterIndex >= static_cast<int>(form.Filters.size()))
    return "*.*";
  return form.Filters[static_cast<size_t>(form.FilterIndex)].Mask;
}

std::string FullPathOf(const FileDialogForm& form) {
  // A name typed as an absolute path overrides the folder shown; this is also how a path from the
  // picker passes through unchanged.
  if (form.Name.starts_with('/')) return form.Name;
  return WithSlash(form.Folder) + form.Name;
}

// Formats the last modification time in local time; a path that stat cannot read gives an empty
// string.
std::string FileDate(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  const std::time_t when = info.st_mtime;
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
  return text;
}

std::string ReadPreview(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) return {};
  // The size is checked before reading, so a large file is never loaded; one of exactly 32768
  // bytes is still shown.
  if (size > kPreviewLimit) return "File too large (>32K) for this browser";
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool EndsWithExe(const std::string& name) {
  return name.size() >= 4 && Lowered(name.substr(name.size() - 4)) == ".exe";
}

void ShowPreview(FileDialogForm& form) {
  if (form.Selected.empty()) {
    form.Preview = "No file currently selected";
    return;
  }
  // With several files selected, the first one is previewed.
  const std::string path = WithSlash(form.Folder) + form.Selected.front();
  if (!EndsWithExe(form.Selected.front())) {
    form.Preview = ReadPreview(path);
    return;
  }
  form.Preview = "Running executable file...\r\n" + path;
  // Previewing a name that ends in ".exe" offers to run it, and the launcher is called only after
  // a Yes.
  if (TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNo,
                       "Start the program " + path + " ?") == BoxAnswer::Yes)
    TheLauncher().Start(path, {});
}

bool Confirm(const char* question) {
  return TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNo, question) == BoxAnswer::Yes;
}

int Chosen(FileDialogForm& form, int result, const std::string& path) {
  // Keeps the trailing slash: "/docs/a.htm" gives "/docs/". The path must contain a slash, which
  // FullPathOf ensures.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  Session.LastFolder = folder;
  form.Folder = folder;
  MainWindow.FileNameBuffer = path;
  return result;
}

} // namespace

std::vector<FileFilterEntry> DefaultFileFilters() {
  return {{"All files             (*.*)", "*.*"},
          {"HTML files", "*.ht*"},
          {"Java/JavaScript files", "*.js"},
          {"VBScript files", "*.vbs"},
          {"Perl files", "*.pl"},
          {"Reference files", "*.ref"},
          {"Text (ASCII) files", "*.txt;*.asc;*.me"}};
}

const std::string& RememberedFilter() {
  return rememberedFilter;
}

void ResetRememberedFilter() {
  rememberedFilter = kStartFilter;
}

bool MatchesMask(const std::string& name, const std::string& masks) {
  size_t start = 0;
  for (;;) {
    const size_t end = masks.find(';', start);
    // For the last mask end is npos, so the length is huge and substr stops at the end of the
    // string. Empty pieces, as in "*.js;;*.pl", match nothing.
    const std::string mask = masks.substr(start, end - start);
    // "*.*" names every file, those without an extension too.
    if (mask == "*.*" || (!mask.empty() && MatchesOne(name, mask))) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

FileDialogForm NewFileDialog(FileDialogMode mode, const std::string& currentPath) {
  FileDialogForm form;
  form.Mode = mode;
  form.Filters = DefaultFileFilters();
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole string is taken as the
  // name.
  form.CurrentFileName = currentPath.substr(currentPath.rfind('/') + 1);
  switch (mode) {
  case FileDialogMode::Open:
    break;
  case FileDialogMode::SaveAs:
  case FileDialogMode::SaveAsHtml:
    form.Caption = "Save " + currentPath + " as...";
    form.HelpNumber = mode == FileDialogMode::SaveAs ? 130 : 135;
    break;
  case FileDialogMode::Delete:
    form.Caption = "Delete file";
    form.HelpNumber = 150;
    form.LineNosCaption = "Multi-file delete";
    // In delete mode the line-number checkbox doubles as the multi-file switch. It is ticked by
    // default, so several files can be selected from the start.
    form.MultiSelect = form.LineNosChecked;
    break;
  case FileDialogMode::Rename:
    form.Caption = "Rename file";
    form.HelpNumber = 160;
    form.OptionsVisible = false;
    form.CaseVisible = true;
    break;
  }
  return form;
}

void PresetSaveAs(FileDialogForm& form, const std::string& path, bool asHtml, bool treeTrim) {
  form.BackupVisible = true;
  form.LineNosCaption = "Add line nos";
  form.LineNosChecked = false;
  const std::string name = path.substr(path.rfind('/') + 1);
  const size_t dot = name.rfind('.');
  std::string mask = "*.htm";
  // Tree-trim mode lists all files sharing the base name: "index.htm" gives "index.*". A name
  // without a dot is kept whole, as substr accepts npos.
  if (!asHtml && treeTrim) mask = name.substr(0, dot) + ".*";
  if (!asHtml && !treeTrim)
    mask = "*" + (dot == std::string::npos ? std::string() : name.substr(dot));
  // Compares whole mask strings with case, so "*.txt" does not find the combined text entry and
  // gets one of its own.
  const auto found = std::find_if(form.Filters.begin(), form.Filters.end(),
                                  [&](const FileFilterEntry& f) { return f.Mask == mask; });
  if (found != form.Filters.end()) {
    form.FilterIndex = static_cast<int>(found - form.Filters.begin());
  } else {
    const size_t at = std::min(kUserFilterPosition, form.Filters.size());
    form.Filters.insert(form.Filters.begin() + static_cast<long>(at),
                        {"User defined (" + Lowered(mask) + ")", mask});
    form.FilterIndex = static_cast<int>(at);
  }
  form.ListMask = mask;
}

void ActivateFileDialog(FileDialogForm& form) {
  // Replaces any folder set on the form earlier; callers choose between the two starting folders
  // through StartInProgramFolder.
  form.Folder = WithSlash(form.StartInProgramFolder ? Session.ProgramFolder : Session.LastFolder);
  if (SaveMode(form.Mode)) {
    // Save modes offer the current file name and leave the list mask and filter as PresetSaveAs
    // set them.
    form.Name = form.CurrentFileName;
  } else {
    const auto found =
        std::find_if(form.Filters.begin(), form.Filters.end(),
                     [](const FileFilterEntry& f) { return f.Caption == rememberedFilter; });
    form.FilterIndex =
        found == form.Filters.end() ? 0 : static_cast<int>(found - form.Filters.begin());
    form.Name = MaskOfFilter(form);
    form.ListMask = form.Name;
  }
  form.Height = kFileDialogHeight;
  // Must be set before RefreshDetails, which returns at once while details are off.
  form.DetailsChecked = true;
  form.DefDirCaption =
      form.Folder == WithSlash(Session.DefaultFolder) ? " Other &Dir" : " Default &Dir";
  form.BackupChecked = MainWindow.BackupFiles;
  RefreshDetails(form);
}

std::vector<std::string> ListedFolders(const FileDialogForm& form) {
  std::vector<std::string> folders;
  std::error_code ec;
  // The error code keeps an unreadable folder from throwing; the list then holds what was read so
  // far, possibly nothing.
  for (fs::directory_iterator it(form.Folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory(ec)) folders.push_back(it->path().filename().string());
  std::sort(folders.begin(), folders.end());
  return folders;
}

std::vector<std::string> ListedFiles(const FileDialogForm& form) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::directory_iterator it(form.Folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec, which controls the loop. An entry whose kind cannot be read is treated
    // as a file.
    std::error_code kindError;
    if (it->is_directory(kindError)) continue;
    const std::string name = it->path().filename().string();
    if (MatchesMask(name, form.ListMask)) files.push_back(name);
  }
  std::sort(files.begin(), files.end());
  return files;
}

void ChooseFilter(FileDialogForm& form, int index) {
  if (index < 0 || index >= static_cast<int>(form.Filters.size())) return;
  form.FilterIndex = index;
  rememberedFilter = form.Filters[static_cast<size_t>(index)].Caption;
  form.ListMask = form.Filters[static_cast<size_t>(index)].Mask;
  // When saving, a name already typed survives a change of type; only a field holding a "*" mask
  // is replaced.
  if (!SaveMode(form.Mode) || form.Name.find('*') != std::string::npos) form.Name = form.ListMask;
  form.Selected.clear();
  RefreshDetails(form);
}

void ApplyNameField(FileDialogForm& form) {
  if (form.Name.find('*') != std::string::npos) form.ListMask = form.Name;
  RefreshDetails(form);
}

void SelectFiles(FileDialogForm& form, const std::vector<std::string>& names) {
  form.Selected = names;
  // Without multi-select only the first name is kept, so the name field can follow it.
  if (!form.MultiSelect && form.Selected.size() > 1) form.Selected.resize(1);
  if (form.Selected.size() == 1) {
    if (!SaveMode(form.Mode) || HasWildcard(form.Name)) form.Name = form.Selected.front();
  }
  RefreshDetails(form);
  if (form.PreviewVisible) ShowPreview(form);
}

void EnterFolder(FileDialogForm& form, const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  // Normalising resolves "..", so "/docs/old/.." becomes "/docs/" and can be compared with the
  // default folder as text.
  form.Folder = WithSlash(fs::path(folder).lexically_normal().string());
  form.Selected.clear();
  form.DefDirCaption =
      form.Folder == WithSlash(Session.DefaultFolder) ? " Other &Dir" : " Default &Dir";
  RefreshDetails(form);
}

void RefreshDetails(FileDialogForm& form) {
  if (!form.DetailsChecked) return;
  // Several selected files take precedence over the name field, which may still hold an earlier
  // name or mask.
  if (form.Selected.size() > 1) {
    form.Details = std::to_string(form.Selected.size()) + " files selected";
    return;
  }
  if (form.Name.empty() || HasWildcard(form.Name)) {
    form.Details = "A valid file name has not yet been chosen";
    return;
  }
  const std::string path = FullPathOf(form);
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) {
    form.Details = form.Name + " is " + std::to_string(fs::file_size(path, ec)) +
                   " bytes long.  Created " + FileDate(path);
    return;
  }
  form.Details = "New file";
}

void ToggleDetails(FileDialogForm& form) {
  form.DetailsChecked = !form.DetailsChecked;
  form.Height = form.DetailsChecked ? kFileDialogHeight : kFileDialogHeightNoDetails;
  RefreshDetails(form);
}

void TogglePreview(FileDialogForm& form) {
  form.PreviewVisible = !form.PreviewVisible;
  if (form.PreviewVisible) ShowPreview(form);
}

void ClickPreview(FileDialogForm& form) {
  form.PreviewWidth = form.PreviewWidth == 255 ? 150 : 255;
}

// The left button switches between the default folder and the last one; any other button makes the
// folder shown the default.
void DefaultFolderButton(FileDialogForm& form, bool leftButton) {
  const std::string defaultFolder = WithSlash(Session.DefaultFolder);
  if (!leftButton) {
    if (form.Folder != defaultFolder) {
      // The old default becomes the last folder, so the next left click leads back to it.
      Session.LastFolder = Session.DefaultFolder;
      Session.DefaultFolder = form.Folder;
    }
    form.DefDirCaption = " Other &Dir";
    return;
  }
  std::error_code ec;
  // Worked out before LastFolder is overwritten below. From "/b/" with default "/a/", one click
  // goes to "/a/" and stores "/b/", and the next click returns there.
  const std::string target =
      form.Folder == defaultFolder ? WithSlash(Session.LastFolder) : defaultFolder;
  if (!fs::is_directory(target, ec)) return;
  if (form.Folder != defaultFolder) Session.LastFolder = form.Folder;
  EnterFolder(form, target);
}

void CheckLineNos(FileDialogForm& form, bool checked) {
  form.LineNosChecked = checked;
  if (form.Mode != FileDialogMode::Delete) return;
  // Only delete mode ties this box to multi-select; unticking it also cuts the selection to its
  // first name.
  form.MultiSelect = checked;
  if (!checked && form.Selected.size() > 1) form.Selected.resize(1);
}

void CheckCase(FileDialogForm& form, bool lower, bool checked) {
  (lower ? form.LowerChecked : form.UpperChecked) = checked;
  // Ticking one case box clears the other, so at most one is on; multi-select lasts while either
  // is ticked.
  if (checked) (lower ? form.UpperChecked : form.LowerChecked) = false;
  form.MultiSelect = form.LowerChecked || form.UpperChecked;
}

std::optional<int> FileDialogOk(FileDialogForm& form) {
  // Normalised before the checks, so "../x.htm" typed in "/a/b/" is tested and stored as
  // "/a/x.htm".
  const std::string path = fs::path(FullPathOf(form)).lexically_normal().string();
  const bool multiDelete = form.Mode == FileDialogMode::Delete && form.LineNosChecked;
  std::error_code ec;
  // An empty name or a folder names no file: opening or saving it would make a nameless window
  // or a write that cannot succeed.
  const bool noFile = form.Name.empty() || path.ends_with('/') || fs::is_directory(path, ec);
  // A wildcard is accepted only for a multi-file delete. Returning nothing keeps the dialog open.
  if ((HasWildcard(path) && !multiDelete) || noFile) {
    ShowWarning(kMessageBadName, path);
    return std::nullopt;
  }
  const bool exists = fs::is_regular_file(path, ec);
  switch (form.Mode) {
  case FileDialogMode::Open:
    if (exists) return Chosen(form, kFileDialogSecond, path);
    if (!Confirm("Create new file ?")) return std::nullopt;
    Chosen(form, kFileDialogFirst, path);
    // Must follow Chosen, which stores the full path in the buffer; a new file keeps only its bare
    // name there.
    MainWindow.FileNameBuffer = path.substr(path.rfind('/') + 1);
    return kFileDialogFirst;
  case FileDialogMode::SaveAs:
  case FileDialogMode::SaveAsHtml:
    if (exists) {
      if (!Confirm("Overwrite file ?")) return std::nullopt;
      return Chosen(form, kFileDialogFirst, path);
    }
    if (!Confirm("Create new file ?")) return std::nullopt;
    return Chosen(form, kFileDialogSecond, path);
  default:
    // Delete and rename ask nothing here and do not require the file to exist.
    return Chosen(form, kFileDialogFirst, path);
  }
}

int FileDialogCancel(FileDialogForm& form) {
  form.Name.clear();
  return kFileDialogCancelled;
}

void InstallFileDialogView(FileDialogView view) {
  installedView = view;
}

int RunFileDialog(FileDialogForm& form) {
  ActivateFileDialog(form);
  if (installedView) return installedView(form);
  FilePickRequest request;
  request.Caption = form.Caption;
  request.Folder = form.Folder;
  request.Name = form.Name;
  request.Filters = form.Filters;
  request.FilterIndex = form.FilterIndex;
  request.MultiSelect = form.MultiSelect;
  std::optional<int> result;
  // Runs the same checks as the OK button on the picked path. The captured form and result are
  // locals or arguments of this call, so the callback must not be used after it returns.
  request.Accept = [&form, &result](const std::string& path) {
    form.Name = path;
    result = FileDialogOk(form);
    return result.has_value();
  };
  // A picker that reports success without an accepted path also counts as cancelled.
  if (!TheDialogs().PickFile(request) || !result) return FileDialogCancel(form);
  return *result;
}
