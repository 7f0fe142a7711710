// Moving text between disk files and the line store: checking, reading, backing up, writing.
#include "core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/cp437_unicode.h"
#include "core/file_replace.h"
#include "core/line_alloc.h"
#include "core/line_store.h"
#include "core/message_table.h"
#include "core/path_parts.h"
#include "core/read_ahead.h"
#include "core/save_temp_files.h"
#include "core/session_options.h"
#include "core/undo_store.h"
#include "platform/dialogs.h"

namespace {

void Warn(const std::string& text) {
  TheDialogs().Box(BoxKind::Warning, BoxButtons::Ok, text);
}

void ErrorAccessing(const std::string& name) {
  Warn("Error accessing " + name + "\r\n" +
       "Check whether the file is locked by another application.");
}

void PlatformError(const std::string& what, const std::string& name, int err) {
  TheDialogs().Box(BoxKind::Error, BoxButtons::Ok, what + " " + name + ": " + std::strerror(err));
}

// The extension of the file name, with its dot; empty when there is none (a leading dot, as in
// ".profile", starts no extension).
std::string ExtensionOf(const std::string& path) {
  const std::string base = BaseName(path);
  const auto dot = base.rfind('.');
  if (dot == std::string::npos || dot == 0) return {};
  return base.substr(dot);
}

// Characters 2 to 4 of the extension are "htm" (htm, html), compared without regard to case.
bool IsHtmlName(const std::string& path) {
  const std::string ext = ExtensionOf(path);
  if (ext.size() < 4) return false;
  for (int i = 0; i < 3; ++i)
    if (std::tolower(static_cast<unsigned char>(ext[static_cast<size_t>(i) + 1])) != "htm"[i])
      return false;
  return true;
}

std::string RightAligned(long value, size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// ---- Reading ----

// The lines read from a file, linked among themselves, not yet in any file.
struct Chain {
  LineRec* Head = nullptr;
  LineRec* Tail = nullptr;
  int Count = 0;

  void Append(LineRec* line) {
    line->Prev = Tail;
    line->Next = nullptr;
    if (Tail)
      Tail->Next = line;
    else
      Head = line;
    Tail = line;
    ++Count;
  }
  void Free() {
    while (Head) {
      LineRec* next = Head->Next;
      Head->Next = Head->Prev = nullptr;
      FreeLine(Head);
      Head = next;
    }
    Tail = nullptr;
    Count = 0;
  }
};

// A loaded line of n (0..255) characters in an exact buffer with one spare character.
LineRec* LoadedLine(const char* text, int n) {
  const int capacity = std::min(n + 1, kMaxLineLength); // NewLine's size in exact mode
  LineRec* line = AllocLineRecord();
  line->Text = AllocLineText(capacity + 1);
  line->Capacity = capacity;
  line->Text[0] = static_cast<uint8_t>(n);
  if (n > 0) std::memcpy(line->Text + 1, text, static_cast<size_t>(n));
  if (capacity > n) line->Text[capacity] = ' ';
  return line;
}

// The settings a read depends on, taken once, so that a read on a helper thread touches no
// session state.
struct ReadSettings {
  int TabWidth = 4;
  std::string* LongLineReport = nullptr; // the lines that were too long, for message 59
};

// The bytes of a file are taken as UTF-8, each character turned into its 437 byte, until a line
// shows that they cannot be: not valid UTF-8, or a character 437 lacks. From there on they are
// 437 bytes as they stand; when lines before already read differently, the file is read again.
class Reader {
public:
  Reader(const ReadSettings& settings, bool insert, bool html, int firstCount, int linesBefore,
         uint8_t rightMap)
      : Insert(insert), Html(html), LineCount(firstCount), Base(linesBefore), RightMap(rightMap),
        FirstCount(firstCount), FirstRightMap(rightMap), Settings(settings) {}

  // Adds one input line; false when the file has grown past the line limit, or when it must be
  // read again from the start as 437 bytes (NeedsRestart).
  bool Add(const char* text, size_t size, bool hasTab);
  // Lets go of the lines read so far, for a new reading of the whole file as 437 bytes.
  void StartAgainAsBytes();

  Chain Lines;
  bool Insert;
  bool Html;
  int LineCount; // lines before the read plus lines appended
  int Base;      // lines in the file before the read
  uint8_t Treed = 0;
  uint8_t RightMap;
  bool AsUtf8 = true;
  bool ByteOrderMark = false;
  bool NeedsRestart = false;
  int ForeignLine = 0; // the first line holding a character 437 lacks, in a file of valid UTF-8

private:
  void Append(LineRec* line) {
    if (Insert) line->ChangeState = 1;
    Lines.Append(line);
    ++LineCount;
  }
  void Wrap(const char* text, int n);
  bool Fits() const { return Base + Lines.Count <= kMaxLineCount; }
  void AppendReport(const std::string& text) {
    std::string& report = *Settings.LongLineReport;
    report += text;
    if (report.size() > 255) report.resize(255);
  }
  // Takes a line as UTF-8 while the file may still be read so; false when it must be read again.
  // high tells whether the text holds any byte of 128 or above.
  bool Decode(std::string_view& text, bool& high);
  int FirstCount;
  uint8_t FirstRightMap;
  ReadSettings Settings;
  std::string Decoded;
  std::string Expanded;
  int InputLines = 0;
  bool Converted = false; // a line read so far reads differently as 437 bytes
};

bool Reader::Decode(std::string_view& text, bool& high) {
  if (InputLines == 1 && AsUtf8 && text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
    ByteOrderMark = Converted = true;
  }
  high = HasHighByte(text);
  if (!high) return true;
  if (!AsUtf8) {
    if (ForeignLine > 0 && !IsUtf8(text)) ForeignLine = 0; // not a UTF-8 file after all
    return true;
  }
  Decoded.clear();
  const Utf8Verdict verdict = Utf8To437(text, Decoded);
  if (verdict == Utf8Verdict::In437) {
    text = Decoded;
    Converted = true;
    return true;
  }
  AsUtf8 = false;
  if (verdict == Utf8Verdict::Not437) ForeignLine = InputLines;
  NeedsRestart = Converted;
  return !NeedsRestart;
}

void Reader::StartAgainAsBytes() {
  Lines.Free();
  LineCount = FirstCount;
  Treed = 0;
  RightMap = FirstRightMap;
  Settings.LongLineReport->clear();
  InputLines = 0;
  AsUtf8 = false;
  ByteOrderMark = Converted = NeedsRestart = false;
}

bool Reader::Add(const char* bytes, size_t byteCount, bool hasTab) {
  ++InputLines;
  std::string_view line(bytes, byteCount);
  bool high = false;
  if (!Decode(line, high)) return false;
  const char* text = line.data();
  size_t size = line.size();
  if (hasTab) {
    const int tab = std::max(Settings.TabWidth, 1);
    Expanded.clear();
    for (size_t i = 0; i < size; ++i) {
      if (text[i] == '\t')
        Expanded.append(static_cast<size_t>(tab - static_cast<int>(Expanded.size() % tab)), ' ');
      else
        Expanded.push_back(text[i]);
    }
    text = Expanded.data();
    size = Expanded.size();
  }
  while (size > 0 && text[size - 1] == ' ')
    --size;
  const int n = static_cast<int>(std::min<size_t>(size, 1u << 30));
  if (n <= kMaxLineLength)
    Append(LoadedLine(text, n));
  else
    Wrap(text, n);

  if (!Insert && n > 0) {
    const auto last = static_cast<uint8_t>(text[n - 1]);
    if (last == 191) {
      Treed = kTreedYes;
      const int column = std::min(n, 255);
      if (RightMap == 0 || RightMap > column) RightMap = static_cast<uint8_t>(column);
    } else if (Treed == 0 && high) { // the tree characters are all above 127
      int i = 0;
      while (i < n && text[i] == ' ')
        ++i;
      if (i < n) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c == 179 || c == 192 || c == 195) Treed = kTreedYes;
      }
    }
  }
  return Fits();
}

void Reader::Wrap(const char* text, int n) {
  AppendReport(Settings.LongLineReport->empty() ? " " : ", ");
  AppendReport(std::to_string(LineCount + 1) + "..");
  int k = 1; // 1-based column where the piece starts
  auto at = [&](int col) { return text[col - 1]; };
  while (k <= n && Fits()) {
    int d;
    if (!Html) {
      d = std::min(k + kMaxLineLength, n + 1);
    } else if (n - k + 1 <= kMaxLineLength) {
      d = n + 1;
    } else {
      int lastBreak = 0;
      for (d = k; d <= n && d - k < kMaxLineLength; ++d) {
        const char c = at(d);
        if (c == ' ' || c == '>') {
          lastBreak = d;
        } else if (c == '"') {
          const void* close = std::memchr(text + d, '"', static_cast<size_t>(n - d));
          if (close) d = static_cast<int>(static_cast<const char*>(close) - text) + 1;
        }
      }
      d = lastBreak > k ? lastBreak : k + kMaxLineLength;
    }
    LineRec* line = LoadedLine(text + k - 1, d - k);
    line->ChangeState = 2;
    Append(line);
    k = d;
  }
  AppendReport(std::to_string(LineCount) + "(" + std::to_string(n) + ")");
}

// The lines of an open file, read through one reused buffer. A line ends at a carriage return
// (with a line feed directly after it) or at a line feed; a Ctrl+Z ends the input.
class LineSource {
public:
  explicit LineSource(int fd) : Fd(fd) {
    if (Buffer.size() < kStartSize) Buffer.resize(kStartSize);
  }
  ~LineSource() { // a buffer grown for one very long line is not kept
    if (Buffer.size() > kStartSize) {
      Buffer.resize(kStartSize);
      Buffer.shrink_to_fit();
    }
  }
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;
  // The next line, false at the end of the input or on a read error (then Error is set).
  bool Next(const char*& text, size_t& size, bool& hasTab);
  int Error = 0;
  bool TooLong = false; // a line longer than 65,535 wrapped lines
  bool SawCr = false;   // a line ended at a carriage return

private:
  static constexpr size_t kStartSize = 256 * 1024;
  static constexpr size_t kLongestLine = size_t{kMaxLineCount} * kMaxLineLength;
  static constexpr size_t kUnknown = static_cast<size_t>(-1);
  size_t Find(size_t& cache, char c) {
    if (cache == kUnknown || (cache < Pos)) {
      const void* hit = std::memchr(Buffer.data() + Pos, c, End - Pos);
      cache = hit ? static_cast<size_t>(static_cast<const char*>(hit) - Buffer.data()) : End;
    }
    return cache;
  }
  bool Fill();

  // Kept between reads: no fresh memory for each file (one per thread that reads).
  static thread_local std::vector<char> Buffer;
  int Fd;
  size_t Pos = 0, End = 0;
  size_t Cr = kUnknown, Lf = kUnknown, Tab = kUnknown;
  bool Eof = false;
};

thread_local std::vector<char> LineSource::Buffer;

bool LineSource::Fill() {
  if (Pos > 0) {
    std::memmove(Buffer.data(), Buffer.data() + Pos, End - Pos);
    End -= Pos;
    Pos = 0;
  }
  if (End == Buffer.size()) {           // one line longer than the buffer
    if (Buffer.size() > kLongestLine) { // it would wrap into more lines than a file may hold
      TooLong = true;
      return false;
    }
    Buffer.resize(Buffer.size() * 2);
  }
  Cr = Lf = Tab = kUnknown;
  for (;;) {
    const ssize_t got = ::read(Fd, Buffer.data() + End, Buffer.size() - End);
    if (got < 0) {
      if (errno == EINTR) continue;
      Error = errno;
      Eof = true;
      return false;
    }
    if (got == 0) {
      Eof = true;
      return true;
    }
    const char* fresh = Buffer.data() + End;
    End += static_cast<size_t>(got);
    if (const void* stop = std::memchr(fresh, 26, static_cast<size_t>(got))) {
      End = static_cast<size_t>(static_cast<const char*>(stop) - Buffer.data());
      Eof = true;
    }
    return true;
  }
}

bool LineSource::Next(const char*& text, size_t& size, bool& hasTab) {
  for (;;) {
    if (Error || TooLong) return false;
    const size_t cr = Find(Cr, '\r');
    const size_t lf = Find(Lf, '\n');
    const size_t stop = std::min(cr, lf);
    if (stop < End) {
      if (stop == cr && stop + 1 == End && !Eof) { // a line feed may follow in the next read
        Fill();
        continue;
      }
      text = Buffer.data() + Pos;
      size = stop - Pos;
      hasTab = Find(Tab, '\t') < stop;
      SawCr |= stop == cr;
      Pos = stop + (stop == cr && stop + 1 < End && Buffer[stop + 1] == '\n' ? 2 : 1);
      return true;
    }
    if (Eof) {
      if (Pos == End) return false;
      text = Buffer.data() + Pos;
      size = End - Pos;
      hasTab = Find(Tab, '\t') < End;
      Pos = End;
      return true;
    }
    Fill();
  }
}

// Opens name for reading; -1 (with the warning shown) when it cannot be read as a text file.
int OpenForRead(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ErrorAccessing(name);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Warn(name + " is a folder, not a file: it cannot be opened as text.");
    return -1;
  }
  return fd;
}

int CountLines(const FileRec& file) {
  int count = 0;
  for (const LineRec* line = FirstLine(file); line; line = line->Next)
    ++count;
  return count;
}

void ClearBlockFlags() {
  if (!Session.BlockBeginLine || !Session.BlockEndLine) return;
  for (LineRec* line = Session.BlockBeginLine; line; line = line->Next) {
    SetFlag(line, kFlagInBlock, false);
    if (line == Session.BlockEndLine) break;
  }
}

// ---- Writing ----

// The tree level and spacer mark of a line, from its first note.
void TreeNoteOf(const LineRec* line, int& level, bool& spacer) {
  level = 0;
  spacer = false;
  const LineNote* note = line->Notes;
  if (note && (note->Kind == kNoteTreeLevel || note->Kind == kNoteTreeSpacer)) {
    level = note->D2;
    spacer = note->Kind == kNoteTreeSpacer;
  }
}

struct ReadOutcome {
  int Error = 0;     // errno of a failed read
  bool Fits = true;  // false when the file has more lines than a file may hold
  bool CrLf = false; // a line ended at a carriage return: the file is saved with CR LF
};

ReadOutcome ReadAll(int fd, Reader& reader) {
  for (;;) {
    bool fits = true;
    LineSource source(fd);
    const char* text;
    size_t size;
    bool hasTab;
    while (fits && source.Next(text, size, hasTab))
      fits = reader.Add(text, size, hasTab);
    if (reader.NeedsRestart) {
      if (::lseek(fd, 0, SEEK_SET) != 0) return {errno != 0 ? errno : EIO, true, false};
      reader.StartAgainAsBytes();
      continue;
    }
    if (source.TooLong) fits = false;
    return {source.Error, fits, source.SawCr};
  }
}

// How the lines read were held on disk.
struct ReadEncoding {
  TextEncoding Encoding = TextEncoding::Utf8;
  bool ByteOrderMark = false;
};

ReadEncoding EncodingOf(const Reader& reader) {
  return {reader.AsUtf8 ? TextEncoding::Utf8 : TextEncoding::Cp437, reader.ByteOrderMark};
}

// Says why a file of UTF-8 text shows its characters as 437 bytes.
void ReportForeignLine(const std::string& name, int line) {
  if (line <= 0) return;
  TheDialogs().Box(BoxKind::Information, BoxButtons::Ok,
                   name + " holds characters that code page 437 lacks, the first on line " +
                       std::to_string(line) + ": it is read and saved as 437 bytes.");
}

// The lines read become the whole text of the file.
void InstallRead(FileRec& file, Chain& lines, uint8_t treed, uint8_t rightMap, bool crLf,
                 ReadEncoding encoding) {
  FreeAllLines(file);                        // the first line of InitFileRec, joined away
  if (!lines.Head) lines.Append(NewLine(0)); // an empty file is one empty line
  file.TopLine = lines.Head;
  SetCursorLine(file, lines.Head, 1);
  file.LineCount = static_cast<uint16_t>(lines.Count);
  file.Treed = treed;
  file.TrimLevel = 0;
  file.RightMapColumn = rightMap > 2 ? static_cast<uint8_t>(rightMap - 2) : rightMap;
  file.Modified = 0;
  file.DirtySince = 0;
  file.CrLfEnds = crLf;
  file.Encoding = encoding.Encoding;
  file.ByteOrderMark = encoding.ByteOrderMark;
}

// A file this user may not write, or one whose permissions say nobody may (root may write
// anything, but a file marked read-only is not replaced behind its owner's back).
bool IsReadOnly(const std::string& path, const struct stat& st) {
  return ::access(path.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0;
}

int FailedSaves = 0;

} // namespace

void NoteFailedSave() {
  ++FailedSaves;
}

int FailedSaveCount() {
  return FailedSaves;
}

bool CanOpenForReading(const std::string& name) {
  if (name.empty()) return false;
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR || err == ENAMETOOLONG) return false;
    if (err == EACCES || err == EPERM || err == EIO) {
      ErrorAccessing(name);
      return false;
    }
    PlatformError("Cannot open", name, err);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    Warn(name + " is a folder, not a file: it cannot be opened as text.");
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    Warn(name + " is not a regular file: it cannot be opened as text.");
    return false;
  }
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    if (err == EACCES || err == EPERM || err == EIO || err == EBUSY || err == ETXTBSY ||
        err == EAGAIN) {
      ErrorAccessing(name);
    } else {
      PlatformError("Cannot open", name, err);
    }
    return false;
  }
  ::close(fd);
  return true;
}

DetachedLines ReadDetached(const std::string& name, int tabWidth) {
  DetachedLines result;
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return result;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return result;
  }
  result.Stamp = StampOf(st);
  Reader reader({tabWidth, &result.LongLineReport}, false, IsHtmlName(name), 0, 0, 0);
  const ReadOutcome outcome = ReadAll(fd, reader);
  const bool read = outcome.Error == 0 && outcome.Fits;
  ::close(fd);
  if (!read) {
    reader.Lines.Free();
    return result;
  }
  result.Head = reader.Lines.Head;
  result.Tail = reader.Lines.Tail;
  result.Count = reader.Lines.Count;
  result.Treed = reader.Treed;
  result.RightMap = reader.RightMap;
  result.CrLf = outcome.CrLf;
  const ReadEncoding encoding = EncodingOf(reader);
  result.Encoding = encoding.Encoding;
  result.ByteOrderMark = encoding.ByteOrderMark;
  result.ForeignLine = reader.ForeignLine;
  result.Held = true;
  return result;
}

void FreeDetached(DetachedLines& lines) {
  Chain chain{lines.Head, lines.Tail, lines.Count};
  chain.Free();
  lines = DetachedLines{};
}

FileStamp StampOf(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
          static_cast<int64_t>(st.st_size), static_cast<int64_t>(st.st_mtim.tv_sec),
          static_cast<int64_t>(st.st_mtim.tv_nsec)};
}

namespace {

// A whole load when target is none, else an insert after the cursor line.
bool ReadInto(FileRec& file, const std::string& name, const InsertTarget* target) {
  const bool insert = target != nullptr;
  if (!insert) RemoveSaveLeftovers(FollowLinks(name));
  if (!insert && file.RightMapColumn == 0) {
    DetachedLines ahead;
    if (TakeReadAhead(name, Session.TabWidth, ahead)) {
      Session.LongLineReport = std::move(ahead.LongLineReport);
      Chain lines{ahead.Head, ahead.Tail, ahead.Count};
      InstallRead(file, lines, ahead.Treed, ahead.RightMap, ahead.CrLf,
                  {ahead.Encoding, ahead.ByteOrderMark});
      ReportForeignLine(name, ahead.ForeignLine);
      return true;
    }
  }
  const int fd = OpenForRead(name);
  if (fd < 0) return false;

  const int before = insert ? CountLines(file) : 0;
  Session.LongLineReport.clear();
  Reader reader({Session.TabWidth, &Session.LongLineReport}, insert, IsHtmlName(name),
                insert ? file.LineCount : 0, before, insert ? uint8_t{0} : file.RightMapColumn);
  Session.ExactAlloc = true;
  const ReadOutcome outcome = ReadAll(fd, reader);
  Session.ExactAlloc = false;
  ::close(fd);

  if (outcome.Error) {
    reader.Lines.Free();
    Session.LongLineReport.clear();
    PlatformError("Error reading", name, outcome.Error);
    return false;
  }
  if (!outcome.Fits) {
    reader.Lines.Free();
    Session.LongLineReport.clear();
    Warn(name + " has more than 65,535 lines: it was not loaded.");
    return false;
  }

  ReportForeignLine(name, reader.ForeignLine);
  Chain& lines = reader.Lines;
  if (!insert) {
    InstallRead(file, lines, reader.Treed, reader.RightMap, outcome.CrLf, EncodingOf(reader));
    return true;
  }
  file.Treed = 0;
  file.TrimLevel = 0;

  file.Modified = 1;
  if (!lines.Head) return true;
  LineRec* cursor = file.CurLine;
  if (!cursor) { // a file without lines: the inserted ones are all of it
    file.TopLine = lines.Head;
    SetCursorLine(file, lines.Head, 1);
  } else {
    lines.Head->Prev = cursor;
    lines.Tail->Next = cursor->Next;
    if (cursor->Next) cursor->Next->Prev = lines.Tail;
    cursor->Next = lines.Head;
  }
  file.LineCount = static_cast<uint16_t>(std::min(reader.LineCount, kMaxLineCount));

  // The inserted lines become the shown block.
  ClearBlockFlags();
  Session.BlockBeginLine = lines.Head;
  Session.BlockBeginCol = 1;
  Session.BlockEndLine = lines.Tail;
  Session.BlockEndCol = Session.BlockRect ? 1 : Length(lines.Tail) + 1;
  Session.BlockWindow = Session.BlockBeginWin = Session.BlockEndWin = target->Window;
  RecordUndo(target->Serial, lines.Head, lines.Tail, 'D', "Insert File",
             std::to_string(file.CurLineNo + 1));
  for (LineRec* line = lines.Head; line; line = line->Next) {
    SetFlag(line, kFlagInBlock, true);
    if (line == lines.Tail) break;
  }
  Session.BlockHidden = false;
  if (file.CursorRow > 1) --file.CursorRow;
  return true;
}

} // namespace

bool ReadFile(FileRec& file, const std::string& name) {
  return ReadInto(file, name, nullptr);
}

bool InsertFile(FileRec& file, const std::string& name, const InsertTarget& target) {
  return ReadInto(file, name, &target);
}

bool WriteFile(FileRec& file, const std::string& target, bool trimIndex, bool backup,
               bool lineNumbers, bool asHtml, const SaveContext& context) {
  const std::string& shownName = file.FileName.empty() ? target : file.FileName;
  if (file.FileKind == kFileKindReference) {
    ShowWarning(8, " " + shownName);
    file.Modified = 0;
    NoteFailedSave();
    return false;
  }
  // Through a symbolic link the file it points to is written and the link stays; links that
  // point round in a loop name no file, and are refused rather than replaced.
  const std::string real = FollowLinks(target);
  struct stat old {};
  const bool exists = ::stat(real.c_str(), &old) == 0;
  struct stat end {};
  const bool endlessLink = ::lstat(real.c_str(), &end) == 0 && S_ISLNK(end.st_mode);
  if ((exists && S_ISDIR(old.st_mode)) || endlessLink) {
    ShowWarning(40, " " + target);
    NoteFailedSave();
    return false;
  }
  if (exists && IsReadOnly(real, old) &&
      TheDialogs().Box(BoxKind::Warning, BoxButtons::YesNo,
                       "The file " + target + " is read-only. Do you wish to overwrite it ?") !=
          BoxAnswer::Yes)
    return false;
  if (context.WindowKind > 5 && file.Treed) {
    const BoxAnswer answer = TheDialogs().Box(
        BoxKind::Confirmation, BoxButtons::YesNoCancel,
        BaseName(shownName) + " is a treed code file.  Select YES to untree before saving, NO to "
                              "save treed, or CANCEL");
    if (answer == BoxAnswer::Cancel) return false;
    if (answer == BoxAnswer::Yes && context.Untree) {
      context.Untree(file);
      Session.RepaintFlags = 54;
    }
  }

  // The text, built whole before anything on disk changes.
  const int trimLevel = file.TrimLevel;
  auto hidden = [&](const LineRec* line, bool& deeper) {
    if (trimLevel == 0) return false;
    int level;
    bool spacer;
    TreeNoteOf(line, level, spacer);
    deeper = level > trimLevel;
    return deeper || (spacer && !context.TrimShowsSpacers);
  };
  // One buffer kept between saves, so that saving a large file again needs no fresh memory.
  // The buffer only grows: its first `used` bytes are this save's, and what lies past them is
  // room, never cleared, so that no byte is written twice.
  static std::string out;
  size_t used = 0;
  const auto room = [&](size_t more) {
    if (out.size() - used < more) out.resize(std::max(2 * out.size(), used + more));
    return out.data() + used;
  };
  const auto append = [&](std::string_view bytes) {
    std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    used += bytes.size();
  };
  const std::string_view lineEnd = file.CrLfEnds ? "\r\n" : "\n";
  const bool utf8 = file.Encoding == TextEncoding::Utf8;
  if (utf8 && file.ByteOrderMark) append("\xEF\xBB\xBF");
  // Trailing blanks are dropped, as a load drops them. Text of the file is 437 bytes, written as
  // UTF-8 in a UTF-8 file; a file name is written as the system gave it.
  auto put = [&](std::string_view text, bool isText = true) {
    while (!text.empty() && text.back() == ' ')
      text.remove_suffix(1);
    if (isText && utf8 && HasHighByte(text))
      used += Write437AsUtf8(text, room(Utf8Room(text.size())));
    else
      append(text);
    append(lineEnd);
  };
  if (asHtml) {
    put("<html>");
    put(" <head>");
    put("  <title>");
    put("    HTML code behind page " + shownName + (file.Treed ? " (Treed)" : ""), false);
    put("    </title>");
    put("   </head>");
    put("  <body bgcolor=\"#000000\" fgcolor=\"#FFFF00\">");
    put("   <FONT color=\"#FFFF00\">");
    put("    <b>");
    put("     <pre>");
  }
  long number = 0;
  bool deeperSkipped = false;
  int lastLevel = -1;
  int unannotated = 0;
  std::string text;
  for (LineRec* line = FirstLine(file); line; line = line->Next) {
    if (const LineRec* next = line->Next) { // the walk is bound by memory: fetch ahead
      __builtin_prefetch(next->Text);
      if (next->Next) __builtin_prefetch(next->Next);
    }
    ++number;
    bool deeper = false;
    if (hidden(line, deeper)) {
      deeperSkipped |= deeper;
      continue;
    }
    if (!asHtml && !lineNumbers && !(trimLevel > 0 && trimIndex)) { // the plain text: no copy
      put(TextOf(line));
      deeperSkipped = false;
      continue;
    }
    text.assign(TextOf(line));
    if (trimLevel > 0 && trimIndex) {
      int level;
      bool spacer;
      TreeNoteOf(line, level, spacer);
      if (!spacer) {
        if (level != lastLevel || deeperSkipped || unannotated >= 19) {
          std::string note(static_cast<size_t>(std::max(0, 60 - ContentLength(line))), ' ');
          note += deeperSkipped ? "  ... L" : "  <<< L";
          note += std::to_string(number) + " = Lev" + RightAligned(level, 2);
          if (note.size() > 80) note.resize(80);
          text += note;
          lastLevel = level;
          unannotated = 0;
        } else {
          ++unannotated;
        }
      } else {
        ++unannotated;
      }
    }
    deeperSkipped = false;
    if (asHtml) text = ConvertLineToHtml(text);
    if (lineNumbers) text.insert(0, RightAligned(number, 5) + " :");
    put(text);
  }
  if (asHtml) {
    put("     </pre>");
    put("    </b>");
    put("   </font>");
    put("  </body>");
    put(" </html>");
  }

  if (!ReplaceFileContents(real, target, std::string_view(out).substr(0, used), backup)) {
    NoteFailedSave();
    return false;
  }

  for (LineRec* line = FirstLine(file); line; line = line->Next) {
    bool deeper = false;
    if (!hidden(line, deeper)) line->ChangeState = 0;
  }
  if (trimLevel == 0) {
    file.Modified = 0;
    file.DirtySince = 0;
  }
  return true;
}

std::string ConvertLineToHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() + 16);
  for (const char c : text) {
    if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else
      escaped += c;
  }
  std::string out;
  out.reserve(escaped.size() + 48);
  bool opened = false;
  size_t k = 0;
  for (; k < escaped.size(); ++k) {
    const auto c = static_cast<uint8_t>(escaped[k]);
    if (c == ' ') {
      out += ' ';
      continue;
    }
    const char* replacement = nullptr;
    if (c == 179 || c == 195)
      replacement = "|";
    else if (c == 196)
      replacement = "-";
    else if (c == 192)
      replacement = "<font face=\"Arial\">L</font>";
    if (!replacement) break;
    if (!opened) {
      out += "<font color=\"#C0C0C0\">";
      opened = true;
    }
    out += replacement;
  }
  if (opened) out += "</font>";
  out.append(escaped, k, std::string::npos);
  return out;
}
