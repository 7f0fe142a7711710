// The text a block holds, and the line rewrites the transfers are built from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class EditWindow;
struct LineRec;

// What a transfer lays down at the cursor: the rows of a rectangle (each Width wide, or each
// running to its end for a whole-line rectangle) or the parts of a line-wrap stream. The rows are
// held one after another in one text, so that a block of many lines costs no memory per row.
struct BlockRows {
  std::string Text;
  std::vector<size_t> Ends; // where each row ends in Text
  bool Rect = true;
  bool WholeLine = false;
  int Width = 0; // the rectangle's width; for a whole-line rectangle its longest row

  size_t Count() const { return Ends.size(); }
  bool Empty() const { return Ends.empty(); }
  std::string_view Row(size_t i) const {
    const size_t start = i == 0 ? 0 : Ends[i - 1];
    return std::string_view(Text).substr(start, Ends[i] - start);
  }
  // Ends the row appended to Text since the last one.
  void EndRow() { Ends.push_back(Text.size()); }
};

// The characters of line from col to before endCol (endCol 0: to its end), padded with blanks to
// the full range when pad is set; AppendColumnText adds them to out.
std::string ColumnText(const LineRec* line, int col, int endCol, bool pad);
void AppendColumnText(const LineRec* line, int col, int endCol, bool pad, std::string& out);
// The block's text in its style: a rectangle for rectangular style or a one-line block, else the
// line-wrap stream.
BlockRows RowsOfBlock();
// The block's text as the clipboard takes it, rows joined with line breaks; building it stops,
// answering false, as soon as it passes limit characters.
bool BlockTextWithin(size_t limit, std::string& out);
// Clipboard text split at every line break form, tabs expanded to the session's tab stops; long
// lines continue on the next row, so that nothing is lost.
std::vector<std::string> SplitClipboardText(std::string_view text);

// Rewrites line with text (trailing blanks trimmed, cut at 255) and marks it edited.
void SetLineText(EditWindow& window, LineRec* line, std::string_view text);
// A new line after after holding text; the file's line count grows.
LineRec* AddLineAfter(EditWindow& window, LineRec* after, std::string_view text);
// Unlinks first..last from the file and releases them; the top and cursor lines move to the line
// after them (or before, at the end of the file).
void ReleaseLines(EditWindow& window, LineRec* first, LineRec* last);
std::string Blanks(int count);
