// The undo store's records, its spilling to backup files and their loading back.
#include "core/undo_store.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/line_store.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "core/user_folders.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kFolderPrefix = "undo-";

int64_t CharsOf(const std::string& line) {
  return static_cast<int64_t>(line.size()) + 2;
}

void AppendField(std::string& out, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%6d", value);
  out += text;
}

bool ParseField(std::string_view field, int& value) {
  while (!field.empty() && field.front() == ' ')
    field.remove_prefix(1);
  if (field.empty()) return false;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  return ec == std::errc{} && end == field.data() + field.size();
}

int CountLines(const LineRec* first, const LineRec* last) {
  int count = 0;
  for (const LineRec* line = first; line; line = line->Next) {
    ++count;
    if (line == last) break;
  }
  return count;
}

int LineNumberFrom(const LineRec* first, std::string_view detail) {
  int value = 0;
  if (!detail.empty() && ParseField(detail, value)) return value;
  return LineNumberOf(first);
}

bool IsBackupName(const std::string& name) {
  if (name.size() < 7 || name.compare(0, 2, "BU") != 0 ||
      name.compare(name.size() - 4, 4, ".bak") != 0)
    return false;
  int number = 0;
  return ParseField(std::string_view(name).substr(2, name.size() - 6), number) && number > 0;
}

// Whether path is itself (not through a link) a file of the kind asked for, owned by this user.
bool IsOwn(const fs::path& path, bool folder) {
  std::string name = path.string();
  while (name.size() > 1 && name.back() == '/') // a trailing slash would follow a link
    name.pop_back();
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0 || st.st_uid != ::geteuid()) return false;
  return folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

// Removes the backup files in folder, then the folder itself when nothing else is in it. Only a
// real folder of this user is entered, and only the backup files this store writes leave it: a
// link, or a file of another kind, name or owner, keeps the folder and everything it leads to.
void RemoveBackupFolder(const fs::path& folder) {
  if (!IsOwn(folder, true)) return;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (IsBackupName(entry.path().filename().string()) && IsOwn(entry.path(), false))
      fs::remove(entry.path(), ec);
  fs::remove(folder, ec); // removes an empty folder only
}

bool ProcessIsGone(pid_t pid) {
  return kill(pid, 0) != 0 && errno == ESRCH;
}

// Folders left behind by editors that ended without clearing their store.
void RemoveStaleFolders(const fs::path& stateFolder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(stateFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, kFolderPrefix.size(), kFolderPrefix) != 0) continue;
    int pid = 0;
    if (!ParseField(std::string_view(name).substr(kFolderPrefix.size()), pid) || pid <= 0) continue;
    if (pid != getpid() && ProcessIsGone(pid)) RemoveBackupFolder(entry.path());
  }
}

// Splits a backup file into its lines; false when it is not a sequence of whole records.
bool SplitRecords(const std::string& bytes, std::deque<std::string>& lines) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    const size_t end = bytes.find(kLineBreak, pos);
    if (end == std::string::npos) return false;
    lines.emplace_back(bytes, pos, end - pos);
    pos = end + kLineBreak.size();
  }
  size_t i = 0;
  while (i < lines.size()) {
    UndoHeader header;
    if (!ParseUndoHeader(lines[i], header) || header.N2 < 0 || header.N3 < 0) return false;
    ++i;
    for (int saved = 0; saved < header.N2; ++saved, ++i) {
      if (i >= lines.size() || lines[i].empty() || IsUndoHeader(lines[i])) return false;
      if (lines[i][0] != '*' && lines[i][0] != ' ') return false;
    }
  }
  return !lines.empty();
}

} // namespace

std::string FormatUndoHeader(const UndoHeader& header) {
  std::string out = "##";
  out += header.Kind;
  AppendField(out, header.N1);
  AppendField(out, header.N2);
  AppendField(out, header.N3);
  AppendField(out, header.Serial);
  out += " ==";
  out += header.Description;
  return out;
}

bool ParseUndoHeader(std::string_view line, UndoHeader& header) {
  if (line.size() < kUndoHeaderFixed || !IsUndoHeader(line) || line.substr(27, 3) != " ==")
    return false;
  const char kind = line[2];
  if (kind != 'D' && kind != 'I' && kind != 'W' && kind != 'R' && kind != 'X') return false;
  UndoHeader parsed;
  parsed.Kind = kind;
  if (!ParseField(line.substr(3, 6), parsed.N1) || !ParseField(line.substr(9, 6), parsed.N2) ||
      !ParseField(line.substr(15, 6), parsed.N3) || !ParseField(line.substr(21, 6), parsed.Serial))
    return false;
  parsed.Description = std::string(line.substr(kUndoHeaderFixed));
  header = std::move(parsed);
  return true;
}

UndoStore::UndoStore(std::string backupFolder)
    : Folder(std::move(backupFolder)), FolderGiven(!Folder.empty()) {}

UndoStore::~UndoStore() {
  Clear();
}

std::string UndoStore::BackupFileName(int number) const {
  return Folder + "BU" + std::to_string(number) + ".bak";
}

void UndoStore::Push(std::string line) {
  ++Changes;
  InMemory += CharsOf(line);
  Lines.push_front(std::move(line));
}

void UndoStore::ReplaceNewest(std::string line) {
  ++Changes;
  InMemory += CharsOf(line) - CharsOf(Lines.front());
  Lines.front() = std::move(line);
}

void UndoStore::SaveLine(const LineRec* line) {
  std::string saved(1, line->ChangeState != 0 ? '*' : ' ');
  saved += TextOf(line);
  InMemory += CharsOf(saved);
  Staged.push_back(std::move(saved));
}

void UndoStore::Record(int fileSerial, LineRec* first, LineRec* last, char kind,
                       std::string_view description, std::string_view detail) {
  if (!first) return;
  // Without a last line an edit covers the first alone; only a split ("X") reads none as two.
  if (!last && kind != 'X') last = first;
  UndoHeader header;
  header.Kind = kind;
  header.Serial = fileSerial;
  header.Description = std::string(description);
  switch (kind) {
  case 'D': {
    SpillCheck();
    const int count = CountLines(first, last);
    const int n = LineNumberFrom(first, detail);
    UndoHeader newest;
    if (Session.TemplatePlayback && !Empty() && ParseUndoHeader(Newest(), newest) &&
        newest.Kind == 'D' && newest.N1 + newest.N3 == n) {
      newest.N3 += count;
      ReplaceNewest(FormatUndoHeader(newest));
      return;
    }
    header.N1 = n;
    header.N3 = count;
    Push(FormatUndoHeader(header));
    return;
  }
  case 'I':
  case 'W': {
    const int n = LineNumberFrom(first, detail);
    // The record these lines will sit on, read before saving them may spill it.
    UndoHeader older;
    const bool hasOlder = !Empty() && ParseUndoHeader(Newest(), older);
    int count = 0;
    for (const LineRec* line = first; line; line = line->Next) {
      SaveLine(line);
      SpillCheck();
      ++count;
      if (line == last) break;
    }
    header.N1 = n - 1;
    header.N2 = count;
    if (description == "-" && hasOlder) header.N1 += older.N3 - older.N2;
    if (header.Description.size() == 1) header.Description.clear();
    break;
  }
  case 'R': {
    UndoHeader newest;
    if (Empty() || !ParseUndoHeader(Newest(), newest) || newest.Kind != 'W') return;
    newest.Kind = 'R';
    newest.Description += description;
    newest.N3 = CountLines(first, last);
    ReplaceNewest(FormatUndoHeader(newest));
    return;
  }
  case 'X':
    SpillCheck();
    header.N1 = LineNumberFrom(first, detail) - 1;
    header.N2 = 1;
    header.N3 = last ? CountLines(first, last) : 2;
    SaveLine(first);
    Session.LastUndoLine = last;
    break;
  default:
    return;
  }
  // The staged lines and their header go in as one piece, so a record is never split between
  // memory and a backup file.
  Lines.insert(Lines.begin(), std::make_move_iterator(Staged.begin()),
               std::make_move_iterator(Staged.end()));
  Staged.clear();
  Push(FormatUndoHeader(header));
}

void UndoStore::SpillCheck() {
  if (InMemory <= Session.RecoveryLimit || Lines.empty()) return;
  // The record being written (or, between records, the newest one) stays in memory.
  const size_t start = Staged.empty() ? 1 : 0;
  size_t from = start;
  while (from < Lines.size() && !IsUndoHeader(Lines[from]))
    ++from;
  if (from == Lines.size()) from = 0;
  Spill(from);
}

bool UndoStore::PrepareFolder() {
  if (FolderReady) return true;
  std::error_code ec;
  if (!FolderGiven) {
    const std::string state = SessionUserFolders().State;
    if (!state.empty()) MakeFolder(state);
    RemoveStaleFolders(state.empty() ? fs::path(".") : fs::path(state));
    Folder = state + std::string(kFolderPrefix) + std::to_string(getpid()) + "/";
    // A folder of an earlier process with this process id holds nothing of ours.
    RemoveBackupFolder(Folder);
  }
  fs::create_directory(Folder, ec);
  // Whatever else holds the name (a link above all) is never written through.
  FolderReady = FolderGiven ? fs::is_directory(Folder, ec) : IsOwn(Folder, true);
  return FolderReady;
}

void UndoStore::Spill(size_t from) {
  if (!PrepareFolder()) {
    if (!SpillFailureShown) ShowWarning(16, " (" + Folder + ")");
    SpillFailureShown = true;
    return;
  }
  const std::string name = BackupFileName(BackupCount + 1);
  std::string bytes;
  int64_t moved = 0;
  for (size_t i = from; i < Lines.size(); ++i) {
    bytes += Lines[i];
    bytes += kLineBreak;
    moved += CharsOf(Lines[i]);
  }
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::error_code ec;
    fs::remove(name, ec);
    if (!SpillFailureShown) ShowWarning(16, " (" + name + ")");
    SpillFailureShown = true;
    return;
  }
  SpillFailureShown = false;
  ++Changes;
  ++BackupChanges;
  ++BackupCount;
  Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(from), Lines.end());
  InMemory -= moved;
  Spilled += moved;
}

BackupRead UndoStore::ReadBackup(int number, std::deque<std::string>& lines) const {
  lines.clear();
  std::ifstream in(BackupFileName(number), std::ios::binary);
  if (!in) return BackupRead::Missing;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad() || !SplitRecords(bytes, lines)) {
    lines.clear();
    return BackupRead::Damaged;
  }
  return BackupRead::Read;
}

bool UndoStore::LoadBackup(int number) {
  std::deque<std::string> lines;
  if (ReadBackup(number, lines) != BackupRead::Read) return false;
  Lines = std::move(lines);
  return true;
}

bool UndoStore::EnsureLoaded() {
  if (!Lines.empty()) return true;
  InMemory = 0;
  if (BackupCount == 0) return false;
  const std::string name = BackupFileName(BackupCount);
  if (!LoadBackup(BackupCount)) {
    // The records in older files were made against text that the lost ones changed since, so
    // none of them can be applied safely any more.
    ShowWarning(16, " (" + name + ")");
    DeleteBackups();
    return false;
  }
  std::error_code ec;
  for (int attempt = 0; attempt < 3 && fs::exists(name, ec); ++attempt)
    fs::remove(name, ec);
  ++Changes;
  ++BackupChanges;
  --BackupCount;
  for (const std::string& line : Lines)
    InMemory += CharsOf(line);
  Spilled -= InMemory;
  if (Spilled < 0) Spilled = 0;
  return true;
}

void UndoStore::DropNewest() {
  ++Changes;
  InMemory -= CharsOf(Lines.front());
  Lines.pop_front();
}

void UndoStore::DropNewestRecord() {
  if (Lines.empty()) return;
  DropNewest();
  while (!Lines.empty() && !IsUndoHeader(Lines.front()))
    DropNewest();
}

RestoredLines UndoStore::RestoreSavedLines(FileRec& file, LineRec* after) {
  RestoredLines restored;
  while (!Lines.empty() && !IsUndoHeader(Lines.front())) {
    const std::string& saved = Lines.front();
    const std::string_view text = std::string_view(saved).substr(saved.empty() ? 0 : 1);
    LineRec* line = InsertTextLine(file, text.substr(0, kMaxLineLength), 0, after);
    line->ChangeState = !saved.empty() && saved[0] == '*' ? 1 : 0;
    if (!restored.First) restored.First = line;
    restored.Last = line;
    ++restored.Count;
    DropNewest();
  }
  return restored;
}

void UndoStore::DeleteBackups() {
  std::error_code ec;
  for (int number = BackupCount; number >= 1; --number)
    fs::remove(BackupFileName(number), ec);
  ++Changes;
  ++BackupChanges;
  BackupCount = 0;
  Spilled = 0;
}

void UndoStore::ClearText() {
  ++Changes;
  ++BackupChanges;
  Lines.clear();
  Staged.clear();
  InMemory = 0;
  Spilled = 0;
  BackupCount = 0;
}

void UndoStore::Clear() {
  ++Changes;
  Lines.clear();
  Staged.clear();
  InMemory = 0;
  DeleteBackups();
  if (FolderReady) RemoveBackupFolder(Folder);
  FolderReady = false;
  if (!FolderGiven) Folder.clear();
}

UndoStore& TheUndoStore() {
  static UndoStore store;
  return store;
}

void RecordUndo(int fileSerial, LineRec* first, LineRec* last, char kind,
                std::string_view description, std::string_view detail) {
  if (!Session.RecoveryOn) return;
  TheUndoStore().Record(fileSerial, first, last, kind, description, detail);
}

void SpillCheck() {
  TheUndoStore().SpillCheck();
}

bool EnsureUndoLoaded() {
  return TheUndoStore().EnsureLoaded();
}

RestoredLines RestoreSavedLines(FileRec& file, LineRec* after) {
  return TheUndoStore().RestoreSavedLines(file, after);
}

void ClearUndoStore() {
  TheUndoStore().Clear();
}
