// Tag span: the HTML element around the cursor becomes the block.
#include "mainwin/tag_span_command.h"

#include "commands/block_state.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "mainwin/html_colours.h"
#include "mainwin/kept_settings.h"
#include "structure/html_scheme.h"
#include "structure/html_tag_span.h"

namespace {
std::string SpannedTag;
} // namespace

const std::string& LastSpannedTag() {
  return SpannedTag;
}

bool SpanTagAtCursor(EditWindow& window) {
  if (!NeedHtmlWindow(window)) return false;
  FileRec& file = window.File;
  const HtmlScheme& scheme = LoadedHtmlScheme();
  const uint8_t scriptAttr = NoteAttr(scheme, TagColour(scheme, "script"));
  const TagSpan span = SpanTagAt(file.CurLine, file.CursorCol, scriptAttr);
  ClearBlockDisplay(true);
  // The element is a run of text: the block takes the line-wrap style for it, which is the
  // command's doing rather than a setting the user chose.
  Session.BlockRect = false;
  KeepAsBaseline();
  SetBlockRange(window, span.BeginLine, span.BeginCol, span.EndLine, span.EndCol);
  SpannedTag = span.TagName.substr(0, 20);
  Refresh(window, true);
  if (span.Mismatch) ShowWarning(49);
  return true;
}

void TagSpanCommand(EditWindow& window, bool) {
  SpanTagAtCursor(window);
}
