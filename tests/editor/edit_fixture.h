// Test fixture for the line edits and the dispatcher: one active edit window built from text.
#pragma once

#include <cstring>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/deleted_lines.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/macro_recorder.h"
#include "support/captured_dialogs.h"
#include "support/file_text.h"

class EditTest : public ::testing::Test {
protected:
  void SetUp() override {
    Session = SessionOptions{};
    Session.RecoveryOn = false;
    Session.AutoIndentDepth = 0;
    Session.ActiveEdit = &Window;
  }

  void TearDown() override {
    StopMacroRecording();
    MacroStore().clear();
    FreeDeletedLines();
    Session = SessionOptions{};
  }

  // Replaces the window's text; the cursor goes to line, col on the row it is shown on.
  void Load(const std::vector<std::string>& texts, int line = 1, int col = 1, int rows = 10) {
    FileRec& file = Window.File;
    FillFile(file, texts);
    file.RowsVisible = rows;
    file.ColsVisible = 40;
    file.LeftCol = 1;
    Place(line, col);
  }

  // Puts the cursor on line n (shown on row n when the top line is the first line).
  void Place(int line, int col) {
    FileRec& file = Window.File;
    SetCursorLine(file, Line(line), line);
    file.CursorRow = LineNumberOf(file.CurLine) - LineNumberOf(file.TopLine) + 1;
    file.CursorCol = col;
    BuildRows(Window);
  }

  LineRec* Line(int n) {
    LineRec* line = FirstLine(Window.File);
    for (int i = 1; i < n && line; ++i)
      line = line->Next;
    return line;
  }

  std::string Text(int n) { return std::string(TextOf(Line(n))); }

  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (LineRec* l = FirstLine(Window.File); l; l = l->Next)
      out.emplace_back(TextOf(l));
    return out;
  }

  int Col() const { return Window.File.CursorCol; }
  LineRec* Cur() const { return Window.File.CurLine; }

  void SetBlock(int beginLine, int beginCol, int endLine, int endCol) {
    Session.BlockBeginWin = Session.BlockEndWin = Session.BlockWindow = Window.Handle;
    Session.BlockBeginLine = Line(beginLine);
    Session.BlockBeginCol = beginCol;
    Session.BlockEndLine = Line(endLine);
    Session.BlockEndCol = endCol;
    Session.BlockHidden = false;
  }

  void SetMarker(int index, int line, int col) {
    Session.MarkerTable[index] = {Window.Handle, Line(line), col};
    Session.MarkersSet |= static_cast<uint16_t>(1u << index);
    SetFlag(Line(line), kFlagMarker, true);
  }

  CapturedDialogs Dialogs;
  EditWindow Window;
};
