// Restructuring an HTML page: every tag on a line of its own, text wrapped, each line indented
// by the nesting depth of the elements around it.
#include "structure/html_restructure.h"

#include <cstring>

#include "core/file_rec.h"
#include "core/line_store.h"
#include "structure/html_indent_pass.h"
#include "structure/html_split_pass.h"
#include "structure/tree_chars.h"

namespace {

// The text of line as untreeing leaves it: tree characters up to any 255 become blanks.
std::string UntreedText(const LineRec* line) {
  std::string text(TextOf(line));
  for (char& c : text) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte == kTreeStop) break;
    if (IsTreeChar(byte)) c = ' ';
  }
  return text;
}

LineRec* LinesOf(const std::vector<std::string>& texts) {
  LineRec* first = nullptr;
  LineRec* last = nullptr;
  for (const std::string& text : texts) {
    LineRec* line = NewLine(static_cast<int>(text.size()));
    std::memcpy(line->Text + 1, text.data(), text.size());
    line->ChangeState = 1;
    if (last != nullptr) {
      last->Next = line;
      line->Prev = last;
    } else {
      first = line;
    }
    last = line;
  }
  return first;
}

} // namespace

std::vector<std::string> RestructureHtml(const std::vector<std::string>& lines, int step,
                                         std::string_view header) {
  std::vector<PageLine> split = SplitHtml(lines, header);
  return IndentHtml(split, step);
}

std::vector<std::string> RestructureHtmlPage(const FileRec& file, int step,
                                             std::string_view header) {
  std::vector<std::string> old;
  old.reserve(file.LineCount);
  for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
    old.push_back(UntreedText(line));
  return RestructureHtml(old, step, header);
}

void ReplaceAllLines(FileRec& file, const std::vector<std::string>& page) {
  LineRec* first = LinesOf(page);
  for (LineRec* line = FirstLine(file); line != nullptr;) {
    LineRec* next = line->Next;
    FreeLine(line);
    line = next;
  }
  file.TopLine = first;
  ResetCursorToTop(file);
  file.RowCache.clear();
  file.LineCount = static_cast<uint16_t>(page.size());
  file.Treed = 0;
  file.Modified = 1;
}
