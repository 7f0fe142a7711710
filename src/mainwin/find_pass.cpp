// The search pass over the active window, the replace button and the display of a hit.
#include "mainwin/find_pass.h"

#include <climits>
#include <string>

#include "commands/block_state.h"
#include "commands/find_engine.h"
#include "commands/replace_step.h"
#include "core/cursor_line.h"
#include "core/line_rec.h"
#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/found_text.h"
#include "editor/place_cursor.h"
#include "editor/repaint.h"
#include "editor/scroll.h"
#include "mainwin/find_dialog.h"
#include "structure/tree_trim.h"
#include "structure/tree_trim_mode.h"

namespace {

// Runs the dialog's searches and replacements on the active edit window. FindNextPressed records
// the find text and starts SearchPass, which walks from hit to hit and either replaces as it goes
// or leaves one validated hit pending. ReplacePressed replaces that pending hit and searches on,
// and ShowHit draws the result. Between presses the state lives in the dialog (Pending,
// PendingCol, the counters, Replace.Enabled) and in the file's cursor, which stands behind a
// forward hit or on a backward one because the next search starts there.
FindSettings SettingsOf(const FindDialog& d) {
  return {d.MatchCase.Checked, d.Backward.Checked, d.WholeWords.Checked};
}

// The cursor goes to the hit: in tree-trim mode the view folds to the hit line's level.
void MoveToHit(EditWindow& window, LineRec* line, int lineNo, int col) {
  FileRec& file = window.File;
  if (file.TrimLevel == 0) {
    GoToPosition(window, line, col, lineNo);
    return;
  }
  SetCursorLine(file, line, lineNo);
  file.CursorCol = col;
  // A TrimLevel of 0 means that trim mode is off, so a hit line without a level leaves the present
  // one unchanged.
  if (const uint8_t level = TreeLevelOf(line)) file.TrimLevel = level;
  RepositionInTrim(file, window.TrimSpacersShown);
}

void StartWholeFile(EditWindow& window, bool backwards) {
  FileRec& file = window.File;
  if (!backwards) {
    GoToPosition(window, FirstLine(file), 1, 1);
    return;
  }
  // The start is one column past the last character. With a last line "abc" the cursor goes to
  // column 4 and the backward search begins at 3.
  LineRec* last = LastLine(file);
  GoToPosition(window, last, Length(last) + 1, LineNumberOf(last));
}

// The cursor line and its number as the pass walks on from hit to hit.
struct PassPoint {
  LineRec* Line;
  int LineNo;
  int Col;
};

// Runs the search pass; true when the last search missed.
bool SearchPass(FindDialog& d, EditWindow& window) {
  const FindSettings settings = SettingsOf(d);
  const bool backwards = settings.Backwards;
  const std::string pattern = SearchPattern(d.FindBox.Text, settings.MatchCase);
  const std::string& replacement = d.ReplaceBox.Text;
  const int patternLength = static_cast<int>(pattern.size());
  const int replaceLength = static_cast<int>(replacement.size());
  const bool validate = d.Validate.Checked;
  // Validation wins over All: each validated pass stops at one hit so that the user can decide on
  // it.
  const long repetitions = validate ? 1 : d.All.Checked ? LONG_MAX : d.Times.Value;
  const bool replacing = d.Replace.Enabled;
  // Only the first search after a counter reset jumps to the end of the file; later ones go on
  // from the cursor. This comes before the cursor is copied into the pass point, which would
  // otherwise hold the old position.
  if (d.WholeFile.Checked && d.Searches() == 0) StartWholeFile(window, backwards);

  FileRec& file = window.File;
  PassPoint at{file.CurLine, file.CurLineNo, file.CursorCol};
  bool missed = false;
  bool chained = false;
  long hits = 0;
  int hitCol = 0;
  // The refusals are asked only when this pass would change text. Returning false here means that
  // no search missed, so no not-found panel appears.
  if (replacing && !validate) {
    if (RefusedInTrimMode(window) || RefusedInReferenceFile(window)) return false;
    // The pass's first record is its own, so that undoing it stops at the text before it.
    Session.LastUndoLine = nullptr;
  }
  while (hits < repetitions) {
    // Backwards, the search starts one column left of the last hit, so a hit at column 5 is not
    // found again. Forwards, the column already lies behind the hit.
    const FindHit hit = FindFrom(at.Line, backwards ? at.Col - 1 : at.Col, pattern, settings);
    if (!hit.Line) {
      missed = true;
      break;
    }
    ++hits;
    hitCol = hit.Col;
    at = {hit.Line, at.LineNo + (backwards ? -hit.LinesStepped : hit.LinesStepped),
          backwards ? hit.Col : hit.Col + patternLength};
    d.CountSearch();
    if (replacing && !validate) {
      if (ReplaceAt(window, at.Line, at.LineNo, hit.Col, patternLength, replacement, chained))
        chained = true;
      d.CountReplace();
      // Going on behind the inserted text keeps a replacement from being searched itself.
      // Replacing "a" by "aa" at column 5 continues at 7; without this step the pass could match
      // its own output endlessly.
      at.Col = std::min(backwards ? hit.Col : hit.Col + replaceLength, kMaxLineLength);
    } else if (validate) {
      MoveToHit(window, at.Line, at.LineNo, at.Col);
      if (replacing) d.Replace.Enabled = true;
      ShowHit(d, window, patternLength, backwards);
    }
  }
  // An unvalidated pass shows just its last hit, once, also when it then ran out of hits: with 5
  // repetitions and 3 hits the view goes to the third. After replacing, the length shown is that
  // of the new text.
  if (hits > 0 && !validate) {
    MoveToHit(window, at.Line, at.LineNo, at.Col);
    ShowHit(d, window, replacing ? replaceLength : patternLength, backwards);
  }
  if (missed) {
    d.NotFound.Visible = true;
    d.Buttons.Visible = false;
    HideFoundText(window);
  } else {
    // Only a validated hit may wait for the Replace button; a completed unvalidated pass leaves
    // nothing pending.
    d.Pending = validate;
    d.PendingCol = hitCol;
  }
  return missed;
}

// Whether the pending hit still stands at its column of the cursor line: with concurrent editing
// the text or the cursor may have moved since it was found.
bool PendingHitStands(const FindDialog& d, const FileRec& file) {
  // Searching forwards from the stored column must give that same place at once, whatever the
  // dialog's direction. If two characters were inserted before a hit at column 5, the search gives
  // 7 and the hit no longer counts.
  FindSettings settings = SettingsOf(d);
  settings.Backwards = false;
  const FindHit hit = FindFrom(file.CurLine, d.PendingCol,
                               SearchPattern(d.FindBox.Text, settings.MatchCase), settings);
  return hit.Line == file.CurLine && hit.Col == d.PendingCol;
}

} // namespace

void ShowHit(FindDialog& d, EditWindow& window, int len, bool backwards) {
  FileRec& file = window.File;
  ShowFound(window, len, d.Window.Width, backwards);
  // Cursor 8 after a forward hit of length 3 gives first column 5, and the block runs from 5 to 8.
  // Backwards, the cursor is already on the first character.
  const int first = backwards ? file.CursorCol : file.CursorCol - len;
  const bool asBlock = len > 0 && d.BlockHighlight.Checked;
  if (asBlock) SetBlockRange(window, file.CurLine, first, file.CurLine, first + len);
  // Repaint and cursor placement come before the caret position is read, so that dialog and label
  // are not laid out from the previous view.
  Refresh(window, true);
  PlaceCursor(window);
  WindowScreen& screen = window.Screen;
  if (d.AutoLocate.Checked) {
    d.Window.Left = screen.CaretX + 1;
    d.Window.Top = screen.CaretY + 1;
  }
  if (len > 0 && !asBlock) {
    // Keeps the substring within the line. For a line of 10 characters, from is at most 11, where
    // count becomes 0 and the text empty; the bound also keeps the upper limit of the next clamp
    // from going below 0.
    const int from = std::clamp(first, 1, Length(file.CurLine) + 1);
    const int count = std::clamp(len, 0, Length(file.CurLine) - from + 1);
    LayFoundText(
        window, screen.CaretX - (backwards ? 0 : len * file.CharWidth), len,
        TextOf(file.CurLine).substr(static_cast<size_t>(from - 1), static_cast<size_t>(count)));
  }
  // The display is complete: the dispatcher must not place the cursor again over the label.
  Session.RepaintFlags = 0;
  d.Window.Changed();
}

// Length 0 lays neither block nor label, but the dialog still moves to the caret when auto-locate
// is checked. Without an active edit window nothing happens.
void RecentreWithoutHit(FindDialog& d) {
  if (Session.ActiveEdit) ShowHit(d, *Session.ActiveEdit, 0, false);
}

bool FindNextPressed(FindDialog& d) {
  EditWindow* window = Session.ActiveEdit;
  if (!window) return false;
  d.ShowOptions(false);
  // Clearing the flag means that repeated presses with the same text add no further entries.
  if (d.FindChanged && !d.FindBox.Text.empty()) {
    FindDialog::AddToHistory(d.FindBox, d.FindBox.Text);
    d.FindChanged = false;
  }
  // The pass reads Replace.Enabled as it stood at the press and then changes Pending, so the
  // buttons are updated only afterwards.
  const bool missed = SearchPass(d, *window);
  d.UpdateButtons();
  d.Window.Changed();
  return missed;
}

void ReplacePressed(FindDialog& d) {
  EditWindow* window = Session.ActiveEdit;
  if (!window) return;
  if (d.Pending && !PendingHitStands(d, window->File)) d.Pending = false;
  // Unvalidated replacing also comes this way: nothing is pending then, and the pass itself
  // replaces because the Replace button is enabled.
  if (!d.Pending) {
    RecentreWithoutHit(d);
    FindNextPressed(d);
    return;
  }
  // The hit is used up before anything can return, so a refusal below does not leave it pending
  // for another press.
  d.Pending = false;
  if (d.ReplaceChanged && !d.ReplaceBox.Text.empty()) {
    FindDialog::AddToHistory(d.ReplaceBox, d.ReplaceBox.Text);
    d.ReplaceChanged = false;
  }
  if (RefusedInTrimMode(*window) || RefusedInReferenceFile(*window)) {
    d.UpdateButtons();
    return;
  }
  FileRec& file = window->File;
  const bool backwards = d.Backward.Checked;
  const int replaceLength = static_cast<int>(d.ReplaceBox.Text.size());
  ReplaceAt(*window, file.CurLine, file.CurLineNo, d.PendingCol,
            static_cast<int>(d.FindBox.Text.size()), d.ReplaceBox.Text, false);
  d.CountReplace();
  file.CursorCol =
      std::min(backwards ? d.PendingCol : d.PendingCol + replaceLength, kMaxLineLength);
  // The count includes the hit just replaced. With a repeat value of 3, the first two replacements
  // search on and the third stops here and shows the new text.
  if (!d.All.Checked && d.Searches() >= d.Times.Value) {
    ShowHit(d, *window, replaceLength, backwards);
    d.UpdateButtons();
    return;
  }
  // Repaints now because a miss in the following search shows no hit, and the view would then not
  // yet have the replaced text.
  Refresh(*window, true);
  PlaceCursor(*window);
  FindNextPressed(d);
}
