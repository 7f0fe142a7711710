// A generated nested source file of 65,535 lines for the treeing benchmarks.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "core/file_rec.h"
#include "core/line_store.h"
#include "structure/language_list.h"

// Blocks nest up to six levels, with comments and blank lines between statements, about 40
// characters a line.
inline void FillNestedSource(FileRec& file, int lines = kMaxLineCount) {
  LineRec* last = nullptr;
  int depth = 0;
  for (int n = 0; n < lines; ++n) {
    std::string text;
    const int step = n % 23;
    if (step == 7 || step == 19) {
      text.clear();
    } else if (step == 11) {
      text = std::string(depth * 4, ' ') + "/* note on the next statement */";
    } else {
      text = std::string(depth * 4, ' ') + "if (value_" + std::to_string(n) + " > limit) call(n);";
      // Deeper on most lines, back out in runs, so siblings and parents both occur.
      if (n % 5 != 4 && depth < 6)
        ++depth;
      else
        depth = n % 3 == 0 ? 0 : depth / 2;
    }
    LineRec* line = NewLine(static_cast<int>(text.size()));
    std::memcpy(line->Text + 1, text.data(), text.size());
    InsertAfter(last, line);
    if (last == nullptr) file.TopLine = line;
    last = line;
  }
  SetCursorLine(file, file.TopLine, 1);
  file.LineCount = static_cast<uint16_t>(lines);
}

inline int BenchLanguage() {
  LanguageDefList().clear();
  auto def = std::make_unique<LanguageDef>();
  def->Key = "c";
  def->CommentStart = "/*";
  def->CommentEnd = "*/";
  def->ContEnd = "\\";
  def->ContColumn = "0";
  def->CommentColumn = "0";
  LanguageDefList().push_back(std::move(def));
  return 0;
}
