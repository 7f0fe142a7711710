// "&Unix filename fix": the file names an HTML page refers to forced into one letter case.
#include "mainwin/file_name_fix_command.h"

#include <string>

#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "mainwin/html_colours.h"
#include "platform/dialogs.h"
#include "structure/html_file_names.h"

// Asks for lower or upper case, has the names in the page's lines rewritten using the loaded HTML
// scheme, and reports the count. Windows that fail the HTML check and a Cancel leave the file
// untouched.
void FileNameFixCommand(EditWindow& window, bool) {
  if (!NeedHtmlWindow(window)) return;
  const BoxAnswer answer =
      TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNoCancel,
                       "YES to force file names to lower case, NO to UPPER case, or CANCEL");
  if (answer == BoxAnswer::Cancel) return;
  const int count = FixFileNameCase(window.File, LoadedHtmlScheme(), answer == BoxAnswer::No);
  // With no names converted, the file is not marked modified and no repaint is needed.
  if (count > 0) {
    window.File.Modified = 1;
    Refresh(window, true);
  }
  TheDialogs().Box(BoxKind::Information, BoxButtons::Ok,
                   std::to_string(count) + " file names converted");
}
