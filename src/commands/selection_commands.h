// Shift-selection: the Shift variants of the cursor commands, and mouse drag selection.
#pragma once

class EditWindow;
struct LineRec;

using CursorMove = void (*)(EditWindow& window, bool plain);

// Re-spans the block to the cursor. start is where the cursor stood before the movement: the
// selection's anchor when it has just begun, else the position the block end left followed.
void SpanToCursor(EditWindow& window, LineRec* startLine, int startCol);

// The steps around a Shift-selection movement: the anchor before it, the span after it.
LineRec* BeginShiftSelection(EditWindow& window, int& startCol);
void EndShiftSelection(EditWindow& window, LineRec* startLine, int startCol, bool paging);

// Runs the cursor movement Move as a Shift-selection step. Paging movements (rows and pages)
// mark the selection as having moved the window.
template <CursorMove Move, bool Paging = false>
void ShiftSelectCommand(EditWindow& window, bool plain) {
  int startCol = 0;
  LineRec* startLine = BeginShiftSelection(window, startCol);
  Move(window, plain);
  EndShiftSelection(window, startLine, startCol, Paging);
}

void ShiftFileTopCommand(EditWindow& window, bool plain);    // "kU"
void ShiftFileBottomCommand(EditWindow& window, bool plain); // "kB"

// A mouse drag step to row, col of the window extends the block.
void ExtendSelectionByMouse(EditWindow& window, int row, int col);
