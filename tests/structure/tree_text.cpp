// Test helpers: files built from text, and text shown with the tree characters as box drawing.
#include "structure/tree_text.h"

#include <array>
#include <cstring>
#include <utility>

#include "core/line_rec.h"
#include "core/line_store.h"

namespace {

// Turns readable test text into a file's list of lines and back. FillFile changes box glyphs to
// the single bytes a line stores, and FileText changes them back, both through this table. Each
// byte and each glyph stands in it once, so a text of glyphs survives the round trip unchanged.
constexpr std::array<std::pair<uint8_t, std::string_view>, 13> kBoxChars = {{
    {174, "«"},
    {175, "»"},
    {179, "│"},
    {180, "┤"},
    {191, "┐"},
    {192, "└"},
    {193, "┴"},
    {194, "┬"},
    {195, "├"},
    {196, "─"},
    {197, "┼"},
    {217, "┘"},
    {218, "┌"},
}};

} // namespace

std::string ToCp437(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    bool matched = false;
    for (const auto& [byte, glyph] : kBoxChars) {
      if (utf8.substr(i, glyph.size()) == glyph) {
        out += static_cast<char>(byte);
        i += glyph.size();
        matched = true;
        break;
      }
    }
    // Bytes that start no glyph of the table, such as 255, pass through one at a time.
    if (!matched) out += utf8[i++];
  }
  return out;
}

std::string ToUtf8(std::string_view cp437) {
  std::string out;
  for (char c : cp437) {
    bool matched = false;
    for (const auto& [byte, glyph] : kBoxChars) {
      // char may be signed, so \xC4 would otherwise compare as -60 and not 196.
      if (static_cast<uint8_t>(c) == byte) {
        out += glyph;
        matched = true;
        break;
      }
    }
    if (!matched) out += c;
  }
  return out;
}

// Replaces the lines the file already has. An empty text still gives one empty line, and a newline
// at the end gives one more.
void FillFile(FileRec& file, std::string_view text) {
  if (file.TopLine != nullptr) FreeAllLines(file);
  const std::string bytes = ToCp437(text);
  LineRec* last = nullptr;
  int count = 0;
  size_t start = 0;
  while (true) {
    const size_t end = bytes.find('\n', start);
    const std::string_view part =
        std::string_view(bytes).substr(start, end == std::string::npos ? end : end - start);
    LineRec* line = NewLine(static_cast<int>(part.size()));
    // Text counts characters from 1, so the copy starts behind index 0.
    std::memcpy(line->Text + 1, part.data(), part.size());
    InsertAfter(last, line);
    if (last == nullptr) file.TopLine = line;
    last = line;
    ++count;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  SetCursorLine(file, file.TopLine, 1);
  file.CursorRow = 1;
  file.LineCount = static_cast<uint16_t>(count);
}

std::string FileText(const FileRec& file) {
  std::string out;
  for (const LineRec* line = FirstLine(file); line != nullptr; line = line->Next) {
    out += ToUtf8(TextOf(line));
    if (line->Next != nullptr) out += '\n';
  }
  return out;
}

// n counts from 1; a number past the end gives nullptr.
LineRec* LineAt(const FileRec& file, int n) {
  LineRec* line = FirstLine(file);
  while (line != nullptr && --n > 0)
    line = line->Next;
  return line;
}
