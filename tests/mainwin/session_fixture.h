// Test helper: a session of its own in a scratch program folder, with captured dialogs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "editor/edit_window.h"
#include "editor/process_key.h"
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
  // Runs each "##XX" as the code XX and types every other character, as batch mode's --keys does.
  static void Keys(EditWindow& window, std::string_view keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys.substr(i, 2) == "##" && i + 4 <= keys.size()) {
        ProcessKey(window, keys.substr(i + 2, 2));
        i += 3;
      } else {
        ProcessKey(window, keys.substr(i, 1));
      }
    }
  }

  ScratchFolder scratch;
  const std::filesystem::path folder = scratch.Path;
  CapturedDialogs dialogs;
  HeadlessLauncher launcher;
};
