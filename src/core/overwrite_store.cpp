// Recording overwritten characters per file, and dropping the oldest when the store is full.
#include "core/overwrite_store.h"

#include <ctime>

#include "core/file_rec.h"
#include "core/line_rec.h"
#include "core/session_options.h"

namespace {

// The two extra count for a stored line even when it is empty, so a line must be added and removed
// with the same formula or OverwriteSize drifts.
int SizeOf(const std::string& line) {
  return static_cast<int>(line.size()) + 2;
}

void AddSize(int chars) {
  Session.OverwriteSize = static_cast<uint16_t>(Session.OverwriteSize + chars);
}

std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
  return text;
}

} // namespace

void OverwriteStore::StartFile(FileRec* file) {
  Session.OverwriteFile = file;
  HeadingName = file->FileName;
  GroupCount = 0;
  InsertRow = 1;
  Forget();
  std::string heading = "\xAF\xAF ";
  heading += file->FileName;
  heading += " >> ";
  heading += NowText();
  // The empty line goes in first and the heading in front of it. New groups are then inserted from
  // row 1, between the two, which keeps them in order and apart from older files' parts.
  Lines.emplace_front();
  AddSize(2);
  AddSize(SizeOf(heading));
  Lines.push_front(std::move(heading));
}

void OverwriteStore::InsertGroup(std::string text) {
  const int need = SizeOf(text);
  // Older files' parts go first, from the end; then this file's oldest groups.
  while (Session.OverwriteSize + need > kCapacity && Lines.size() > InsertRow) {
    AddSize(-SizeOf(Lines.back()));
    Lines.pop_back();
  }
  while (Session.OverwriteSize + need > kCapacity && InsertRow > 1) {
    // Row 0 is the heading and stays, so the oldest group is at row 1. When the last group goes,
    // Forget() stops later typing from being joined to it.
    AddSize(-SizeOf(Lines[1]));
    Lines.erase(Lines.begin() + 1);
    --InsertRow;
    if (GroupCount > 0) --GroupCount;
    if (InsertRow == 1) Forget();
  }
  Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(InsertRow), std::move(text));
  AddSize(need);
  ++InsertRow;
}

void OverwriteStore::Record(FileRec* file, const LineRec* line, int col, int count) {
  if (!file) return;
  ++Changes;
  // A closed window's record may be reused for another file: the name tells them apart.
  if (file != Session.OverwriteFile || file->FileName != HeadingName) StartFile(file);
  if (!line) {
    Forget();
    InsertGroup({});
    if (count > 0) ++GroupCount;
    return;
  }
  if (count == 0) {
    Forget();
    InsertGroup(std::string(TextOf(line)));
    ++GroupCount;
    return;
  }
  const int length = Length(line);
  if (col < 1 || col > length) return;
  // With length 10, col 8 and count 5, only 3 characters are taken.
  if (col + count - 1 > length) count = length - col + 1;
  const std::string chars(TextOf(line).substr(col - 1, count));
  if (line == LastLine && InsertRow > 1) {
    std::string& group = Lines[InsertRow - 1];
    // Overwriting columns 5, 6 and 7 one by one makes a single group: LastEnd moves from 6 to 8.
    // The branch below does the same for typing backwards, using LastStart. Joining adds just the
    // characters to the size, since the group's extra two are already counted.
    if (col == LastEnd && Session.OverwriteSize + count <= kCapacity) {
      group += chars; // typing forwards
      LastEnd = col + count;
      AddSize(count);
      return;
    }
    if (col + count == LastStart && Session.OverwriteSize + count <= kCapacity) {
      group.insert(0, chars);
      LastStart = col;
      AddSize(count);
      return;
    }
  }
  InsertGroup(chars);
  ++GroupCount;
  LastLine = line;
  LastStart = col;
  LastEnd = col + count;
}

void OverwriteStore::RecordNote(FileRec* file, std::string text) {
  if (!file) return;
  ++Changes;
  if (file != Session.OverwriteFile || file->FileName != HeadingName) StartFile(file);
  Forget();
  InsertGroup(std::move(text));
}

void OverwriteStore::Clear() {
  ++Changes;
  Lines.clear();
  InsertRow = 0;
  GroupCount = 0;
  Forget();
  Session.OverwriteSize = 0;
  // Without a current file the next record goes through StartFile, which writes a new heading and
  // sets InsertRow back to 1.
  Session.OverwriteFile = nullptr;
}

OverwriteStore& TheOverwriteStore() {
  static OverwriteStore store;
  return store;
}

void RecordOverwrite(FileRec& file, const LineRec* line, int col, int count) {
  if (!Session.RecoveryOn) return;
  TheOverwriteStore().Record(&file, line, col, count);
}

void RecordOverwriteNote(FileRec& file, std::string text) {
  if (!Session.RecoveryOn) return;
  TheOverwriteStore().RecordNote(&file, std::move(text));
}

void ClearOverwriteStore() {
  TheOverwriteStore().Clear();
}
