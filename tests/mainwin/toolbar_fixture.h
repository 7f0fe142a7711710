// Test fixture for the main window's commands: a started session with files in a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "commands/command_families.h"
#include "editor/edit_window.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/session_start.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

class MainCommandTest : public testing::Test {
protected:
  void SetUp() override { StartSession((scratch.Path / "quorvane").string()); }
  void TearDown() override { EndSession(); }

  EditWindow* Open(const std::string& name, const std::string& bytes) {
    MainWindow.FileNameBuffer = scratch.Write(name, bytes);
    return OpenEditWindow(true) ? Session.ActiveEdit : nullptr;
  }
  // Runs a code through the command families in the active window.
  void Run(std::string_view code) {
    Session.RepaintFlags = 0;
    RunCommand(*Session.ActiveEdit, code);
  }
  std::string Path(const std::string& name) const { return (scratch.Path / name).string(); }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
};
