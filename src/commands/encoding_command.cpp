// Switching the encoding a file is saved in: UTF-8 or code page 437.
#include "commands/encoding_command.h"

#include <string>

#include "core/cp437_unicode.h"
#include "core/line_store.h"
#include "editor/edit_guards.h"
#include "editor/edit_window.h"
#include "editor/status_bar.h"
#include "platform/dialogs.h"

namespace {

// The first line whose 437 bytes a load would read as UTF-8 characters, when the whole text
// would be read so (a leading byte order mark is taken away first); 0 when the text would load
// back as the 437 bytes it is.
int LineReadBackAsUtf8(const FileRec& file) {
  int first = 0;
  int number = 0;
  std::string scratch;
  for (const LineRec* line = FirstLine(file); line; line = line->Next) {
    ++number;
    std::string_view text = TextOf(line);
    if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!HasHighByte(text)) continue;
    scratch.clear();
    if (Utf8To437(text, scratch) != Utf8Verdict::In437) return 0;
    if (first == 0) first = number;
  }
  return first;
}

} // namespace

void SwitchEncodingCommand(EditWindow& window, bool) {
  if (RefusedInReferenceFile(window)) return;
  FileRec& file = window.File;
  if (file.Encoding == TextEncoding::Utf8) {
    if (const int line = LineReadBackAsUtf8(file)) {
      TheDialogs().Box(BoxKind::Warning, BoxButtons::Ok,
                       "The text cannot be saved as code page 437: its bytes would load back "
                       "as UTF-8 characters, the first on line " +
                           std::to_string(line) + ".");
      return;
    }
    file.Encoding = TextEncoding::Cp437;
  } else {
    file.Encoding = TextEncoding::Utf8;
  }
  file.Modified = 1;
  UpdateStatusBar(window);
}
