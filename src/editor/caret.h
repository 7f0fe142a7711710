// The caret's life cycle by File.CaretState, and the cross-hair cursor that replaces it.
#pragma once

class EditWindow;

inline constexpr int kCaretNone = 0;
inline constexpr int kCaretHidden = 1;
inline constexpr int kCaretShown = 2;
inline constexpr int kCaretCrossHair = 3;

void ShowCaret(EditWindow& window);
void HideCaret(EditWindow& window);
// Hides and destroys the caret; nothing in cross-hair mode.
void DropCaret(EditWindow& window);
// Switches between the caret and the cross-hair, then places the cursor.
void SetCrossHair(EditWindow& window, bool on);
