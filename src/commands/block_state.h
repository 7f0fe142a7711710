// The session's one block: its derived rules, showing and clearing it, and setting it to a range.
#pragma once

class EditWindow;
struct LineRec;

// The edit window holding the block; none when there is no block or its window has closed.
EditWindow* BlockHolder();
// True when to can be reached from from by following Next (a line reaches itself).
bool Reaches(const LineRec* from, const LineRec* to);
// Empty: hidden, an end without a line, a closed window, or a one-line block with no columns.
bool BlockEmpty();
// Begin and end columns equal: the rectangle runs from that column to the end of each line.
bool WholeLineRect();
// Whether the block lies in window and is not empty.
bool BlockShownIn(const EditWindow& window);
// Whether line, col of the block's window lies inside the block in the current style. The end
// column itself counts as inside when endInside is set (a direct move) and outside otherwise.
bool InsideBlock(const LineRec* line, int col, bool endInside);

// Marks the block's lines and window caption and enables the block menu entries.
void ShowBlock();
// Takes the marks off the block's lines; resetCaption also blanks the caption's state character
// and disables the block menu entries.
void ClearBlockDisplay(bool resetCaption);
// Puts the ends in file order and, where the style asks for it, the columns in order.
void NormaliseBlock();
// The block becomes begin..end of window (in either order) and is shown.
void SetBlockRange(EditWindow& window, LineRec* begin, int beginCol, LineRec* end, int endCol);

// "Block Copy/Cut/Paste/Delete operations not allowed in tree-trim mode"
inline constexpr int kMessageTrimBlock = 37;

// The state character that begins the caption of the block's window.
inline constexpr char kCaptionBlockShown = '-';
inline constexpr char kCaptionNoBlock = ' ';
inline constexpr char kCaptionBlockHidden = static_cast<char>(247);
