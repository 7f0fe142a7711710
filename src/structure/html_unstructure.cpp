// Unstructuring an HTML page: every line's indentation goes, its text moves to column 1.
#include "structure/html_unstructure.h"

#include <cstring>

#include "core/file_rec.h"
#include "core/line_store.h"
#include "structure/tree_chars.h"

// Shifts each line's text left inside its own buffer, leaving lines that already start with text
// untouched.
void RemoveIndentation(FileRec& file) {
  for (LineRec* line = FirstLine(file); line != nullptr; line = line->Next) {
    const int length = Length(line);
    int cut = 0;
    // A line of nothing but blanks and tree characters gives cut == length and ends up empty.
    while (cut < length && (CharAt(line, cut + 1) == ' ' || IsTreeChar(CharAt(line, cut + 1))))
      ++cut;
    if (cut == 0) continue;
    std::memmove(line->Text + 1, line->Text + 1 + cut, static_cast<size_t>(length - cut));
    // With length 5 and cut 3, columns 3 to 5 are blanked, so no old text stays past the new end.
    std::memset(line->Text + 1 + length - cut, ' ', static_cast<size_t>(cut));
    SetLength(line, length - cut);
    line->ChangeState = 2;
  }
  // Set even when no line had anything to cut.
  file.Modified = 1;
}
