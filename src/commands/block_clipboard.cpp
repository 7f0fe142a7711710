// Copy, cut and paste through the clipboard, and the report of what it holds.
#include "commands/block_clipboard.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/block_copy_engine.h"
#include "commands/block_delete.h"
#include "commands/block_state.h"
#include "commands/block_text.h"
#include "core/message_table.h"
#include "editor/edit_window.h"
#include "editor/repaint_flags.h"
#include "platform/clipboard.h"

namespace {
// Moves text between the block and the clipboard. Copying takes the block's text under a size
// limit; pasting splits text into lines, shapes them into BlockRows and hands them to the copy
// engine, which lays them down at the cursor. Cutting is a copy followed by a deletion. The block
// itself lives in the shared Session, and whether a paste forms a rectangle depends on the style
// set there.
constexpr int kMessageClipboardFull = 18;
constexpr int kMessageBlockNotHere = 19;
constexpr int kMessageNoClipText = 21;
constexpr int kMessageImageOnClip = 41;
constexpr int kMessageTextOnClip = 42;
constexpr int kMessageClipEmpty = 43;

bool RefusedInTrim(const EditWindow& window) {
  if (window.File.TrimLevel == 0) return false;
  ShowWarning(kMessageTrimBlock);
  return true;
}
} // namespace

bool CopyBlock(EditWindow& window) {
  if (!BlockShownIn(window)) {
    ShowWarning(kMessageBlockNotHere);
    return false;
  }
  std::string text;
  // The limit is tested before the clipboard is touched, so a block that is too large leaves the
  // old contents in place.
  if (!BlockTextWithin(kClipboardLimit, text)) {
    ShowWarning(kMessageClipboardFull);
    return false;
  }
  TheClipboard().SetText(text);
  return true;
}

void PasteText(EditWindow& window, std::string_view text) {
  PasteRows(window, SplitClipboardText(text));
}

void PasteRows(EditWindow& window, std::vector<std::string> lines) {
  BlockRows rows;
  // One line goes in as a rectangle even in stream style. In overwrite mode it then replaces the
  // characters at the cursor, where a stream would push them along.
  rows.Rect = Session.BlockRect || lines.size() == 1;
  if (rows.Rect)
    for (const std::string& row : lines)
      rows.Width = std::max(rows.Width, static_cast<int>(row.size()));
  // Rows of a rectangle are padded to the widest: beside "wxyz", the row "ab" gains two blanks.
  for (const std::string& row : lines) {
    rows.Text += row;
    if (rows.Rect)
      rows.Text.resize(rows.Text.size() + static_cast<size_t>(rows.Width) - row.size(), ' ');
    rows.EndRow();
  }
  // Checked before the block-replace too, so that a paste refused there changes nothing.
  if (!FitsAtCursor(window, rows)) return;
  // Lines that go away with the replaced block are credited against the file's line limit.
  if (!RowsFitFile(window, rows, BlockReplaceApplies(window) ? LinesDeletedWithBlock() : 0)) return;
  const bool replaced = ReplaceBlockBeforeInsert(window);
  ClearBlockDisplay(true);
  Session.RepaintFlags = kRepaintAll;
  // Removing the block can change the cursor and its line, so the earlier fit no longer counts.
  if (replaced && !FitsAtCursor(window, rows)) return;
  // The paste undoes together with the block it replaced.
  LayDownAtCursor(window, rows, replaced ? "Block Paste.." : "Paste");
}

void CopyRowsToCursor(EditWindow& window, std::vector<std::string> lines) {
  if (RefusedInTrim(window)) return;
  PasteRows(window, std::move(lines));
}

void CopyCommand(EditWindow& window, bool) {
  CopyBlock(window);
}

void CutCommand(EditWindow& window, bool) {
  if (RefusedInTrim(window)) return;
  // Nothing is deleted unless its text has reached the clipboard.
  if (!CopyBlock(window)) return;
  DeleteBlockText(BlockDeleteDescription()); // a refused deletion leaves the block copied only
  Session.RepaintFlags = kRepaintAll;
}

void PasteCommand(EditWindow& window, bool) {
  if (RefusedInTrim(window)) return;
  const std::optional<std::string> text = TheClipboard().Text();
  if (!text) {
    ShowWarning(kMessageNoClipText);
    return;
  }
  PasteText(window, *text);
}

void ClipboardReportCommand(EditWindow&, bool) {
  Clipboard& clipboard = TheClipboard();
  // Text is asked for first, so a clipboard with both text and an image is reported as text.
  if (const std::optional<std::string> text = clipboard.Text())
    ShowInformation(kMessageTextOnClip, std::to_string(text->size()) + " characters");
  else if (clipboard.Image())
    ShowInformation(kMessageImageOnClip);
  else
    ShowInformation(kMessageClipEmpty);
}
