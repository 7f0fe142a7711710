// Laying out an edit window: rows and columns for its size, bars, font and line spacing.
#pragma once

#include <string>

class EditWindow;

// Rows and columns for the window's pixel size, the cross-hair's lengths and the bars.
void FormResize(EditWindow& window);
// Places the scroll bars for the window's size.
void FixScroll(EditWindow& window);
// The tab line's text from LeftCol on, when its shown text is from another column.
void FollowTabLine(EditWindow& window);

// A font picked for the window, with the metrics the screen measured for it.
struct WindowFont {
  std::string Name;
  int Size = 9;
  bool Bold = false;
  int Height = 16;   // pixel height of a line of the font
  int CharWidth = 8; // width of "AA" less that of "A"
};
// Takes a font picked in the font dialog: stores it for the window's font group, recomputes the
// line height and character width, lays the window out again and repaints it.
void FontFix(EditWindow& window, const WindowFont& font);
// The font dialog's Apply: the window alone takes the font, its group keeps its own.
void ApplyFont(EditWindow& window, const WindowFont& font);
// Stores the font for the window's font group, for later windows and the options file.
void StoreGroupFont(const EditWindow& window, const WindowFont& font);
// A new window's font and line spacing from its display group (a spacing never set counts as
// none).
void TakeGroupFont(EditWindow& window);
// The commands that widen or narrow the line spacing by one pixel.
void ChangeLineSpacing(EditWindow& window, int delta);
// The click on the red spacing label: keeps the spacing for the window's font group.
void StoreLineSpacing(EditWindow& window);
