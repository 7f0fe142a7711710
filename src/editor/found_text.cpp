// The red found-text label laid over a text of the cursor row.
#include "editor/found_text.h"

#include "editor/edit_window.h"

void LayFoundText(EditWindow& window, int32_t x, int32_t chars, std::string_view text) {
  const FileRec& file = window.File;
  InfoBox& label = window.Screen.FoundText;
  label.Shown = true;
  label.X = x;
  // Rows count from 1, so with 16-pixel lines row 3 starts at y = 32.
  label.Y = (file.CursorRow - 1) * file.LineHeight;
  label.Width = chars * file.CharWidth + 2;
  label.Text.clear();
  // A caption takes a single "&" as a shortcut mark, so "A&B" is kept as "A&&B".
  for (char c : text) {
    label.Text += c;
    if (c == '&') label.Text += '&';
  }
  if (window.Screen.Sink) window.Screen.Sink->CursorPlaced();
}

void HideFoundText(EditWindow& window) {
  window.Screen.FoundText.Shown = false;
  if (window.Screen.Sink) window.Screen.Sink->CursorPlaced();
}
