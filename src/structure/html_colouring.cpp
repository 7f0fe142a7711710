// The colouring pass of an HTML page: tags, attributes, comments and scripts become colour notes.
#include "structure/html_colouring.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/line_rec.h"
#include "core/line_store.h"

namespace {

// A coloured run of one line, with columns counted from 1. The fields are single bytes, so columns
// and lengths must stay within 255.
struct Span {
  uint8_t Col = 0;
  uint8_t Len = 0;
  uint8_t Attr = 0;
};

// Where the scan stands between two characters. The state outlives the line, which is how
// comments, scripts and tags can run over several lines.
enum class State { Text, Comment, Script, TagBody, AfterName, Value, Quoted, Error };

bool IsBlankInTag(uint8_t c) {
  // The codes 173 to 196 count as blanks as well, so such characters inside a tag are passed over
  // and do not start an error run.
  return c == ' ' || c == '\t' || (c >= 173 && c <= 196);
}

bool IsNameStart(uint8_t c) {
  return std::isalpha(c) || c == '-' || c == '_';
}

bool IsNameChar(uint8_t c) {
  return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == ':';
}

bool IsTagTextChar(uint8_t c) {
  return std::isalpha(c) || c == '/' || (c >= '1' && c <= '6');
}

// The word must be given in lower case, since only the line's characters are converted. Matching
// "scri" at column 5 needs columns 5 to 8, so a line of length 7 fails at once.
bool MatchesIgnoringCase(const LineRec* line, int col, std::string_view word) {
  const int len = Length(line);
  if (col + static_cast<int>(word.size()) - 1 > len) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::tolower(CharAt(line, col + static_cast<int>(i))) != word[i]) return false;
  return true;
}

bool IsTreeNote(const LineNote* note) {
  return note->Kind == kNoteTreeLevel || note->Kind == kNoteTreeSpacer;
}

// Puts spans on line as its colour notes, in column order after the tree note.
void StoreSpans(LineRec* line, const std::vector<Span>& spans) {
  // The tree note is copied by value because popping the notes destroys the original. Every other
  // note of the line is dropped.
  LineNote tree;
  bool hasTree = false;
  if (line->Notes && IsTreeNote(line->Notes)) {
    tree = *line->Notes;
    hasTree = true;
  }
  while (line->Notes)
    PopNote(line);
  // Each push goes in front of the earlier ones, so the spans are pushed from last to first and
  // the tree note last of all.
  for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
    LineNote* note = PushNote(line);
    note->Kind = kNoteColourSpan;
    note->D0 = span->Attr;
    note->D1 = span->Len;
    note->D2 = span->Col;
  }
  if (hasTree) {
    LineNote* note = PushNote(line);
    note->Kind = tree.Kind;
    note->D0 = tree.D0;
    note->D1 = tree.D1;
    note->D2 = tree.D2;
  }
  if (line->ChangeState != 0) line->ChangeState |= 4;
}

class Colourer {
public:
  Colourer(const HtmlScheme& scheme, HtmlPageReader* reader)
      : Scheme(scheme), Reader(reader), CommentColour(TagColour(scheme, "!")),
        ScriptColour(TagColour(scheme, "script")) {}

  // Lines must come in file order, since the state, the tag's colour and the open quote carry over
  // from the line before.
  void ColourLine(LineRec* line) {
    Line = line;
    ++LineNo;
    Spans.clear();
    const int len = Length(line);
    int col = 1;
    while (col <= len)
      col = Step(col, len);
    StoreSpans(line, Spans);
  }

  // A comment or script still open at the end of the file does not count as an unclosed tag.
  bool InsideTag() const {
    return Current != State::Text && Current != State::Comment && Current != State::Script;
  }
  // The place of the latest "<", kept so that an unclosed tag can be marked again from its start.
  LineRec* TagLine = nullptr;
  int TagCol = 0;

private:
  void Add(int col, int last, uint8_t colour) {
    // Callers may pass an empty run, with last before col; it leaves no span.
    if (last < col) return;
    const uint8_t attr = NoteAttr(Scheme, colour);
    if (Merge && !Spans.empty()) {
      Span& back = Spans.back();
      // A span at column 3 with length 4 ends right before column 7. A run from 7 to 9 in the same
      // colour then makes it 7 long instead of adding a second note.
      if (back.Attr == attr && back.Col + back.Len == col) {
        back.Len = static_cast<uint8_t>(last - back.Col + 1);
        return;
      }
    }
    Spans.push_back({static_cast<uint8_t>(col), static_cast<uint8_t>(last - col + 1), attr});
  }

  // Colours the run from col up to the column before the first where stop holds; returns that
  // column.
  template <class Stop> int RunTo(int col, int len, uint8_t colour, Stop stop) {
    int end = col;
    while (end <= len && !stop(CharAt(Line, end)))
      ++end;
    Add(col, end - 1, colour);
    return end;
  }

  // Handles one piece of the line and returns the column to go on from. A call must either move
  // forward or change the state, or the loop in ColourLine would never end.
  int Step(int col, int len) {
    const uint8_t c = CharAt(Line, col);
    switch (Current) {
    case State::Text:
      return c == '<' ? StartTag(col, len) : col + 1;
    case State::Comment:
      return EndAt(col, len, CommentColour);
    case State::Script:
      return ScriptBody(col, len);
    case State::Quoted:
      return QuotedBody(col, len);
    case State::Error:
      return EndAt(col, len, Scheme.ErrorColour);
    default:
      return InTag(col, len, c);
    }
  }

  // A comment or an error run: colour up to and including the next ">", which ends the tag.
  int EndAt(int col, int len, uint8_t colour) {
    int end = col;
    while (end <= len && CharAt(Line, end) != '>')
      ++end;
    Merge = true;
    Add(col, std::min(end, len), colour);
    // Without a ">" on this line the state stays, and the next line continues the run.
    if (end <= len) Current = State::Text;
    return end + 1;
  }

  int StartTag(int col, int len) {
    TagLine = Line;
    TagCol = col;
    Merge = false;
    if (col < len && CharAt(Line, col + 1) == '!') {
      Current = State::Comment;
      Tell(HtmlPageReader::TagKind::Comment, col);
      Add(col, col + 1, CommentColour);
      return col + 2;
    }
    // Four letters decide. Returning col unchanged lets ScriptBody colour the tag from its "<", so
    // the script tag's own attributes are not reported one by one.
    if (MatchesIgnoringCase(Line, col + 1, "scri")) {
      Current = State::Script;
      Tell(HtmlPageReader::TagKind::Script, col);
      return col;
    }
    Tell(HtmlPageReader::TagKind::Tag, col);
    int end = col + 1;
    while (end <= len && IsTagTextChar(CharAt(Line, end)))
      ++end;
    int nameStart = col + 1;
    // The slash is coloured but left out of the name, so both ends of an element get the same
    // colour: "</h2>" at column 1 looks up "h2" and colours columns 1 to 4.
    if (nameStart < end && CharAt(Line, nameStart) == '/') ++nameStart;
    std::string name;
    for (int i = nameStart; i <= len && std::isalnum(CharAt(Line, i)); ++i)
      name += static_cast<char>(std::tolower(CharAt(Line, i)));
    Colour = TagColour(Scheme, name);
    Add(col, end - 1, Colour);
    Current = State::TagBody;
    return end;
  }

  int ScriptBody(int col, int len) {
    int end = col;
    // The closing tag must stand whole on one line to be found. It has 9 characters: found at
    // column 10, it is coloured through 18 and the scan goes on at 19.
    while (end <= len && !MatchesIgnoringCase(Line, end, "</script>"))
      ++end;
    Merge = true;
    if (end > len) {
      Add(col, len, ScriptColour);
      if (Reader) Reader->ScriptPart(Line, LineNo, col, len - col + 1, false);
      return len + 1;
    }
    Add(col, end + 8, ScriptColour);
    if (Reader) Reader->ScriptPart(Line, LineNo, col, end + 9 - col, true);
    Current = State::Text;
    return end + 9;
  }

  int QuotedBody(int col, int len) {
    int end = col;
    while (end <= len && CharAt(Line, end) != Quote) {
      // A backslash hides the next character, even a quote. At the end of the line this takes end
      // past len + 1, which is why the run is clamped below.
      if (CharAt(Line, end) == '\\') ++end;
      ++end;
    }
    Merge = true;
    Add(col, std::min(end, len), Colour);
    if (end <= len) Current = State::TagBody;
    return end + 1;
  }

  int InTag(int col, int len, uint8_t c) {
    // Attributes keep spans of their own even beside a run of the same colour. Value turns merging
    // on again, so in a="x" the name is one span and ="x" another.
    Merge = false;
    if (IsBlankInTag(c)) return col + 1;
    if (c == '>') {
      Add(col, col, Colour);
      Current = State::Text;
      return col + 1;
    }
    // Asked before the tests for "=" and names, because after an equals sign those characters
    // belong to the value. The ">" above still ends a tag whose value is absent.
    if (Current == State::Value) return Value(col, len, c);
    if (c == '=' && Current == State::AfterName) {
      Add(col, col, Colour);
      Current = State::Value;
      return col + 1;
    }
    if (IsNameStart(c)) {
      int end = col;
      while (end <= len && IsNameChar(CharAt(Line, end)))
        ++end;
      // The length test keeps the look at the second character inside the name.
      const bool event =
          end - col >= 2 && std::tolower(c) == 'o' && std::tolower(CharAt(Line, col + 1)) == 'n';
      Add(col, end - 1, event ? Scheme.EventColour : Scheme.AttributeColour);
      if (Reader) Reader->Attribute(Line, LineNo, col, end - col, event);
      Current = State::AfterName;
      return end;
    }
    // The column stays the same, so the error run includes the character that caused it.
    Current = State::Error;
    return col;
  }

  int Value(int col, int len, uint8_t c) {
    Merge = true;
    if (c == '"' || c == '\'') {
      Quote = c;
      Add(col, col, Colour);
      Current = State::Quoted;
      return col + 1;
    }
    // If the first character already stops the run, nothing is coloured and the column stays; the
    // changed state then lets InTag judge it, so the second "=" of "a==b" starts an error run.
    Current = State::TagBody;
    return RunTo(col, len, Colour, [](uint8_t ch) {
      return ch == ' ' || ch == '"' || ch == '\'' || ch == '<' || ch == '=' || ch == '>';
    });
  }

  void Tell(HtmlPageReader::TagKind kind, int col) {
    if (Reader) Reader->TagStart(Line, LineNo, col, kind);
  }

  const HtmlScheme& Scheme;
  HtmlPageReader* const Reader;
  int LineNo = 0;
  const uint8_t CommentColour;
  const uint8_t ScriptColour;
  State Current = State::Text;
  LineRec* Line = nullptr;
  std::vector<Span> Spans;
  uint8_t Colour = 0;
  uint8_t Quote = '"';
  bool Merge = false;
};

// A tag still open at the end of the file is an error from its "<" on.
void MarkUnclosedTag(LineRec* line, int col, const HtmlScheme& scheme) {
  const uint8_t attr = NoteAttr(scheme, scheme.ErrorColour);
  // Spans before the "<" are kept on the first line. On later lines col is 1, so no old span
  // survives and the whole line gets the error colour.
  for (; line; line = line->Next, col = 1) {
    std::vector<Span> spans;
    for (const LineNote* note = line->Notes; note; note = note->Next)
      if (note->Kind == kNoteColourSpan && note->D2 < col)
        spans.push_back({note->D2, note->D1, note->D0});
    const int len = Length(line);
    if (col <= len)
      spans.push_back({static_cast<uint8_t>(col), static_cast<uint8_t>(len - col + 1), attr});
    StoreSpans(line, spans);
  }
}

} // namespace

// The reader may be null. It hears of tags and attributes during the pass, so what it was told
// about a tag that proves unclosed is not taken back.
void ColourHtmlFile(FileRec& file, const HtmlScheme& scheme, HtmlPageReader* reader) {
  Colourer colourer(scheme, reader);
  for (LineRec* line = FirstLine(file); line; line = line->Next)
    colourer.ColourLine(line);
  if (colourer.InsideTag()) MarkUnclosedTag(colourer.TagLine, colourer.TagCol, scheme);
}

// An empty list of spans removes the colours and keeps a leading tree note.
void ClearHtmlColours(FileRec& file) {
  for (LineRec* line = FirstLine(file); line; line = line->Next)
    StoreSpans(line, {});
}
