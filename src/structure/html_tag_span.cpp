// Finding the HTML element around a position from the colour notes of the colouring pass.
#include "structure/html_tag_span.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/line_rec.h"

namespace {

struct Place {
  LineRec* Line = nullptr;
  int Col = 0;
};

const LineNote* NoteAt(const LineRec* line, int col) {
  for (const LineNote* note = line->Notes; note; note = note->Next)
    if (note->Kind == kNoteColourSpan && col >= note->D2 && col < note->D2 + note->D1) return note;
  return nullptr;
}

bool Coloured(const LineRec* line, int col) {
  return NoteAt(line, col) != nullptr;
}

// Inside a tag, a comment or a script: on a coloured character, or on a blank that follows one
// other than the ">" that ends a tag.
bool InsideMarkup(const LineRec* line, int col) {
  if (Coloured(line, col)) return true;
  // The cursor may stand past the line's end: the blanks there are not in the buffer.
  int back = std::min(col - 1, Length(line));
  while (back >= 1 && CharAt(line, back) == ' ')
    --back;
  return back >= 1 && Coloured(line, back) && CharAt(line, back) != '>';
}

bool MarkupChar(const LineRec* line, int col, uint8_t c) {
  return col <= Length(line) && CharAt(line, col) == c && Coloured(line, col);
}

// The last markup c at or before from, searching up through the lines.
Place FindBack(Place from, uint8_t c) {
  for (LineRec* line = from.Line; line; line = line->Prev) {
    int col = line == from.Line ? std::min(from.Col, Length(line)) : Length(line);
    for (; col >= 1; --col)
      if (MarkupChar(line, col, c)) return {line, col};
  }
  return {};
}

// The first markup c at or after from, searching down.
Place FindForward(Place from, uint8_t c) {
  for (LineRec* line = from.Line; line; line = line->Next) {
    for (int col = line == from.Line ? from.Col : 1; col <= Length(line); ++col)
      if (MarkupChar(line, col, c)) return {line, col};
  }
  return {};
}

Place After(Place at) {
  return {at.Line, at.Col + 1};
}

bool WordAt(const LineRec* line, int col, std::string_view word) {
  if (col + static_cast<int>(word.size()) - 1 > Length(line)) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::tolower(CharAt(line, col + static_cast<int>(i))) != word[i]) return false;
  return true;
}

std::string NameAt(const LineRec* line, int col) {
  std::string name;
  for (; col <= Length(line) && std::isalnum(CharAt(line, col)); ++col)
    name += static_cast<char>(std::tolower(CharAt(line, col)));
  return name;
}

// Whether the tag at "<" is name's start tag (1), its end tag (-1) or neither (0).
int TagKind(const LineRec* line, int col, const std::string& name) {
  const bool end = col < Length(line) && CharAt(line, col + 1) == '/';
  const int nameCol = col + (end ? 2 : 1);
  if (!WordAt(line, nameCol, name)) return 0;
  const int next = nameCol + static_cast<int>(name.size());
  if (next <= Length(line) && CharAt(line, next) != ' ' && CharAt(line, next) != '>') return 0;
  return end ? -1 : 1;
}

TagSpan Span(Place begin, Place end, std::string name) {
  TagSpan span;
  span.BeginLine = begin.Line;
  span.BeginCol = begin.Col;
  span.EndLine = end.Line;
  span.EndCol = end.Col;
  span.TagName = std::move(name);
  return span;
}

// The end of the tag whose "<" is at start: after its ">", or the end of the file.
Place TagEnd(Place start, LineRec* last) {
  const Place close = FindForward(After(start), '>');
  return close.Line ? After(close) : Place{last, Length(last) + 1};
}

LineRec* LastLine(LineRec* line) {
  while (line->Next)
    line = line->Next;
  return line;
}

LineRec* FirstLine(LineRec* line) {
  while (line->Prev)
    line = line->Prev;
  return line;
}

TagSpan BetweenTags(Place at) {
  const Place before = FindBack({at.Line, at.Col - 1}, '>');
  const Place next = FindForward(at, '<');
  const Place begin = before.Line ? After(before) : Place{FirstLine(at.Line), 1};
  LineRec* last = LastLine(at.Line);
  return Span(begin, next.Line ? next : Place{last, Length(last) + 1}, "");
}

// Whether the nearest script tag at or before at is a start tag.
bool InScript(Place at) {
  while ((at = FindBack(at, '<')).Line) {
    if (WordAt(at.Line, at.Col, "<scri")) return true;
    if (WordAt(at.Line, at.Col, "</scri")) return false;
    at.Col -= 1;
  }
  return false;
}

TagSpan ScriptBlock(Place at) {
  Place start = at;
  while ((start = FindBack(start, '<')).Line && !WordAt(start.Line, start.Col, "<scri"))
    start.Col -= 1;
  Place end = at;
  while ((end = FindForward(end, '<')).Line && !WordAt(end.Line, end.Col, "</script>"))
    end.Col += 1;
  LineRec* last = LastLine(at.Line);
  const Place begin = start.Line ? start : Place{FirstLine(at.Line), 1};
  return Span(begin, end.Line ? Place{end.Line, end.Col + 9} : Place{last, Length(last) + 1},
              "script");
}

TagSpan EndTagBack(Place tag, Place tagEnd, const std::string& name) {
  int depth = 1;
  Place at = {tag.Line, tag.Col - 1};
  while ((at = FindBack(at, '<')).Line) {
    depth -= TagKind(at.Line, at.Col, name);
    if (depth == 0) return Span(at, tagEnd, name);
    at.Col -= 1;
  }
  TagSpan span = Span(tag, tagEnd, name);
  span.Mismatch = true;
  return span;
}

TagSpan StartTagForward(Place tag, Place tagEnd, const std::string& name) {
  int depth = 1;
  Place at = tagEnd;
  while ((at = FindForward(at, '<')).Line) {
    depth += TagKind(at.Line, at.Col, name);
    if (depth == 0) return Span(tag, TagEnd(at, LastLine(at.Line)), name);
    at.Col += 1;
  }
  return Span(tag, tagEnd, name);
}

} // namespace

TagSpan SpanTagAt(LineRec* line, int col, uint8_t scriptAttr) {
  const Place at{line, col};
  if (!InsideMarkup(line, col)) return BetweenTags(at);
  const LineNote* note = NoteAt(line, col);
  if (note && note->D0 == scriptAttr && InScript(at)) return ScriptBlock(at);
  const Place tag = FindBack(at, '<');
  if (!tag.Line) return BetweenTags(at);
  const Place tagEnd = TagEnd(tag, LastLine(line));
  const bool isEnd = tag.Col < Length(tag.Line) && CharAt(tag.Line, tag.Col + 1) == '/';
  if (!isEnd && tag.Col < Length(tag.Line) && CharAt(tag.Line, tag.Col + 1) == '!')
    return Span(tag, tagEnd, "!");
  const std::string name = NameAt(tag.Line, tag.Col + (isEnd ? 2 : 1));
  return isEnd ? EndTagBack(tag, tagEnd, name) : StartTagForward(tag, tagEnd, name);
}
