// Cross-hair, tab line, dots, colour markers and going to a line or column.
#include "commands/window_commands.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "commands/number_prompt.h"
#include "core/line_store.h"
#include "core/message_table.h"
#include "editor/build_rows.h"
#include "editor/caret.h"
#include "editor/cursor_steps.h"
#include "editor/edit_window.h"
#include "editor/form_resize.h"
#include "editor/line_edit.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "editor/scroll.h"
#include "editor/window_list.h"
#include "platform/dialogs.h"
#include "platform/font_metrics.h"
#include "structure/tree_engine.h"

namespace {
// Carries out the window's display switches, the removal of colour markers, the go-to prompts and
// the font choice. Most commands change window or session state and then leave the drawing to
// Session.RepaintFlags, while the dot commands refresh all windows at once. The go-to commands
// share one pattern: prompt with the current value, give up on an empty or zero entry, work out an
// absolute or relative target and bring it into range.
constexpr int kMessageTrimBlock = 37;
constexpr int kLastCursorCol = 254;

// The first character that is neither blank nor a drawing character (128..255).
int FirstPlainColumn(const LineRec* line) {
  // Gives length + 1 when the line holds nothing else, so the result may lie past the text and
  // needs a check before use.
  const int len = Length(line);
  int col = 1;
  while (col <= len && (CharAt(line, col) == ' ' || CharAt(line, col) >= 128))
    ++col;
  return col;
}

bool StartsMarkerPair(const LineRec* line, int col) {
  // Both columns must lie in the line; this also turns away the length + 1 that FirstPlainColumn
  // can return.
  if (col + 1 > Length(line)) return false;
  const uint8_t a = CharAt(line, col);
  return a == CharAt(line, col + 1) && (a == '<' || a == '>');
}
} // namespace

void CrossHairCommand(EditWindow& window, bool) {
  SetCrossHair(window, !window.Screen.CrossHairWanted);
  Session.RepaintFlags = kRepaintPlaceCursor;
}

void TabLineCommand(EditWindow& window, bool) {
  WindowScreen& screen = window.Screen;
  // A click on the box has turned it already; the key and the menu turn it here.
  if (screen.Status.TabLineChecked == screen.TabLineShown)
    screen.Status.TabLineChecked = !screen.Status.TabLineChecked;
  // After a click the box already differs from TabLineShown and is simply taken over; after a key
  // the two were equal and the box has just been turned, so both ways end in one switch.
  screen.TabLineShown = screen.Status.TabLineChecked;
  FormResize(window);
  if (screen.Sink) screen.Sink->LayoutChanged();
  Session.RepaintFlags = kRepaintRebuild | kRepaintDraw | kRepaintMargin;
}

void RedDotsCommand(EditWindow&, bool) {
  Session.RedDots = !Session.RedDots;
  // Red and gold exclude each other: turning one on turns the other off, though both may be off.
  if (Session.RedDots) Session.GoldDots = false;
  RefreshAllWindows(true);
}

void GoldDotsCommand(EditWindow&, bool) {
  Session.GoldDots = !Session.GoldDots;
  if (Session.GoldDots) Session.RedDots = false;
  RefreshAllWindows(true);
}

void RemoveColourMarkersCommand(EditWindow& window, bool) {
  LineRec* first = Session.BlockBeginLine;
  LineRec* last = Session.BlockEndLine;
  if (!first || !last) return;
  // The block may belong to another window than the one the command runs in; the edit is then
  // marked on the block's owner.
  EditWindow* owner = FindWindow(Session.BlockBeginWin);
  if (!owner) owner = &window;
  for (LineRec* line = first; line; line = line->Next) {
    const int col = FirstPlainColumn(line);
    if (StartsMarkerPair(line, col)) {
      const int len = Length(line);
      // The rest of the line moves two columns left and the freed end is blanked, so the length
      // stays the same: "  <<ab" becomes "  ab  ". If the pair ends the line, nothing is copied
      // and the pair itself is blanked.
      std::copy(line->Text + col + 2, line->Text + len + 1, line->Text + col);
      CharAt(line, len - 1) = ' ';
      CharAt(line, len) = ' ';
      MarkEdited(*owner, line);
    }
    // Tested after the work, so that the last line of the block is handled too, even when it is
    // also the first.
    if (line == last) break;
  }
  Session.RepaintFlags = kRepaintRebuild | kRepaintDraw | kRepaintMargin;
}

void GoToLineCommand(EditWindow& window, bool) {
  FileRec& file = window.File;
  if (file.TrimLevel != 0) {
    ShowWarning(kMessageTrimBlock);
    return;
  }
  const int shown = file.CurLineNo;
  const std::string current = std::to_string(shown);
  const std::optional<NumberEntry> entry = PromptNumber(
      "Go to Line Number (1 to " + std::to_string(file.LineCount) + ", currently " + current + ")",
      current);
  if (!entry || entry->Value == 0) return;
  long target = entry->Signed ? shown + entry->Value : entry->Value;
  target = std::max(target, 1L);
  LineRec* line = file.CurLine;
  // At most one of the two loops runs. They stop at the ends of the file, so a number beyond the
  // last line lands on the last line.
  for (long step = target - shown; step > 0 && line->Next; --step)
    line = line->Next;
  for (long step = shown - target; step > 0 && line->Prev; --step)
    line = line->Prev;
  // The row cache tells whether the line is on screen; it may not be built yet.
  BuildRows(window);
  GoToPosition(window, line, file.CursorCol);
  Session.RepaintFlags = kRepaintAll;
}

void GoToColumnCommand(EditWindow& window, bool) {
  FileRec& file = window.File;
  const std::string current = std::to_string(file.CursorCol);
  const std::optional<NumberEntry> entry =
      PromptNumber("Go to Column Number (1 to " + std::to_string(Length(file.CurLine)) +
                       ", currently " + current + ")",
                   current);
  if (!entry || entry->Value == 0 || entry->Value == file.CursorCol) return;
  const long target = entry->Signed ? file.CursorCol + entry->Value : entry->Value;
  // The limit is the fixed last column, not the line's length, so the cursor may go past the text;
  // an entry of 300 gives 254.
  file.CursorCol = static_cast<int>(std::clamp(target, 1L, static_cast<long>(kLastCursorCol)));
  BringColumnIntoView(file, 1);
  Session.RepaintFlags = kRepaintAll;
}

void LineSpacingWiderCommand(EditWindow& window, bool) {
  ChangeLineSpacing(window, 1);
}

void LineSpacingNarrowerCommand(EditWindow& window, bool) {
  ChangeLineSpacing(window, -1);
}

void FontCommand(EditWindow& window, bool) {
  const WindowScreen& screen = window.Screen;
  const FontSpec current{screen.FontName, screen.FontSize, screen.Bold};
  // Adds the measured line height and character width, which the window and its group need along
  // with the font itself.
  const auto measured = [](const FontSpec& font) {
    const CellSize cell = TheFontMetrics().Measure(font);
    return WindowFont{font.Name, font.Size, font.Bold, cell.LineHeight, cell.CharWidth};
  };
  const std::optional<FontSpec> chosen =
      TheDialogs().PickFont(current, true, [&window, &measured](const FontSpec& font) {
        ApplyFont(window, measured(font));
        Refresh(window, true);
      });
  if (!chosen || (chosen->Name == current.Name && chosen->Size == current.Size &&
                  chosen->Bold == current.Bold))
    return;
  // The group takes the font even when an Apply has given it to the window already.
  StoreGroupFont(window, measured(*chosen));
  ApplyFont(window, measured(*chosen));
  // A font that cannot show trees brings a warning but is kept.
  if (!FontTrees(chosen->Name)) ShowWarning(60, " " + chosen->Name);
  Session.RepaintFlags = kRepaintAll;
}
