// The process-wide editing state that every part of the editor shares.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/screen_attr.h"

struct LineRec;
struct FileRec;
class EditWindow;

// Windows are named by a handle that outlives nothing: 0 = none. A handle of a closed window
// never matches an open one, so a stale block or marker is recognised, never followed.
using WindowHandle = int32_t;

struct MarkerEntry {
  WindowHandle Window = 0;
  LineRec* Line = nullptr;
  int32_t Col = 0;
};

struct FontGroup {
  std::string Name = "Terminal";
  int Size = 9;
  bool Bold = false;
};

struct SessionOptions {
  // The active window: its file, handle and undo serial are read through it, never kept apart.
  EditWindow* ActiveEdit = nullptr;
  WindowHandle BlockWindow = 0;
  bool PaintSuspended = false;
  uint8_t RepaintFlags = 0;

  // The block.
  WindowHandle BlockBeginWin = 0;
  LineRec* BlockBeginLine = nullptr;
  int32_t BlockBeginCol = 0;
  WindowHandle BlockEndWin = 0;
  LineRec* BlockEndLine = nullptr;
  int32_t BlockEndCol = 0; // exclusive
  bool BlockHidden = true;

  // Jump-to markers 1..9 (index 0..8) and the set of defined ones.
  std::array<MarkerEntry, 9> MarkerTable{};
  uint16_t MarkersSet = 0;

  // Editing options.
  int32_t TabWidth = 4;
  std::string TabLine;
  std::string Blanks;
  int32_t DeletedLinesMax = 30;
  std::string OpenBrackets = "([{";
  std::string CloseBrackets = ")]}";
  std::string TreeCommentPrefix = ";";
  char NameStartChar = '!';
  char NamePartChar = '.';
  char NameExtraChar = '^';
  char DoubledChar = '\\';
  int32_t ChartWidthDefault = 640;
  std::array<int32_t, 4> LineSpacing{};
  std::array<FontGroup, 4> FontGroups{};

  // Folders and files. Folder names end in "/".
  std::string ProgramFolder;
  std::string LastFolder;
  std::string DefaultFolder;
  std::string BrowserCommand;

  // Persisted by the main window.
  int32_t SaveTimeMinutes = 0;
  int32_t RecoveryLimit = 5000;
  std::string SessionDate;
  std::string OptionFlags = std::string(16, 'N');
  std::vector<std::string> DeveloperList;
  int32_t DeveloperSelected = -1;
  std::array<ScreenAttr, 4> KindAttr{};

  // Deleted-lines store.
  int32_t DeletedCount = 0;
  LineRec* DeletedNewest = nullptr;
  LineRec* DeletedOldest = nullptr;

  // Overwritten-text tracking.
  FileRec* OverwriteFile = nullptr;
  uint16_t OverwriteSize = 0;
  LineRec* EditLine = nullptr;
  int32_t EditCol = 0;
  LineRec* LastUndoLine = nullptr;
  bool RecoveryOn = true;        // Options > Auto Undo/Ovr text recovery
  bool TemplatePlayback = false; // on while a coding template plays
  int32_t AutoIndentDepth = 100; // lines Tab and Backspace search upwards; 0 = no search
  std::string DeletedChars;
  std::string DeletedCharsHistory;

  // Input and dispatch.
  std::string KeyCode1 = " ";
  std::string LastCode;
  std::string CodeUpper;
  bool PlainKey = false;
  std::string MacroBuffer;
  int32_t SpinRow = 0;
  int32_t MouseAnchor = 0;

  // Mouse clicks and drags in an edit window.
  int32_t MouseRow = 0;
  int32_t MouseCol = 0;
  LineRec* DragLine = nullptr;
  int32_t DragFirstRow = 0;
  int32_t DragLastRow = 0;
  int32_t ClickX = 0; // negative while a double-click selection is being finished
  int32_t DragColumnOrRow = 0;

  // Display options held as menu check marks.
  bool BlockRect = true;     // rectangular block style, else line-wrap
  bool BlockReplace = false; // block-replace on paste or typing
  bool RedDots = true;
  bool GoldDots = false;
  uint8_t PaintMode =
      0; // 0 a paint refreshes every window, 1 the active one's rows, 2 refreshing all

  // Messages.
  int32_t LastMessageIndex = -1;

  // Loading.
  bool ExactAlloc = false;
  std::string LongLineReport;

  // Session clock: seconds since the epoch at start-up, and the timer tick counter.
  double SessionStart = 0;
  int64_t TickCount = 0;

  std::string LineEnd = std::string("\r\n", 2);
};

extern SessionOptions Session;

// Resets every field to its start-up default. programPath is the program file's path (argv[0]
// resolved) or, with --home, a path inside the chosen folder.
void InitSessionDefaults(const std::string& programPath);
// The time of day as HH:MM:SS, for the texts that are stamped with the time and the session date.
std::string TimeOfDayText();
