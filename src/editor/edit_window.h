// The edit window as a model: one open file and how it is shown.
#pragma once

#include <string>

#include "core/file_rec.h"
#include "core/session_options.h"
#include "editor/window_screen.h"
#include "structure/structure_chart.h"

inline constexpr int kWindowKindHtml = 7;

class EditWindow {
public:
  // Registers the window in the list of open windows under a handle never used before.
  EditWindow();
  // Releases the file's lines and leaves the list of open windows.
  ~EditWindow();
  EditWindow(const EditWindow&) = delete;
  EditWindow& operator=(const EditWindow&) = delete;

  const WindowHandle Handle;
  int FileSerial = 0; // renewed by commands that make earlier undo records meaningless
  int WindowKind = 5;
  bool InsertMode = true;
  int RecolourMark = 0; // 2 = the HTML colouring is due after an edit
  int HtmlScheme = 0;   // the HTML colour scheme the window was coloured with, 0 = none
  std::string Caption;
  FileRec File;
  WindowScreen Screen;          // what the window's screen shows besides the rows
  bool TrimSpacersShown = true; // the tree-trim "Spacers" box
  StructureChart Chart;         // shown while File.ChartBox is set
};
