// The overwritten-text store: characters destroyed by overwrite-mode typing, grouped per file.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

struct FileRec;
struct LineRec;

// Lines of text, index 0 newest. Each file's part starts with a heading (two characters 175, a
// space, the file name, " >> " and the time of its first recording) and ends with an empty line;
// between them one line per group of overwritten characters, in the order they were recorded.
// Session.OverwriteSize counts the characters held, each line its length + 2.
class OverwriteStore {
public:
  static constexpr int kCapacity = 60000; // characters; keeps OverwriteSize within 16 bits

  // Records the count characters of line from col (1-based) that are about to be overwritten in
  // file. line none starts a new group; count 0 saves the whole line.
  void Record(FileRec* file, const LineRec* line, int col, int count);
  // Records a line of its own in file's part: the summary a block overwrite leaves.
  void RecordNote(FileRec* file, std::string text);
  // Empties the store and forgets the last position and file.
  void Clear();

  const std::deque<std::string>& Text() const { return Lines; }
  int Groups() const { return GroupCount; }
  // Counts every change of the text.
  uint64_t Revision() const { return Changes; }

private:
  void StartFile(FileRec* file);
  void InsertGroup(std::string text);
  void Forget() { LastLine = nullptr; }

  std::deque<std::string> Lines;
  std::string HeadingName; // the file name in the newest heading
  size_t InsertRow = 0;    // where the next group goes
  int GroupCount = 0;
  const LineRec* LastLine = nullptr; // the line of the last group, none when forgotten
  int LastStart = 0;                 // the last group's first column
  int LastEnd = 0;                   // the column after the last group
  uint64_t Changes = 0;
};

// The store of this process.
OverwriteStore& TheOverwriteStore();

// Records overwritten characters of file; nothing while text recovery is off.
void RecordOverwrite(FileRec& file, const LineRec* line, int col, int count);
void RecordOverwriteNote(FileRec& file, std::string text);
void ClearOverwriteStore();
