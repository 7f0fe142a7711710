// The quote and parenthesis span and check commands.
#include "commands/quote_commands.h"

#include <string_view>

#include "commands/block_state.h"
#include "commands/quote_pairs.h"
#include "core/line_rec.h"
#include "core/session_options.h"
#include "editor/cursor_steps.h"
#include "editor/edit_window.h"
#include "editor/found_text.h"
#include "editor/place_cursor.h"
#include "editor/repaint.h"
#include "editor/scroll.h"
#include "platform/dialogs.h"
#include "structure/language_list.h"

namespace {

constexpr std::string_view kNoSpanChar = "No parenthesis/quotes found from cursor in above line";
constexpr std::string_view kSpanMatched = "Parenthesis/quote match in above line";
constexpr std::string_view kSpanUnmatched = "No match found for above parenthesis/quote";
constexpr std::string_view kBlockBalanced = "No parenthesis/quote mismatches in enclosing block";
constexpr std::string_view kLineBalanced = "No parenthesis/quote mismatches in above line";
constexpr std::string_view kUnbalanced = "No Match found in line for the above parenthesis/quote";

// The span scrolls as a find hit would with the find dialog beside it, this wide in pixels.
constexpr int kSpanDialogWidth = 200;
// The span's label starts this many pixels left of the caret.
constexpr int32_t kSpanLabelShift = 5;

PairChars PairCharsOf(const EditWindow& window) {
  PairChars chars{Session.OpenBrackets, Session.CloseBrackets, 0};
  // A blank is what a definition without a string quote holds; it never delimits a string.
  const LanguageDef* def = LanguageAt(FindLanguage(window.File.FileName));
  if (def && def->QuoteChar != ' ') chars.Quote = def->QuoteChar;
  return chars;
}

void TellAtCursor(const EditWindow& window, std::string_view text) {
  TheDialogs().BoxAt(CursorScreenPoint(window), BoxKind::Information, BoxButtons::Ok, text);
}

// The view drawn again after the cursor moved, the cursor placed, before a box opens over it.
void ShowMovedCursor(EditWindow& window) {
  Session.RepaintFlags = 0;
  Refresh(window, true);
  PlaceCursor(window);
}

} // namespace

void QuoteSpanCommand(EditWindow& window, bool) {
  FileRec& file = window.File;
  const std::string_view text = TextOf(file.CurLine);
  const PairSpan span = FindPairSpan(text, file.CursorCol, PairCharsOf(window));
  if (span.At == 0) {
    TellAtCursor(window, kNoSpanChar);
    return;
  }
  const int first = span.Last != 0 ? span.First : span.At;
  const int width = (span.Last != 0 ? span.Last : span.At) - first + 1;
  file.CursorCol = first;
  ShowFoundColumns(window, width, kSpanDialogWidth, true);
  ShowMovedCursor(window);
  LayFoundText(window, CaretLeft(file) - kSpanLabelShift, width,
               text.substr(static_cast<size_t>(first - 1), static_cast<size_t>(width)));
  TellAtCursor(window, span.Last != 0 ? kSpanMatched : kSpanUnmatched);
}

void QuoteCheckCommand(EditWindow& window, bool) {
  FileRec& file = window.File;
  LineRec* from = file.CurLine;
  LineRec* to = file.CurLine;
  int first = 1;
  int last = kMaxLineLength;
  const bool inBlock = BlockShownIn(window) && InsideBlock(file.CurLine, file.CursorCol, false);
  if (inBlock) {
    from = Session.BlockBeginLine;
    to = Session.BlockEndLine;
    if (Session.BlockRect && !WholeLineRect()) {
      first = Session.BlockBeginCol;
      last = Session.BlockEndCol - 1;
    }
  }
  const PairChars chars = PairCharsOf(window);
  for (LineRec* line = from; line; line = line->Next) {
    if (const int col = FirstUnbalanced(TextOf(line), first, last, chars)) {
      GoToPosition(window, line, col);
      BringColumnIntoView(file, 0);
      ShowMovedCursor(window);
      LayFoundText(window, CaretLeft(file), 1,
                   TextOf(line).substr(static_cast<size_t>(col - 1), 1));
      TellAtCursor(window, kUnbalanced);
      HideFoundText(window);
      return;
    }
    if (line == to) break;
  }
  TellAtCursor(window, inBlock ? kBlockBalanced : kLineBalanced);
}
