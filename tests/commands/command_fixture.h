// Test fixture for the command families: an edit window whose codes run through the dispatcher.
#pragma once

#include "commands/command_families.h"
#include "editor/edit_fixture.h"
#include "editor/process_key.h"

class CommandTest : public EditTest {
protected:
  void SetUp() override {
    EditTest::SetUp();
    InstallCommandFamilies();
  }
  void TearDown() override {
    SetCommandRunner(nullptr);
    EditTest::TearDown();
  }

  // Runs a code without the repaint, so that the request it left can be read.
  uint8_t Run(std::string_view code) {
    Session.RepaintFlags = 0;
    RunCommand(Window, code);
    return Session.RepaintFlags;
  }

  // Twenty lines "line 1".."line 20" in a window of five rows; the cursor on line, at col.
  void LoadNumbered(int line = 1, int col = 1, int rows = 5) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 20; ++i)
      texts.push_back("line " + std::to_string(i));
    Load(texts, line, col, rows);
  }

  void ShowFrom(int top, int line, int col = 1) {
    Window.File.TopLine = Line(top);
    Place(line, col);
  }
};
