// The undo store: records of edits, newest first, spilling old records to backup files.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

struct LineRec;
struct FileRec;

// The header line of a record, fixed columns: "##", the kind, N1..N4 right-aligned in six
// characters each, " ==" and the description. Saved lines follow it in file order, each a marker
// ("*" for a line that was new or edited, a space otherwise) and the line's text.
struct UndoHeader {
  char Kind = 'D'; // D, I, W, R or X
  int N1 = 0;      // line before which the saved lines go back (D: the first line to delete)
  int N2 = 0;      // saved lines that follow the header
  int N3 = 0;      // current lines to remove when undoing
  int Serial = 0;  // FileSerial of the edit window
  std::string Description;
};

inline constexpr int kUndoHeaderFixed = 30; // columns before the description

std::string FormatUndoHeader(const UndoHeader& header);
bool ParseUndoHeader(std::string_view line, UndoHeader& header);
inline bool IsUndoHeader(std::string_view line) {
  return line.substr(0, 2) == "##";
}
// A record chains to the next older one when its description ends in ".".
inline bool ChainsToOlder(const UndoHeader& header) {
  return !header.Description.empty() && header.Description.back() == '.';
}

// How a backup file read for listing turned out.
enum class BackupRead { Read, Missing, Damaged };

// What RestoreSavedLines put back.
struct RestoredLines {
  LineRec* First = nullptr;
  LineRec* Last = nullptr;
  int Count = 0;
};

class UndoStore {
public:
  // backupFolder ends in "/"; empty means a folder of this process inside the session's state
  // folder (core/user_folders.h), so that two editors sharing a program folder never touch each
  // other's backup files.
  explicit UndoStore(std::string backupFolder = {});
  ~UndoStore();
  UndoStore(const UndoStore&) = delete;
  UndoStore& operator=(const UndoStore&) = delete;

  void Record(int fileSerial, LineRec* first, LineRec* last, char kind,
              std::string_view description, std::string_view detail);
  void SpillCheck();
  // False when there is nothing to undo; otherwise the newest record is in memory.
  bool EnsureLoaded();

  bool Empty() const { return Lines.empty(); }
  const std::string& Newest() const { return Lines.front(); }
  void DropNewest();
  // Drops the newest record: its header and the saved lines below it.
  void DropNewestRecord();
  RestoredLines RestoreSavedLines(FileRec& file, LineRec* after);

  // Empties the store and deletes its backup files and folder.
  void Clear();
  // The recovery window's "Clear All": the in-memory text and the counters go, files stay.
  void ClearText();

  const std::deque<std::string>& Text() const { return Lines; }
  int64_t MemoryChars() const { return InMemory; }
  int64_t SpilledChars() const { return Spilled; }
  int BackupFiles() const { return BackupCount; }
  // The folder the backup files go to (decided at the first spill when not given).
  const std::string& BackupFolder() const { return Folder; }
  std::string BackupFileName(int number) const;
  // The lines of backup file number, in store order, leaving the store as it is.
  BackupRead ReadBackup(int number, std::deque<std::string>& lines) const;
  // Counts every change of the text in memory or of the backup files.
  uint64_t Revision() const { return Changes; }
  // Counts the changes of the backup files alone.
  uint64_t BackupRevision() const { return BackupChanges; }

private:
  void Push(std::string line);
  void ReplaceNewest(std::string line);
  void SaveLine(const LineRec* line);
  void Spill(size_t from);
  bool PrepareFolder();
  bool LoadBackup(int number);
  void DeleteBackups();

  std::deque<std::string> Lines;   // index 0 newest
  std::vector<std::string> Staged; // saved lines of the record being written, in file order
  int64_t InMemory = 0;            // characters in memory, each line its length + 2
  int64_t Spilled = 0;
  int BackupCount = 0;
  std::string Folder;
  bool FolderGiven = false;
  bool FolderReady = false;
  bool SpillFailureShown = false;
  uint64_t Changes = 0;
  uint64_t BackupChanges = 0;
};

// The store of this process.
UndoStore& TheUndoStore();

// Records an edit of the lines first..last of the active file, made in the window with the given
// undo serial; last none means first alone, except for "X" where it means a split (two lines). kind
// is 'D', 'I', 'W', 'R' or 'X'. detail, when not empty, is the shown line number of first as text.
// Does nothing while text recovery is off.
void RecordUndo(int fileSerial, LineRec* first, LineRec* last, char kind,
                std::string_view description, std::string_view detail = {});
void SpillCheck();
bool EnsureUndoLoaded();
// Takes the saved lines of the newest record (its header already dropped) out of the store and
// inserts them after the line after, or before the first line when after is none.
RestoredLines RestoreSavedLines(FileRec& file, LineRec* after);
// For when the last edit window closes: the store is emptied and its backup files deleted.
void ClearUndoStore();
