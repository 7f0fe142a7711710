// Forcing the file names that an HTML page refers to into one letter case.
#include "structure/html_file_names.h"

#include <cctype>
#include <string>

#include "core/line_rec.h"
#include "core/line_store.h"

namespace {

// D2 is the column where the note starts and D1 its length. The list holds names each closed by
// "|", so with "|" put in front as well only whole names match: in "href|src|" the name "src" is
// found as "|src|", while "rc" is not.
bool IsFileReference(const LineRec* line, const LineNote* note, const std::string& list) {
  std::string name;
  for (int col = note->D2; col < note->D2 + note->D1 && col <= Length(line); ++col)
    name += static_cast<char>(std::tolower(CharAt(line, col)));
  return ("|" + list).find("|" + name + "|") != std::string::npos;
}

// Converts the value after the attribute name ending before col; true when one was converted.
bool ConvertValue(LineRec* line, int col, bool toUpper) {
  const int len = Length(line);
  bool quoted = false;
  while (col <= len &&
         (CharAt(line, col) == ' ' || CharAt(line, col) == '"' || CharAt(line, col) == '=')) {
    quoted = quoted || CharAt(line, col) == '"';
    ++col;
  }
  // Nothing is converted when the line ends before a value begins or when the value is a "#"
  // reference within the page; such attributes stay out of the count.
  if (col > len || CharAt(line, col) == '#') return false;
  for (; col <= len; ++col) {
    uint8_t& c = CharAt(line, col);
    // Without an opening quote a blank or ">" ends the value; inside quotes both belong to it.
    if (c == '"' || c == '#' || (!quoted && (c == ' ' || c == '>'))) break;
    if (toUpper && c >= 'a' && c <= 'z') c = static_cast<uint8_t>(c - 'a' + 'A');
    if (!toUpper && c >= 'A' && c <= 'Z') c = static_cast<uint8_t>(c - 'A' + 'a');
  }
  // True even if the letters already had the wanted case, so the caller counts values, not
  // changes.
  return true;
}

} // namespace

int FixFileNameCase(FileRec& file, const HtmlScheme& scheme, bool toUpper) {
  const uint8_t attr = NoteAttr(scheme, scheme.AttributeColour);
  int count = 0;
  for (LineRec* line = FirstLine(file); line; line = line->Next) {
    for (const LineNote* note = line->Notes; note; note = note->Next) {
      if (note->Kind != kNoteColourSpan || note->D0 != attr) continue;
      if (!IsFileReference(line, note, scheme.FileReferenceAttributes)) continue;
      if (ConvertValue(line, note->D2 + note->D1, toUpper)) ++count;
    }
  }
  return count;
}
