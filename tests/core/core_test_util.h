// Helpers shared by the core tests: files built from text, their text read back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "core/deleted_lines.h"
#include "core/file_rec.h"
#include "core/line_store.h"
#include "core/session_options.h"

// Builds a file whose lines hold the given texts (at least one line), cursor on the first line.
inline void FillFile(FileRec& file, const std::vector<std::string>& texts) {
  FreeAllLines(file);
  LineRec* after = nullptr;
  for (const std::string& text : texts) {
    LineRec* line = NewLine(static_cast<int>(text.size()));
    for (size_t i = 0; i < text.size(); ++i)
      line->Text[i + 1] = static_cast<uint8_t>(text[i]);
    if (after)
      InsertAfter(after, line);
    else
      file.TopLine = line;
    after = line;
  }
  if (!file.TopLine) file.TopLine = NewLine(0);
  file.CurLine = file.TopLine;
  file.LineCount = static_cast<uint16_t>(texts.size());
  ResetCursorToTop(file);
}

inline std::vector<std::string> TextsOf(const FileRec& file) {
  std::vector<std::string> out;
  for (LineRec* line = FirstLine(file); line; line = line->Next)
    out.emplace_back(TextOf(line));
  return out;
}

inline LineRec* LineAt(const FileRec& file, int number) {
  LineRec* line = FirstLine(file);
  for (int i = 1; line && i < number; ++i)
    line = line->Next;
  return line;
}

// Checks the buffer invariant: length within capacity and spaces after the length.
inline void ExpectWellFormed(const LineRec* line) {
  ASSERT_LE(Length(line), line->Capacity);
  ASSERT_LE(line->Capacity, 255);
  for (int col = Length(line) + 1; col <= line->Capacity; ++col)
    ASSERT_EQ(line->Text[col], ' ') << "column " << col;
}

// Every test starts from the session defaults and leaves no line behind.
class CoreTest : public ::testing::Test {
protected:
  void SetUp() override { InitSessionDefaults("/opt/quorvane/quorvane"); }
  void TearDown() override {
    FreeAllLines(File);
    FreeDeletedLines();
  }
  FileRec File;
};
