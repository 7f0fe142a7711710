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
#include "support/file_text.h"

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
