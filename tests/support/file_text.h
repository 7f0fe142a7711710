// Files built from text for the tests, and their text read back.
#pragma once

#include <string>
#include <vector>

#include "core/file_rec.h"
#include "core/line_store.h"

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
  file.LineCount = static_cast<uint16_t>(texts.size());
  ResetCursorToTop(file);
}

inline std::vector<std::string> TextsOf(const FileRec& file) {
  std::vector<std::string> out;
  for (LineRec* line = FirstLine(file); line; line = line->Next)
    out.emplace_back(TextOf(line));
  return out;
}
