// Joining directly nested elements of a restructured, treed HTML page onto shared lines.
#include "structure/html_tag_join.h"

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_rec.h"
#include "core/ignoring_case.h"
#include "core/line_store.h"
#include "structure/tree_chars.h"

namespace {

constexpr int kLongestJoinedLine = 253;

// The first column of a line's text after its indentation and tree, 0 for a blank line.
int TextColumn(const LineRec* line) {
  for (int col = 1; col <= Length(line); ++col)
    if (CharAt(line, col) != ' ' && !IsTreeChar(CharAt(line, col))) return col;
  return 0;
}

std::string_view TextFrom(const LineRec* line, int col) {
  return TextOf(line).substr(static_cast<size_t>(col - 1));
}

// The column of the start tag a line's text begins with, 0 when it begins with none.
int StartTagColumn(const LineRec* line) {
  const int col = TextColumn(line);
  if (col == 0 || col >= Length(line) || CharAt(line, col) != '<') return 0;
  return std::isalpha(CharAt(line, col + 1)) ? col : 0;
}

// The name of a tag from column col of text on: up to a blank or ">".
std::string_view NameAt(std::string_view text, size_t col) {
  const size_t end = text.find_first_of(" >", col);
  return text.substr(col, end == std::string_view::npos ? end : end - col);
}

// The last line of the element begun at column col of start: down the bars of its tree to the
// corner. None when the element has nothing nested in it.
LineRec* EndLineOf(LineRec* start, int col) {
  for (LineRec* line = start->Next; line != nullptr; line = line->Next) {
    const uint8_t c = Length(line) >= col ? CharAt(line, col) : ' ';
    if (c == kTreeCorner) return line;
    if (c != kTreeBar && c != kTreeTee) return nullptr;
  }
  return nullptr;
}

// Whether the end line closes the element whose start tag begins at column col of start.
bool Closes(const LineRec* end, const LineRec* start, int col) {
  const int endCol = TextColumn(end);
  if (endCol == 0) return false;
  const std::string_view endText = TextFrom(end, endCol);
  return endText.starts_with("</") &&
         SameIgnoringCase(NameAt(endText, 2), NameAt(TextFrom(start, col), 1));
}

void SetText(LineRec* line, std::string_view text) {
  EnsureCapacity(line, static_cast<int>(text.size()), false);
  std::memcpy(line->Text + 1, text.data(), text.size());
  SetLength(line, static_cast<int>(text.size()));
}

// Takes up to count columns of indentation and tree off the start of line.
void MoveLeft(LineRec* line, int count) {
  int cut = 0;
  while (cut < count && cut < Length(line) &&
         (CharAt(line, cut + 1) == ' ' || IsTreeChar(CharAt(line, cut + 1))))
    ++cut;
  if (cut > 0) SetText(line, std::string(TextFrom(line, cut + 1)));
}

struct Nested {
  LineRec* Start;
  LineRec* End;
  int Col;
};

// The chain of elements nested directly in outer, outer first.
std::vector<Nested> ChainFrom(const Nested& outer, int step) {
  std::vector<Nested> chain{outer};
  int startLength = Length(outer.Start);
  int endLength = Length(outer.End);
  for (;;) {
    const Nested& last = chain.back();
    LineRec* start = last.Start->Next;
    if (start == nullptr || StartTagColumn(start) != last.Col + step) break;
    const int col = last.Col + step;
    LineRec* end = EndLineOf(start, col);
    if (end == nullptr || end != last.End->Prev || !Closes(end, start, col)) break;
    startLength += Length(start) - col + 1;
    endLength += Length(end) - TextColumn(end) + 1;
    if (startLength > kLongestJoinedLine || endLength > kLongestJoinedLine) break;
    chain.push_back({start, end, col});
  }
  return chain;
}

void Collapse(FileRec& file, const std::vector<Nested>& chain, int step) {
  const Nested& outer = chain.front();
  const Nested& inner = chain.back();
  std::string startText(TextOf(outer.Start));
  const int outerEndCol = TextColumn(outer.End);
  std::string endText(TextOf(outer.End).substr(0, static_cast<size_t>(outerEndCol - 1)));
  for (size_t i = chain.size() - 1; i > 0; --i)
    endText += TextFrom(chain[i].End, TextColumn(chain[i].End));
  endText += TextFrom(outer.End, outerEndCol);
  for (size_t i = 1; i < chain.size(); ++i)
    startText += TextFrom(chain[i].Start, chain[i].Col);
  const int shift = static_cast<int>(chain.size() - 1) * step;
  for (LineRec* line = inner.Start->Next; line != inner.End; line = line->Next)
    MoveLeft(line, shift);
  SetText(outer.Start, startText);
  SetText(outer.End, endText);
  for (size_t i = 1; i < chain.size(); ++i) {
    ReleaseLineRange(file, chain[i].Start, chain[i].Start);
    ReleaseLineRange(file, chain[i].End, chain[i].End);
  }
}

} // namespace

std::optional<TagMismatch> JoinNestedTags(FileRec& file, int step) {
  for (LineRec* line = FirstLine(file); line != nullptr; line = line->Next) {
    const int col = StartTagColumn(line);
    if (col == 0) continue;
    LineRec* end = EndLineOf(line, col);
    if (end == nullptr) continue;
    if (!Closes(end, line, col)) {
      const size_t close = TextOf(line).find('>', static_cast<size_t>(col - 1));
      return TagMismatch{line, col,
                         close == std::string_view::npos ? Length(line) + 1
                                                         : static_cast<int>(close) + 2};
    }
    const std::vector<Nested> chain = ChainFrom({line, end, col}, step);
    if (chain.size() > 1) Collapse(file, chain, step);
  }
  return std::nullopt;
}
