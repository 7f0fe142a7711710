// Moving text between disk files and the line store of one file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/file_rec.h"
#include "core/session_options.h"

struct stat;

// What a save needs to know of the window around the file.
struct SaveContext {
  int WindowKind = 5;            // above 5: a language or HTML file, asked about untreeing
  bool TrimShowsSpacers = false; // the tree-trim "Spacers" box
  void (*Untree)(FileRec& file) = nullptr; // treeing mode "u"; installed by the structure layer
};

bool CanOpenForReading(const std::string& name);
// The window an inserted file goes into: the inserted lines become its block, and its undo record
// is made under the window's serial.
struct InsertTarget {
  WindowHandle Window = 0;
  int Serial = 0;
};

// Loads into a FileRec prepared by InitFileRec, or inserts after the cursor line. Both return
// false, with the file left as it was, when the file cannot be read or has too many lines.
// A file of ASCII, or of UTF-8 whose every character has a code page 437 byte, is a UTF-8 file:
// its characters are held as their 437 bytes (and a byte order mark is remembered). Any other
// file is held byte for byte as 437; when that is because UTF-8 text holds a character 437
// lacks, the user is told which line holds the first.
// A whole load takes the lines read ahead for name (read_ahead.h) when they are still good, and
// first clears away what killed saves of the file left beside it (save_temp_files.h).
bool ReadFile(FileRec& file, const std::string& name);
bool InsertFile(FileRec& file, const std::string& name, const InsertTarget& target);

// What identifies a file's contents on disk: when any part differs, the file has changed.
struct FileStamp {
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = -1;
  int64_t Seconds = 0;
  int64_t Nanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const struct stat& st);

// The lines of a whole file read apart from any FileRec and without a word to the user, so that a
// helper thread can read ahead. Held is false, and nothing is held, when the file cannot be loaded
// as it stands: the ordinary read then says why.
struct DetachedLines {
  LineRec* Head = nullptr;
  LineRec* Tail = nullptr;
  int Count = 0;
  uint8_t Treed = 0;
  uint8_t RightMap = 0;
  std::string LongLineReport;
  FileStamp Stamp;
  bool CrLf = false;
  TextEncoding Encoding = TextEncoding::Utf8;
  bool ByteOrderMark = false;
  int ForeignLine = 0; // the first line of UTF-8 text holding a character 437 lacks, for a word
  bool Held = false;
};
DetachedLines ReadDetached(const std::string& name, int tabWidth);
void FreeDetached(DetachedLines& lines);
// Writes the file's lines to target (see file_replace.h for how the disk file changes): with CR LF
// line ends when the file was read with them, else LF; lines without trailing blanks; as UTF-8
// or as 437 bytes by the file's encoding. A file the
// user may not write, or that is marked read-only, is written only when the user says so.
bool WriteFile(FileRec& file, const std::string& target, bool trimIndex, bool backup,
               bool lineNumbers, bool asHtml, const SaveContext& context = {});
std::string ConvertLineToHtml(std::string_view text);

// Saves that were refused or failed (each one reported to the user) since the program started,
// counted so that batch mode can end with a failure status after any of them.
int FailedSaveCount();
void NoteFailedSave();
