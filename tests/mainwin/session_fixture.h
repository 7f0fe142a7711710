// Test helper: a session of its own in a scratch program folder, with captured dialogs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/edit_window.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/session_start.h"
#include "platform/headless_launcher.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

class SessionTest : public testing::Test {
protected:
  void SetUp() override {
    InstallLauncher(&launcher);
    scratch.CopyLookupTables();
    StartSession((folder / "quorvane").string());
  }
  void TearDown() override {
    EndSession();
    InstallLauncher(nullptr);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    return scratch.Write(name, bytes);
  }
  EditWindow* Open(const std::string& path) {
    MainWindow.FileNameBuffer = path;
    return OpenEditWindow(true) ? Session.ActiveEdit : nullptr;
  }
  std::string Home() const { return folder.string() + "/"; }

  ScratchFolder scratch;
  const std::filesystem::path folder = scratch.Path;
  CapturedDialogs dialogs;
  HeadlessLauncher launcher;
};
