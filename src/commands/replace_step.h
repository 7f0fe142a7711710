// The replace step of find and replace: the found characters give way to the replacement.
#pragma once

#include <string_view>

class EditWindow;
struct LineRec;

inline constexpr std::string_view kReplaceUndoDescription = "Replace";

// Replaces patternLength characters at col of line (line number lineNo) with replacement: the rest
// of the line moves by the difference (a shorter replacement blank-fills the end, keeping the
// length), and block ends and jump-to markers behind the hit move with
// it. Unless line is the last line edited in place, an undo record is made first; chained joins it
// to the record before, so that one undo takes back a whole pass. False, with nothing changed, when
// the line would pass 255 characters or the hit no longer lies within it.
bool ReplaceAt(EditWindow& window, LineRec* line, int lineNo, int col, int patternLength,
               std::string_view replacement, bool chained);
