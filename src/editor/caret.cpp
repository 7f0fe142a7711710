// The caret's life cycle by File.CaretState, and the cross-hair cursor that replaces it.
#include "editor/caret.h"

#include "editor/edit_window.h"
#include "editor/place_cursor.h"

void ShowCaret(EditWindow& window) {
  // Cross-hair mode overrides showing, hiding and dropping the caret; of the functions here, only
  // SetCrossHair ends it.
  if (window.File.CaretState == kCaretCrossHair) return;
  window.File.CaretState = kCaretShown;
  // The state is recorded even without a sink; the sink is merely told that it changed.
  if (window.Screen.Sink) window.Screen.Sink->CursorPlaced();
}

void HideCaret(EditWindow& window) {
  if (window.File.CaretState == kCaretCrossHair) return;
  window.File.CaretState = kCaretHidden;
  if (window.Screen.Sink) window.Screen.Sink->CursorPlaced();
}

void DropCaret(EditWindow& window) {
  if (window.File.CaretState == kCaretCrossHair) return;
  window.File.CaretState = kCaretNone;
  if (window.Screen.Sink) window.Screen.Sink->CursorPlaced();
}

void SetCrossHair(EditWindow& window, bool on) {
  window.Screen.CrossHairWanted = on;
  if (on) {
    // Must run before the state is set, since DropCaret returns at once in cross-hair mode and the
    // sink would not hear of the dropped caret.
    DropCaret(window);
    window.File.CaretState = kCaretCrossHair;
  } else if (window.File.CaretState == kCaretCrossHair) {
    // Leaves no caret rather than a shown one, and from here ShowCaret and HideCaret take effect
    // again.
    window.File.CaretState = kCaretNone;
  }
  PlaceCursor(window);
}
