// Option toggles, the prompted settings and re-aligning files to a new tab size.
#include "mainwin/setting_commands.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "commands/number_prompt.h"
#include "core/front_end.h"
#include "core/line_store.h"
#include "editor/edit_window.h"
#include "editor/form_resize.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "editor/scroll.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/window_commands.h"
#include "platform/dialogs.h"
#include "structure/tree_engine.h"
#include "structure/tree_trim.h"

// Turns the prompted settings into session values and into the menu captions that show them. Each
// command leaves everything as it was when its prompt is cancelled, and otherwise stores the value
// and rebuilds the caption. Captions are cut at fixed positions, so ResetOptionMenu has to fill
// them first, and rewording one means moving its positions. A new tab width goes further: the open
// files are offered one by one for untreeing, re-indenting and treeing again.
OptionMenu Options;

namespace {
constexpr size_t kDatePlace = 14; // the date stands from the caption's 15th character on
constexpr size_t kMaxDate = 20;

std::string PaddedTo(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The first 24 characters are the fixed text up to the number, so the caption can be rebuilt from
// itself. Padding to 38 keeps the shortcut in its column: a width of 8 gives 32 characters and 6
// blanks.
std::string TabSpacingCaption(int width) {
  return PaddedTo(Options.TabSpacingCaption.substr(0, 24) + std::to_string(width) + " chars)", 38) +
         "Shift+Alt+B";
}

std::string AutoIndentCaption(int depth) {
  return PaddedTo(Options.AutoIndentCaption.substr(0, 24) + std::to_string(depth) + " lines)", 39) +
         "Shift+Alt+I";
}

std::string SaveTimeCaption(const std::string& entered) {
  // A single digit gets a leading blank to fill the two places after the first 14 characters, so
  // "5" is shown as " 5".
  std::string minutes =
      entered.size() < 2 ? std::string(2 - entered.size(), ' ') + entered : entered;
  const std::string& caption = Options.SaveTimeCaption;
  return caption.substr(0, 14) + minutes + (caption.size() > 16 ? caption.substr(16, 31) : "");
}

bool IsBlankOrDrawing(uint8_t c) {
  return c == ' ' || c >= 128;
}

// Lines without text become blanks; the others are indented by their tree level.
void Reindent(FileRec& file) {
  for (LineRec* line = FirstLine(file); line; line = line->Next) {
    // Columns count from 1, and the text of a line starts at Text + 1.
    const int len = Length(line);
    int first = 1;
    while (first <= len && IsBlankOrDrawing(CharAt(line, first)))
      ++first;
    if (first > len) {
      std::memset(line->Text + 1, ' ', static_cast<size_t>(len));
      continue;
    }
    const uint8_t level = TreeLevelOf(line);
    // A line without a tree level keeps its indentation.
    if (level < 1) continue;
    // The text is copied out first, because the line is blanked before the text goes back in at
    // its new place.
    const std::string text(TextOf(line).substr(static_cast<size_t>(first - 1)));
    // Level 1 stands at the margin: level 3 with a tab width of 4 is indented by 8. Indent and
    // text together are capped at the longest line, and what goes beyond is cut off.
    const int indent = std::min((level - 1) * Session.TabWidth, kMaxLineLength);
    const int newLen = std::min(indent + static_cast<int>(text.size()), kMaxLineLength);
    // A line that cannot be given the room stays as it was.
    if (!EnsureCapacity(line, newLen, false)) continue;
    std::memset(line->Text + 1, ' ', static_cast<size_t>(line->Capacity));
    std::memcpy(line->Text + 1 + indent, text.data(), static_cast<size_t>(newLen - indent));
    SetLength(line, newLen);
  }
}

void Realign(EditWindow& window) {
  FileRec& file = window.File;
  const OpenFileEntry* entry = EntryOf(window.Handle);
  // -1 stands for no language, also when the window has no entry in the file list.
  const int language = entry ? entry->LanguageIndex : -1;
  file.Modified = 1;
  // The panel reads "UnTreed" when the file was loaded so and "  UnTreed " once untreed.
  const bool treed = window.Screen.Status.Tree.Caption.find("UnTreed") == std::string::npos;
  TreeFile(file, language, window.Screen.FontName, 's');
  // Runs between the two TreeFile passes because it takes each line's indent from its tree level.
  Reindent(file);
  TreeFile(file, language, window.Screen.FontName, 'X');
  file.TrimLevel = 0;
  // Only a file that was shown treed is treed again, judged by the caption as read before the
  // passes.
  if (treed) {
    const TreeOutcome outcome = TreeFile(file, language, window.Screen.FontName, 'T');
    if (!outcome.TreePanel.empty()) window.Screen.Status.Tree.Caption = outcome.TreePanel;
  }
  if (window.WindowKind == kWindowKindHtml) window.RecolourMark = 2;
  Refresh(window, true);
}

void RealignOpenFiles() {
  if (MainWindow.Arrangement != WindowArrangement::Zoomed)
    SetArrangement(WindowArrangement::Zoomed);
  EditWindow* before = Session.ActiveEdit;
  bool cancelled = false;
  for (const auto& owned : MainWindow.Windows) {
    EditWindow& window = *owned;
    // Done for every window, even after a cancel, because the new tab width already holds for all
    // of them.
    window.Screen.TabLineText.clear();
    FollowTabLine(window);
    // Cancel stops the questions but not the loop. Files folded by tree trim are never asked
    // about.
    if (cancelled || window.File.TrimLevel != 0) continue;
    // The window is brought up and painted first, so that the user sees the file the question is
    // about.
    TheFrontEnd().ActivateWindow(window);
    Refresh(window, true);
    switch (TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNoCancel,
                             "Re-align edit file " + window.File.FileName + " ?")) {
    case BoxAnswer::Yes:
      Realign(window);
      break;
    case BoxAnswer::No:
      break;
    default:
      cancelled = true;
      break;
    }
  }
  if (before) TheFrontEnd().ActivateWindow(*before);
}
} // namespace

void ResetOptionMenu() {
  Options = OptionMenu{};
  Options.TabSpacingCaption = "Reset ta&b spacing (now ";
  // The bare opening text is stored first, since the caption functions build on the stored
  // caption.
  Options.TabSpacingCaption = TabSpacingCaption(Session.TabWidth);
  Options.AutoIndentCaption = "&Auto-Indent search (to ";
  Options.AutoIndentCaption = AutoIndentCaption(Options.AutoIndentTag);
  Options.SaveTimeCaption = "&Save time (=  0 minutes)                Ctrl+S";
  Options.SaveTimeCaption = SaveTimeCaption(std::to_string(Session.SaveTimeMinutes));
  Options.SetDateCaption = "Set &Date (is " + Session.SessionDate + ")";
}

std::string BuildTabLine(int width) {
  std::string line(kMaxLineLength, '-');
  line.back() = '|';
  int lastNumbered = 0;
  // Stops fall at 1, 1 + width and so on, so width must be at least 1 for the loop to end.
  for (int col = 1; col < kMaxLineLength; col += width) {
    line[static_cast<size_t>(col - 1)] = '+';
    const std::string number = std::to_string(col);
    // Numbers stand at least 8 columns apart: with a width of 4 the stops are 1, 5, 9 and 13, but
    // only 1 and 9 are numbered. The second condition keeps the closing "|" intact.
    if ((lastNumbered == 0 || col - lastNumbered >= 8) &&
        col + static_cast<int>(number.size()) < kMaxLineLength) {
      line.replace(static_cast<size_t>(col), number.size(), number);
      lastNumbered = col;
    }
  }
  return line;
}

void ApplyTabWidth(int width) {
  if (width < 1 || width > 100) return;
  Session.TabWidth = width;
  // Widths 1 to 3 are used for indenting but leave caption and ruler alone; a "+" and a
  // three-digit number need four columns.
  if (width < 4) return;
  Options.TabSpacingCaption = TabSpacingCaption(width);
  Session.TabLine = BuildTabLine(width);
}

void ApplySaveTime(int minutes) {
  Session.SaveTimeMinutes = minutes;
  Options.SaveTimeCaption = SaveTimeCaption(std::to_string(minutes));
}

void TabSizeCommand(EditWindow&, bool) {
  const std::optional<NumberEntry> entry =
      PromptNumber("new tab size (1 to 100)", std::to_string(Session.TabWidth));
  // The range is checked on the long value, before it is narrowed to int.
  if (!entry || entry->Value < 1 || entry->Value > 100) return;
  // The width must be stored before the files are re-aligned, as Reindent reads it from the
  // session.
  ApplyTabWidth(static_cast<int>(entry->Value));
  RealignOpenFiles();
  Session.RepaintFlags = kRepaintAll;
}

void AutoIndentDepthCommand(EditWindow&, bool) {
  const std::optional<NumberEntry> entry = PromptNumber(
      "Auto-Indent search lines (0 for fixed-tab)", std::to_string(Options.AutoIndentTag));
  if (!entry) return;
  // A negative depth would search no lines, as 0 does; keep it at 0.
  const int depth = static_cast<int>(std::clamp(entry->Value, 0L, 65535L));
  Options.AutoIndentTag = depth;
  Session.AutoIndentDepth = depth;
  Options.AutoIndentCaption = AutoIndentCaption(depth);
}

void SaveTimeCommand(EditWindow&, bool) {
  const std::optional<std::string> entry = TheDialogs().Prompt(
      "New Save time in minutes (0 for no saves)", "", std::to_string(Session.SaveTimeMinutes));
  if (!entry) return;
  const std::optional<long> minutes = WholeNumber(*entry);
  // Text that is not a whole number is reported, and the old time stays.
  if (!minutes) {
    TheDialogs().Box(BoxKind::Error, BoxButtons::Ok, ConversionErrorText(*entry));
    return;
  }
  // A negative time would save on every tick of the clock; it means no saves, like 0.
  ApplySaveTime(static_cast<int>(std::clamp(*minutes, 0L, 9999L)));
}

void SetDateCommand(EditWindow&, bool) {
  const std::optional<std::string> entry = TheDialogs().Prompt(
      "Enter date (currently " + Session.SessionDate + ")", "", Session.SessionDate);
  if (!entry) return;
  std::string& caption = Options.SetDateCaption;
  // The old date is cut out by its own length, so this must come before SessionDate takes the new
  // one.
  if (caption.size() >= kDatePlace) caption.erase(kDatePlace, Session.SessionDate.size());
  Session.SessionDate = entry->substr(0, kMaxDate);
  caption.insert(std::min(kDatePlace, caption.size()), Session.SessionDate);
}
