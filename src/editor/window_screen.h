// The screen parts of an edit window as the model sets them: geometry, caret, cross-hair, bars.
#pragma once

#include <cstdint>
#include <string>

struct LineRec;

#include "editor/status_bar.h"
#include "editor/view_units.h"
#include "platform/screen_point.h"

// What the window's screen does when the model has changed what it shows.
class ViewSink {
public:
  virtual ~ViewSink() = default;
  // Rows first..last must be drawn again from the row cache.
  virtual void RowsChanged(ScreenRow first, ScreenRow last, bool withMargin) = 0;
  // The caret, cross-hair, status numbers or scroll bars moved.
  virtual void CursorPlaced() = 0;
  // The window's layout (rows, columns, bars, font) changed.
  virtual void LayoutChanged() = 0;
  // The point of the screen where pixel x, y of the window's client area lies; without a screen
  // the pixel itself.
  virtual ScreenPoint ToScreen(int32_t x, int32_t y) const { return {x, y}; }
};

struct PixelRect {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

struct ScrollBarState {
  PixelRect Place;
  int32_t Min = 1;
  int32_t Max = 1;
  int32_t Position = 1;
};

struct InfoBox {
  bool Shown = false;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  std::string Text;
};

inline constexpr int32_t kStatusBarHeight = 22;
inline constexpr int32_t kVScrollWidth = 16;
inline constexpr int32_t kDefaultTextLeft = 14;

struct WindowScreen {
  ViewSink* Sink = nullptr;

  // Client area in pixels.
  int32_t Width = 640;
  int32_t Height = 400;

  // Font and line spacing; the spacing setting is the spin button's tag, 50 = none.
  std::string FontName = "Terminal";
  int32_t FontSize = 9;
  bool Bold = false;
  bool Italic = false;
  int32_t FontHeight = 16;
  int32_t LineSpacingTag = 50;

  bool TabLineShown = false;
  int32_t TabLineTag = 0; // LeftCol the tab line was last drawn from
  std::string TabLineText;

  // The caret's top-left pixel; shown while File.CaretState is 2.
  int32_t CaretX = 0;
  int32_t CaretY = 0;

  // The cross-hair: a one-pixel vertical and a one-pixel horizontal red line.
  bool CrossHairWanted = false;
  PixelRect CrossVertical;
  PixelRect CrossHorizontal;
  uint8_t CrossColour = 9;

  ScrollBarState VScroll;
  ScrollBarState HScroll{{}, 1, 255, 1};
  StatusBar Status;

  InfoBox FoundText;             // lblFoundText: a found text shown over its row, hidden by a click
  LineRec* PanTopLine = nullptr; // the top line when the running pan began
  InfoBox TreeLineBox;           // txtTreeLine
};
