// Laying out an edit window: rows and columns for its size, bars, font and line spacing.
#include "editor/form_resize.h"

#include <algorithm>

#include "core/line_rec.h"
#include "core/session_options.h"
#include "editor/caret.h"
#include "editor/chart_text_area.h"
#include "editor/display_group.h"
#include "editor/draw_row.h"
#include "editor/edit_window.h"
#include "editor/place_cursor.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"

namespace {

constexpr uint8_t kLabelRed = 9;
constexpr uint8_t kLabelSilver = 7;
constexpr int32_t kHScrollHeight = 16;

int32_t TabLineHeight(const EditWindow& window) {
  return window.Screen.TabLineShown ? window.File.LineHeight : 0;
}

// The line height follows the font height and the spacing setting; it never drops below one
// pixel, where the window could show no row at all.
void ComputeLineHeight(EditWindow& window) {
  WindowScreen& screen = window.Screen;
  // A tag of 50 means no extra spacing. The floor of 51 - FontHeight is the tag that gives a line
  // height of 1: a 16-pixel font stops at 35, and 16 + (35 - 50) = 1. The clamped tag is stored
  // back, so narrowing at the floor piles up nothing and the next widening shows at once.
  screen.LineSpacingTag = std::max(screen.LineSpacingTag, 51 - screen.FontHeight);
  window.File.LineHeight = screen.FontHeight + (screen.LineSpacingTag - 50);
}

// The screen is told and repainted last, when rows, columns and caret width are settled. The caret
// is a 2-pixel bar in insert mode and a full character cell in overwrite mode. A window without a
// Sink is still laid out.
void Relayout(EditWindow& window) {
  FileRec& file = window.File;
  FollowTabLine(window);
  FormResize(window);
  file.CaretWidth = window.InsertMode ? 2 : file.CharWidth;
  if (window.Screen.Sink) window.Screen.Sink->LayoutChanged();
  ApplyRepaint(window, kRepaintAll);
}

} // namespace

void FixScroll(EditWindow& window) {
  WindowScreen& screen = window.Screen;
  const int32_t statusTop = screen.Height - kStatusBarHeight;
  PixelRect& h = screen.HScroll.Place;
  // A narrow window gets a fixed 70-pixel bar near its right edge. From 521 pixels on, the bar
  // starts at 447 and stretches: a width of 600 gives a 144-pixel bar.
  if (screen.Width < 521) {
    h.Width = 70;
    h.X = screen.Width - 78;
  } else {
    h.X = 447;
    h.Width = screen.Width - 456;
  }
  h.Y = statusTop + (kStatusBarHeight - kHScrollHeight) / 2;
  h.Height = kHScrollHeight;
  PixelRect& v = screen.VScroll.Place;
  v.X = screen.Width - kVScrollWidth;
  v.Y = 0;
  v.Width = kVScrollWidth;
  // In a very short window the subtraction goes negative, so the height stops at zero.
  v.Height = std::max(screen.Height - kStatusBarHeight - 30 - TabLineHeight(window), 0);
}

void FormResize(EditWindow& window) {
  FileRec& file = window.File;
  WindowScreen& screen = window.Screen;
  // LineHeight divides the height below, so a window whose font has not been applied yet keeps its
  // old layout.
  if (file.LineHeight <= 0) return;
  const bool besideChart = ChartShown(window);
  // TextLeft must be settled first, as the cross-hair and the column count derive from it. Without
  // the chart, a value below kDotColumnOffset would put the cross-hair left of the window.
  if (besideChart)
    file.TextLeft = TextLeftBesideChart(window);
  else if (file.TextLeft < kDotColumnOffset)
    file.TextLeft = kDefaultTextLeft;
  const int32_t tabLine = TabLineHeight(window);
  file.RowsVisible = (screen.Height - kStatusBarHeight - 22) / file.LineHeight;
  // The tab line takes the place of one row. With 330 usable pixels and 16-pixel lines, 20 rows
  // fit, or 19 with the tab line; at least one is kept.
  if (screen.TabLineShown) --file.RowsVisible;
  file.RowsVisible = std::max(file.RowsVisible, 1);
  if (Session.ActiveEdit == &window) FixScroll(window);
  screen.CrossVertical = {screen.CrossVertical.X, 0, 1,
                          std::max(screen.Height - kStatusBarHeight - tabLine, 0)};
  screen.CrossHorizontal.X = file.TextLeft - kDotColumnOffset;
  screen.CrossHorizontal.Height = 1;
  const int32_t vScrollLeft = screen.Width - kVScrollWidth;
  const int32_t charWidth = std::max(file.CharWidth, 1);
  // The dot column offset cancels out, which leaves the pixels from TextLeft to the scroll bar:
  // 660 of them at 8 per character give 82 columns.
  file.ColsVisible = besideChart
                         ? ColumnsBesideChart(window)
                         : (vScrollLeft - screen.CrossHorizontal.X - kDotColumnOffset) / charWidth;
  file.ColsVisible = std::clamp(file.ColsVisible, 1, kMaxLineLength);
  if (besideChart) window.Chart.TextShown = TextBesideChart(window);
  screen.CrossHorizontal.Width = file.ColsVisible * file.CharWidth + 13;
  if (file.CaretState == kCaretShown) PlaceCursor(window);
}

void FollowTabLine(EditWindow& window) {
  WindowScreen& screen = window.Screen;
  const int32_t leftCol = window.File.LeftCol;
  // Only the column is compared, so a non-empty text stays while LeftCol is unchanged. An empty
  // one is cut again on each call.
  if (screen.TabLineTag == leftCol && !screen.TabLineText.empty()) return;
  screen.TabLineTag = leftCol;
  const std::string& tabs = Session.TabLine;
  // LeftCol counts from 1: at 11 the first ten characters are dropped. The test keeps substr from
  // throwing when the view lies past the end of the text.
  screen.TabLineText = leftCol - 1 < static_cast<int32_t>(tabs.size())
                           ? tabs.substr(static_cast<size_t>(leftCol - 1))
                           : std::string();
}

void StoreGroupFont(const EditWindow& window, const WindowFont& font) {
  const DisplayGroup group = DisplayGroupOf(window.WindowKind);
  // The font is held in two places that must agree; TakeGroupFont reads the KindAttr copy.
  Session.FontGroups[group] = {font.Name, font.Size, font.Bold};
  ScreenAttr& attr = Session.KindAttr[group];
  attr.FontName = font.Name;
  attr.FontSize = font.Size;
  attr.Bold = font.Bold ? 'Y' : 'N';
}

void FontFix(EditWindow& window, const WindowFont& font) {
  const WindowScreen& screen = window.Screen;
  // The comparison has to precede ApplyFont, which copies the font into the screen and so erases
  // the difference.
  if (font.Name != screen.FontName || font.Size != screen.FontSize || font.Bold != screen.Bold)
    StoreGroupFont(window, font);
  ApplyFont(window, font);
}

void ApplyFont(EditWindow& window, const WindowFont& font) {
  WindowScreen& screen = window.Screen;
  if (font.Name != screen.FontName || font.Size != screen.FontSize || font.Bold != screen.Bold) {
    DropCaret(window);
    screen.FontName = font.Name;
    screen.FontSize = font.Size;
    screen.Bold = font.Bold;
  }
  // The metrics are taken even when the font is unchanged, and never fall below one pixel.
  screen.FontHeight = std::max(font.Height, 1);
  ComputeLineHeight(window);
  window.File.CharWidth = std::max(font.CharWidth, 1);
  Relayout(window);
}

void TakeGroupFont(EditWindow& window) {
  WindowScreen& screen = window.Screen;
  const ScreenAttr& group = Session.KindAttr[DisplayGroupOf(window.WindowKind)];
  screen.FontName = group.FontName;
  screen.FontSize = group.FontSize;
  screen.Bold = group.Bold == 'Y';
  const int spacing = Session.LineSpacing[LineSpacingSlot(window.WindowKind)];
  // Any value of zero or less becomes 50, no extra spacing. The line height itself follows later,
  // when ComputeLineHeight runs.
  screen.LineSpacingTag = spacing > 0 ? spacing : 50;
}

void ChangeLineSpacing(EditWindow& window, int delta) {
  window.Screen.LineSpacingTag += delta;
  ComputeLineHeight(window);
  // Red marks a spacing that is not stored yet; StoreLineSpacing acts only on a red label and
  // turns it silver again.
  window.Screen.Status.LineSpace.Bg = kLabelRed;
  Relayout(window);
}

void StoreLineSpacing(EditWindow& window) {
  StatusPanel& label = window.Screen.Status.LineSpace;
  if (label.Bg != kLabelRed) return;
  Session.LineSpacing[LineSpacingSlot(window.WindowKind)] = window.Screen.LineSpacingTag;
  label.Bg = kLabelSilver;
  label.Hint = "Increase/decrease current line spacing (by pixel)";
}
