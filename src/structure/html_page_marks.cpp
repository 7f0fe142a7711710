// The tags, attribute names, script parts and error lines of an HTML page, as its colouring
// pass reads them.
#include "structure/html_page_marks.h"

#include <cctype>

#include "core/line_rec.h"
#include "core/line_store.h"

void HtmlMarksCollector::TagStart(LineRec* line, int lineNo, int col, TagKind kind) {
  Marks.Tags.push_back({line, lineNo, col, kind, false});
}

// The attribute is tied to the newest entry of Tags, so its TagStart must have come before; with
// no tag yet the index is -1. An index stays valid while the vector grows, where a pointer would
// not.
void HtmlMarksCollector::Attribute(LineRec* line, int lineNo, int col, int len, bool event) {
  Marks.Attributes.push_back(
      {line, lineNo, col, len, event, static_cast<int>(Marks.Tags.size()) - 1});
}

void HtmlMarksCollector::ScriptPart(LineRec* line, int lineNo, int col, int len, bool ends) {
  Marks.ScriptParts.push_back({line, lineNo, col, len});
  // "</script>" has 9 characters and col + len is the column just after the part: a part at column
  // 1 with length 20 puts the "<" at column 12.
  if (ends) Marks.Tags.push_back({line, lineNo, col + len - 9, TagKind::Script, true});
}

HtmlPageMarks ColourAndMarkHtmlFile(FileRec& file, const HtmlScheme& scheme) {
  HtmlMarksCollector collector;
  ColourHtmlFile(file, scheme, &collector);
  // Reads the colour notes, so it has to follow the colouring.
  collector.Marks.ErrorLines = ErrorLinesOf(file, scheme);
  return std::move(collector.Marks);
}

std::vector<int> ErrorLinesOf(const FileRec& file, const HtmlScheme& scheme) {
  const uint8_t errorAttr = NoteAttr(scheme, scheme.ErrorColour);
  std::vector<int> lines;
  int lineNo = 0;
  for (const LineRec* line = FirstLine(file); line; line = line->Next) {
    ++lineNo;
    for (const LineNote* note = line->Notes; note; note = note->Next)
      if (note->Kind == kNoteColourSpan && note->D0 == errorAttr) {
        lines.push_back(lineNo);
        // One error note is enough; a line with several is listed once.
        break;
      }
  }
  return lines;
}

bool IsEndTag(const LineRec* line, int col) {
  // Columns run from 1 to Length, so a "<" in the last column has no character after it to read.
  return col < Length(line) && CharAt(line, col + 1) == '/';
}

std::string TagKeyName(const LineRec* line, int col) {
  std::string name;
  for (int at = col + (IsEndTag(line, col) ? 2 : 1);
       at <= Length(line) && std::isalnum(CharAt(line, at)); ++at)
    name += static_cast<char>(std::tolower(CharAt(line, at)));
  return name;
}
