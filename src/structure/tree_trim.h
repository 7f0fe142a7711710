// The tree-trim visibility rule and the trim marks of shown rows, read from the level notes.
#pragma once

#include <cstdint>

struct FileRec;
struct LineNote;
struct LineRec;

// The level note the tree-trim pass left on the line (kind 254 or 255), or none.
const LineNote* TreeNoteOf(const LineRec* line);
// The line's tree level in tree-trim mode; 0 for a line without a level note.
uint8_t TreeLevelOf(const LineRec* line);
// A spacer line: blank, comment-only or inside a multi-line comment.
bool IsSpacerLine(const LineRec* line);

// Whether the line is shown: always outside tree-trim mode; inside it when its level is at most
// TrimLevel and, for a spacer line, only while spacers are shown. A line without a level note
// (inserted while the mode is on) is shown.
bool LineShownInTrim(const FileRec& file, const LineRec* line, bool spacersShown);
// The next line after line that is shown, or none; passed counts the lines stepped over
// (the shown line included), so that a row's line number can follow.
LineRec* NextShownLine(const FileRec& file, LineRec* line, bool spacersShown, int& passed);

// TrimBelow of a shown row: the deepest level among the lines after it up to the next line at or
// above TrimLevel; 0 when nothing is hidden below or the row itself is a spacer.
uint8_t TrimBelowOf(const FileRec& file, const LineRec* line);
// TrimHidden of a shown row: spacers are hidden and the line directly above is a spacer.
bool TrimHiddenAbove(const LineRec* line, bool spacersShown);
// The number of spacer lines directly above the line.
int SpacerLinesAbove(const LineRec* line);
