// Collecting the script code of a page: its script blocks, the code of its event attributes, or
// plain lines, then copied or re-indented.
#include "structure/script_extract.h"

#include <string_view>

#include "core/line_rec.h"
#include "structure/html_page_marks.h"

namespace {

constexpr size_t kTagTextLimit = 50;

std::string Slice(const LineRec* line, int col, int len) {
  return std::string(TextOf(line).substr(static_cast<size_t>(col - 1), static_cast<size_t>(len)));
}

// The tag's text from its "<" up to a blank or ">".
std::string TagText(const HtmlTagMark& tag) {
  std::string text;
  for (int col = tag.Col; col <= Length(tag.Line) && text.size() < kTagTextLimit; ++col) {
    const char c = static_cast<char>(CharAt(tag.Line, col));
    if (c == ' ' || c == '>') break;
    text += c;
  }
  return text;
}

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

// The value after an attribute name ending before col, one piece per line: between double
// quotes (a single-quoted string inside copied whole) or single quotes, or an unquoted word.
std::vector<std::string> ValuePieces(const LineRec* line, int col) {
  while (col <= Length(line) && (CharAt(line, col) == ' ' || CharAt(line, col) == '='))
    ++col;
  std::vector<std::string> pieces(1);
  if (col > Length(line)) return pieces;
  const char quote = static_cast<char>(CharAt(line, col));
  if (quote != '"' && quote != '\'') {
    for (; col <= Length(line); ++col) {
      const char c = static_cast<char>(CharAt(line, col));
      if (c == ' ' || c == '>') break;
      pieces.back() += c;
    }
    return pieces;
  }
  ++col;
  bool inSingle = false;
  for (;;) {
    if (col > Length(line)) {
      line = line->Next;
      if (!line) break;
      pieces.back() = TrimRight(std::move(pieces.back()));
      pieces.emplace_back();
      col = 1;
      continue;
    }
    const char c = static_cast<char>(CharAt(line, col++));
    if (c == quote && !inSingle) break;
    if (quote == '"' && c == '\'') inSingle = !inSingle;
    pieces.back() += c;
  }
  pieces.back() = TrimRight(std::move(pieces.back()));
  return pieces;
}

} // namespace

std::vector<std::string> ScriptBlockLines(const HtmlPageMarks& marks, int firstLine, int lastLine) {
  std::vector<std::string> lines;
  for (const HtmlScriptPart& part : marks.ScriptParts)
    if (part.LineNo >= firstLine && part.LineNo <= lastLine)
      lines.push_back(Slice(part.Line, part.Col, part.Len));
  return lines;
}

std::vector<std::string> EventCodeLines(const HtmlPageMarks& marks, const std::string& header) {
  std::vector<std::string> lines{header};
  for (const HtmlAttributeMark& attribute : marks.Attributes) {
    if (!attribute.Event || attribute.Tag < 0) continue;
    const HtmlTagMark& tag = marks.Tags[static_cast<size_t>(attribute.Tag)];
    lines.push_back("/* " + TagText(tag) + "> " +
                    Slice(attribute.Line, attribute.Col, attribute.Len) + " event. Line " +
                    std::to_string(attribute.LineNo) + ", column " + std::to_string(attribute.Col) +
                    " */");
    std::vector<std::string> pieces = ValuePieces(attribute.Line, attribute.Col + attribute.Len);
    std::string& last = pieces.back();
    if (last.empty() || (last.back() != ';' && last.back() != '}')) last += ';';
    for (std::string& piece : pieces)
      lines.push_back(std::move(piece));
  }
  return lines;
}

std::vector<std::string> PlainLines(const LineRec* first, const LineRec* last) {
  std::vector<std::string> lines;
  for (const LineRec* line = first; line; line = line->Next) {
    lines.emplace_back(TextOf(line));
    if (line == last) break;
  }
  return lines;
}

void ProcessScript(const std::vector<std::string>& lines, bool restructure,
                   const ScriptIndentOptions& options, std::vector<std::string>& out,
                   ScriptCounts& counts) {
  if (restructure) {
    IndentScript(lines, options, out, counts);
    return;
  }
  // A line grown past the editor's limit (an event's code with its ";") goes on a new line.
  for (const std::string& line : lines)
    for (size_t at = 0; at == 0 || at < line.size(); at += kMaxLineLength)
      out.push_back(line.substr(at, kMaxLineLength));
}
