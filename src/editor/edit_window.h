// The edit window as a model: one open file and how it is shown.
#pragma once

#include <string>

#include "core/file_rec.h"
#include "core/session_options.h"

class EditWindow {
public:
  explicit EditWindow(WindowHandle handle);
  ~EditWindow();
  EditWindow(const EditWindow&) = delete;
  EditWindow& operator=(const EditWindow&) = delete;

  WindowHandle Handle;
  int FileSerial = 0;
  int WindowKind = 5;
  std::string Caption;
  FileRec File;
};
