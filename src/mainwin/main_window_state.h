// The main window as a model: its edit windows, their tabs and the stage of the session.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/session_options.h"

class EditWindow;

enum class StartupStage { Launched, HeaderShown, Editing };
enum class WindowArrangement { Zoomed, Tiled, Cascaded };

// The window behind one file tab.
struct OpenFileEntry {
  WindowHandle Window = 0;
  std::string Name;       // the file name without its folder
  int LanguageIndex = -1; // the window's entry of LanguageDefList
  std::string TabText;    // the tab's label: its number alone, or the number, ":" and the name
  // The file on disk as it was loaded or last saved here, so that an automatic save never writes
  // over a file that another program changed meanwhile.
  int64_t DiskStamp = 0;
  bool SeenModified = false; // the file had unsaved changes at the last look: a save follows
};

// Whether hidden-menu commands run: not before the first timer tick, and only while a file is open.
enum class HiddenMenuStage { StartUp, Ready, Active };

// An entry of the File menu's previous files or of "&Files this session ...".
struct FileMenuEntry {
  std::string Caption; // "&" + number + " : " + path
  std::string Path;
  bool Enabled = true;
};

// The title padded to 51 characters and the label the session minutes follow (66 characters).
inline constexpr std::string_view kStartCaption =
    "Quorvane                                           Session Time = ";

struct MainWindowState {
  std::string Caption{kStartCaption};
  // The edit windows, owned here, in the order they were opened; entry i of OpenFileList is
  // tab i, one per window.
  std::vector<std::unique_ptr<EditWindow>> Windows;
  std::vector<OpenFileEntry> OpenFileList;
  StartupStage Stage = StartupStage::Launched;
  WindowArrangement Arrangement = WindowArrangement::Zoomed;
  int FileSerialCounter = 0;
  // The shared file-name buffer: the file OpenEditWindow opens or creates.
  std::string FileNameBuffer;
  // "&Files this session ...": every full path opened in this session, once each.
  std::vector<std::string> SessionFiles;
  // The previous files of the File menu (file11 .. file61), from the options file.
  std::vector<FileMenuEntry> PreviousFiles;
  HiddenMenuStage MenuStage = HiddenMenuStage::StartUp;
  // Check marks of options kept by the main window.
  bool SaveOptionsOnClose = false;  // "Save &Options on Close"
  bool PromptBeforeAutosave = true; // "&Prompt Before Autosave"
  bool BackupFiles = true;          // "Auto-Backup saved files"
  bool VerticalTile = false;        // "Vertical-Tile mode"
  bool CrossHairNew = false;        // new edit windows start with the cross-hair cursor
  int HtmlScheme = 1;               // the HTML colour scheme (1..3) new colourings use
  bool ReloadHidden = false;        // "SR" took "&Reload File" off the File menu
  bool MarkersChecked = false;      // "&Markers..." is checked once a jump to a marker was made
  // Options-file lines found unreadable at start-up: the next close writes them afresh.
  std::vector<int> OptionsRepair;
  // The PELLORAND tick counter (-1 before the first counted tick), and the autosave question guard.
  int64_t TickCounter = -1;
  bool AutosaveAsking = false;
  bool FirstTickDone = false;
  std::vector<std::string> CommandLineFiles;
};

extern MainWindowState MainWindow;

// The entry of the window, or none.
OpenFileEntry* EntryOf(WindowHandle window);
