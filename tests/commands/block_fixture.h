// Test fixture for the block commands: a command window with a clean clipboard and undo store.
#pragma once

#include <cstdlib>

#include "command_fixture.h"
#include "commands/block_state.h"
#include "commands/edit_menu_state.h"
#include "core/undo_store.h"
#include "platform/clipboard.h"

class BlockTest : public CommandTest {
protected:
  void SetUp() override {
    CommandTest::SetUp();
    TheClipboard().Clear();
    TheUndoStore().Clear();
    TheEditMenu() = EditMenuState{};
    Window.Caption = " file.txt";
  }
  void TearDown() override {
    TheUndoStore().Clear();
    TheClipboard().Clear();
    CommandTest::TearDown();
  }

  // The numbers of the messages shown since the last call, in order.
  std::vector<int> Messages() {
    std::vector<int> out;
    const std::string text = Dialogs.TakeOutput();
    constexpr std::string_view kPrefix = "message ";
    for (size_t at = text.find(kPrefix); at != std::string::npos; at = text.find(kPrefix, at + 1)) {
      if (at > 0 && text[at - 1] != '\n') continue;
      out.push_back(std::atoi(text.c_str() + at + kPrefix.size()));
    }
    return out;
  }

  std::string Clip() { return TheClipboard().Text().value_or("<none>"); }

  // The block as "line:col-line:col", or "empty".
  std::string BlockAt() {
    if (BlockEmpty()) return "empty";
    return std::to_string(LineNumberOf(Session.BlockBeginLine)) + ":" +
           std::to_string(Session.BlockBeginCol) + "-" +
           std::to_string(LineNumberOf(Session.BlockEndLine)) + ":" +
           std::to_string(Session.BlockEndCol);
  }

  void Shown(int beginLine, int beginCol, int endLine, int endCol) {
    SetBlock(beginLine, beginCol, endLine, endCol);
    ShowBlock();
  }
};
