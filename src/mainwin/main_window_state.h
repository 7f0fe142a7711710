// The main window as a model: its edit windows, their tabs and the stage of the session.
#pragma once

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
};

extern MainWindowState MainWindow;

// The entry of the window, or none.
OpenFileEntry* EntryOf(WindowHandle window);
