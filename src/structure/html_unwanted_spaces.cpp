// Remove Unwanted Spaces: each line's closing ">" moves to the start of the next line, so that
// the line breaks between tags do not show as spaces in a browser.
#include "structure/html_unwanted_spaces.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "core/cursor_line.h"
#include "core/file_rec.h"
#include "core/line_store.h"

namespace {

constexpr std::string_view kHtmlEnd = "</html";

bool MatchesIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != lowerWord[i]) return false;
  return true;
}

bool HoldsBody(const LineRec* line) {
  const std::string_view text = TextOf(line);
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
    if (MatchesIgnoringCase(text.substr(at, 5), "<body")) return true;
  return false;
}

// The last column holding neither a blank nor one of 173..196, 0 when there is none.
int LastMark(const LineRec* line) {
  for (int col = Length(line); col >= 1; --col) {
    const uint8_t c = CharAt(line, col);
    if (c != ' ' && (c < 173 || c > 196)) return col;
  }
  return 0;
}

bool EndsHtml(const LineRec* line, int close) {
  const int from = close - static_cast<int>(kHtmlEnd.size());
  return from >= 1 &&
         MatchesIgnoringCase(TextOf(line).substr(static_cast<size_t>(from - 1), kHtmlEnd.size()),
                             kHtmlEnd);
}

// What one line does with the pending ">".
struct Move {
  bool Take = false;      // its own closing ">" at column Close becomes the pending one
  bool Give = false;      // it takes the pending ">" in column 1
  bool GiveAbove = false; // it is full: the pending ">" goes on a line of its own above it
  int Close = 0;
};

Move MoveFor(const LineRec* line, bool& pending) {
  Move move;
  const int last = LastMark(line);
  if (last == 0) return move;
  if (CharAt(line, last) == '>' && !EndsHtml(line, last)) {
    // Its own ">" goes and the pending one comes: the line keeps its length.
    move.Take = true;
    move.Close = last;
    move.Give = pending;
    pending = true;
    return move;
  }
  if (pending) {
    move.Give = Length(line) < kMaxLineLength;
    move.GiveAbove = !move.Give;
  }
  pending = false;
  return move;
}

void Apply(FileRec& file, LineRec* line, const Move& move) {
  if (move.Take) {
    std::memmove(line->Text + move.Close, line->Text + move.Close + 1,
                 static_cast<size_t>(Length(line) - move.Close));
    CharAt(line, Length(line)) = ' ';
    SetLength(line, Length(line) - 1);
  }
  if (move.Give) {
    EnsureCapacity(line, Length(line) + 1, true);
    std::memmove(line->Text + 2, line->Text + 1, static_cast<size_t>(Length(line)));
    CharAt(line, 1) = '>';
    SetLength(line, Length(line) + 1);
  }
  if (move.GiveAbove) {
    LineRec* close = NewLine(1);
    CharAt(close, 1) = '>';
    close->ChangeState = 1;
    InsertAfter(line->Prev, close);
    ++file.LineCount;
  }
  if (move.Take || move.Give) line->ChangeState = 2;
}

} // namespace

bool RemoveUnwantedSpaces(FileRec& file) {
  LineRec* body = FirstLine(file);
  while (body != nullptr && !HoldsBody(body))
    body = body->Next;
  if (body == nullptr) return true;

  int added = 0;
  bool pending = false;
  for (const LineRec* line = body; line != nullptr; line = line->Next)
    added += MoveFor(line, pending).GiveAbove ? 1 : 0;
  if (pending) ++added;
  if (file.LineCount + added > kMaxLineCount) return false;

  pending = false;
  LineRec* last = body;
  for (LineRec* line = body; line != nullptr; line = line->Next) {
    Apply(file, line, MoveFor(line, pending));
    last = line;
  }
  if (pending) {
    LineRec* close = NewLine(1);
    CharAt(close, 1) = '>';
    close->ChangeState = 1;
    InsertAfter(last, close);
    ++file.LineCount;
  }
  RenumberCursorLine(file);
  file.Modified = 1;
  return true;
}
