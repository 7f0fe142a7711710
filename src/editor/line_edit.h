// The in-line edits of the cursor line: typing, the cursor step, and the edited-line mark.
#pragma once

#include <string>

class EditWindow;
struct LineRec;

inline constexpr int kMaxCursorCol = 255;

// The red dot and the modified file; an HTML window is also marked for recolouring.
void MarkEdited(EditWindow& window, LineRec* line);
// Whether a typed character goes into the macro being recorded: not when a code typed it, for the
// code is recorded already and would type it again on replay.
enum class MacroStep { Record, Skip };

// Inserts or overwrites one typed character at the cursor and steps the cursor right.
void TypeChar(EditWindow& window, char ch, MacroStep step = MacroStep::Record);
// One column left (not below 1) or right (not above 255), keeping the column in view.
void CursorLeft(EditWindow& window);
void CursorRight(EditWindow& window);
// The shown line number of the cursor line, as undo records carry it.
std::string CursorLineNumberText(const EditWindow& window);
