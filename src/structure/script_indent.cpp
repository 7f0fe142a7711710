// Re-indenting JavaScript or VBScript code by its braces and its block keywords.
#include "structure/script_indent.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/line_rec.h"

namespace {

constexpr std::string_view kContinued = " // continued -";
constexpr std::string_view kThen = "//then";

bool IsBlank(unsigned char c) {
  return c == ' ' || c == '\t' || c == 179 || c == 192 || c == 195 || c == 196 || c == 218;
}

bool EndsToken(unsigned char c) {
  return IsBlank(c) || c == '(' || c == ')' || c == '/' || c == '{' || c == '}';
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string TrimRight(std::string text) {
  while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back())))
    text.pop_back();
  return text;
}

bool IsKeyword(const std::string& word) {
  return word == "function" || word == "if" || word == "while" || word == "for" || word == "with";
}

class Indenter {
public:
  Indenter(const std::vector<std::string>& lines, const ScriptIndentOptions& options,
           std::vector<std::string>& out, ScriptCounts& counts)
      : Src(lines), Step(std::max(1, options.Step)), SemicolonEnds(options.SemicolonEnds), Out(out),
        Counts(counts) {}

  void Run() {
    for (SkipBlanks(); !AtEnd(); SkipBlanks())
      Construct();
    Out.emplace_back();
  }

private:
  enum class Frame { Brace, Unbraced };
  struct Open {
    Frame Kind;
    int ReturnCol; // the column the code after the construct goes back to
  };

  // The source cursor.
  bool AtEnd() const { return Line >= Src.size(); }
  bool AtLineEnd() const { return AtEnd() || Col >= Src[Line].size(); }
  int Peek(size_t ahead = 0) const {
    if (AtEnd() || Col + ahead >= Src[Line].size()) return -1;
    return static_cast<unsigned char>(Src[Line][Col + ahead]);
  }
  bool Ahead(std::string_view text) const {
    return !AtEnd() && std::string_view(Src[Line]).substr(Col).starts_with(text);
  }
  void NextLine() {
    ++Line;
    Col = 0;
  }
  // Passes over blanks and tree characters, onto the following lines too.
  void SkipBlanks() {
    while (!AtEnd()) {
      if (AtLineEnd()) {
        NextLine();
      } else if (IsBlank(static_cast<unsigned char>(Src[Line][Col]))) {
        ++Col;
      } else {
        return;
      }
    }
  }
  void SkipBlanksOnLine() {
    while (!AtLineEnd() && IsBlank(static_cast<unsigned char>(Src[Line][Col])))
      ++Col;
  }
  std::string PeekToken() const {
    if (AtLineEnd()) return {};
    const std::string& text = Src[Line];
    if (EndsToken(static_cast<unsigned char>(text[Col]))) return text.substr(Col, 1);
    size_t end = Col;
    while (end < text.size() && !EndsToken(static_cast<unsigned char>(text[end])))
      ++end;
    return text.substr(Col, end - Col);
  }
  std::string TakeToken() {
    std::string token = PeekToken();
    Col += token.size();
    return token;
  }
  std::string RestOfLine() {
    if (AtLineEnd()) return {};
    std::string rest = Src[Line].substr(Col);
    Col = Src[Line].size();
    return TrimRight(std::move(rest));
  }

  // Output: col is 1 for no indentation; a line that would pass 255 characters is indented less,
  // and a longer text is cut into lines of 255.
  void Emit(int col, std::string_view text) {
    constexpr size_t kMax = kMaxLineLength;
    if (text.empty()) {
      Out.emplace_back();
      return;
    }
    if (text.size() > kMax) {
      for (size_t at = 0; at < text.size(); at += kMax)
        Out.emplace_back(text.substr(at, kMax));
      return;
    }
    const size_t blanks = std::min(static_cast<size_t>(std::max(col, 1) - 1), kMax - text.size());
    std::string line(blanks, ' ');
    line += text;
    Out.push_back(std::move(line));
  }
  // A construct read over several lines: the first at col, the others one column further in, all
  // but the last marked as continued.
  void EmitPieces(int col, std::vector<std::string>& pieces) {
    while (pieces.size() > 1 && pieces.back().empty())
      pieces.pop_back();
    for (size_t i = 0; i < pieces.size(); ++i) {
      std::string text = pieces[i];
      if (i + 1 < pieces.size()) text += kContinued;
      Emit(i == 0 ? col : col + 1, text);
    }
  }

  // Copies a quoted string, a backslash escaping the next character; it ends at its line's end.
  void CopyQuoted(std::string& piece) {
    const char quote = Src[Line][Col];
    piece += quote;
    ++Col;
    while (!AtLineEnd()) {
      const char c = Src[Line][Col++];
      piece += c;
      if (c == '\\' && !AtLineEnd()) {
        piece += Src[Line][Col++];
      } else if (c == quote) {
        return;
      }
    }
  }
  // Copies what the cursor is on when it is a string or a comment; false otherwise.
  bool CopyUnit(std::vector<std::string>& pieces) {
    const int c = Peek();
    if (c == '"' || c == '\'') {
      CopyQuoted(pieces.back());
    } else if (Ahead("//")) {
      pieces.back() += RestOfLine();
    } else if (Ahead("/*")) {
      CopyBlockComment(pieces);
    } else {
      return false;
    }
    return true;
  }
  // The construct goes on at the next line's first character, in a piece of its own.
  void NewPiece(std::vector<std::string>& pieces) {
    pieces.back() = TrimRight(std::move(pieces.back()));
    NextLine();
    if (AtEnd()) return;
    SkipBlanksOnLine();
    pieces.emplace_back();
  }

  // Copies a "/*" comment into the pieces, a new piece on each line, up to its "*/".
  void CopyBlockComment(std::vector<std::string>& pieces) {
    pieces.back() += "/*";
    Col += 2;
    while (!AtEnd()) {
      if (AtLineEnd()) {
        NewPiece(pieces);
        continue;
      }
      if (Ahead("*/")) {
        pieces.back() += "*/";
        Col += 2;
        return;
      }
      pieces.back() += Src[Line][Col++];
    }
  }
  // From "(" to its matching ")", over as many lines as it takes.
  std::vector<std::string> ScanParens() {
    std::vector<std::string> pieces(1);
    int depth = 0;
    while (!AtEnd()) {
      if (AtLineEnd()) {
        NewPiece(pieces);
        continue;
      }
      if (CopyUnit(pieces)) continue;
      const char c = Src[Line][Col++];
      pieces.back() += c;
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) break;
    }
    pieces.back() = TrimRight(std::move(pieces.back()));
    return pieces;
  }

  // A statement: up to and including ";" outside parentheses, or before a "}" or a closing script
  // tag; without SemicolonEnds also up to the end of its line.
  std::vector<std::string> ScanStatement() {
    std::vector<std::string> pieces(1);
    int depth = 0;
    while (!AtEnd()) {
      if (AtLineEnd()) {
        if (depth == 0 && !SemicolonEnds) break;
        NewPiece(pieces);
        continue;
      }
      if (CopyUnit(pieces)) continue;
      const char c = Src[Line][Col];
      if (depth == 0 && (c == '}' || (c == '<' && Lower(Src[Line].substr(Col, 5)) == "</scr")))
        break;
      pieces.back() += c;
      ++Col;
      if (c == '(') ++depth;
      if (c == ')' && depth > 0) --depth;
      if (c == ';' && depth == 0) break;
    }
    pieces.back() = TrimRight(std::move(pieces.back()));
    return pieces;
  }

  void Construct() {
    const std::string word = Lower(PeekToken());
    if (IsKeyword(word)) {
      Keyword(word);
    } else if (word == "else") {
      Else();
    } else if (Peek() == '{') {
      OpenBrace();
    } else if (Peek() == '}') {
      CloseBrace();
    } else if (Ahead("//")) {
      LineComment(Indent);
    } else if (Ahead("/*")) {
      BlockComment(Indent);
    } else if (Peek() == '<') {
      HtmlTag();
    } else if (Peek() == '-' || Peek() == '>') {
      Emit(1, "/* " + RestOfLine() + " */");
    } else {
      std::vector<std::string> pieces = ScanStatement();
      EmitPieces(Indent, pieces);
      Completed();
    }
  }

  // The condition after a keyword, from "(" to its ")", or the rest of the line put in
  // parentheses (a "//" comment left after them).
  void Condition(const std::string& pending, int col) {
    SkipBlanks();
    if (Peek() == '(') {
      std::vector<std::string> pieces = ScanParens();
      pieces.front().insert(0, pending);
      EmitPieces(col, pieces);
      return;
    }
    std::string rest = RestOfLine();
    std::string comment;
    if (const size_t at = rest.find("//"); at != std::string::npos) {
      comment = " " + rest.substr(at);
      rest = TrimRight(rest.substr(0, at));
    }
    Emit(col, pending + "(" + rest + ")" + comment);
  }

  void FollowingComments(int col) {
    for (SkipBlanks(); Ahead("//") || Ahead("/*"); SkipBlanks()) {
      if (Ahead("//"))
        LineComment(col);
      else
        BlockComment(col);
    }
  }

  void Keyword(const std::string& word) {
    const int base = Indent;
    std::string pending = TakeToken() + " ";
    if (word == "function") {
      SkipBlanks();
      if (!AtLineEnd() && !EndsToken(static_cast<unsigned char>(Src[Line][Col])))
        pending += TakeToken() + " ";
    }
    Condition(pending, Indent);
    FollowingComments(Indent);
    Indent += Step;
    if (word == "if") Emit(Indent, kThen);
    Indent += Step;
    Body(base);
  }

  void Else() {
    const int base = Indent;
    const std::string elseWord = TakeToken();
    Indent += Step;
    SkipBlanksOnLine();
    if (Lower(PeekToken()) == "if") {
      Condition(elseWord + " " + TakeToken() + " ", Indent);
      FollowingComments(Indent);
      Indent += Step;
      Emit(Indent, kThen);
      Indent += Step;
    } else {
      std::string text = elseWord;
      if (Ahead("//")) text += " " + RestOfLine();
      Emit(Indent, text);
      Indent += Step;
      FollowingComments(Indent);
    }
    Body(base);
  }

  // What follows a keyword's line: a block in braces, or one statement.
  void Body(int returnCol) {
    SkipBlanks();
    if (Peek() == '{') {
      ++Col;
      Emit(Indent, "{" + CommentAfterBrace());
      Frames.push_back({Frame::Brace, returnCol});
    } else {
      Frames.push_back({Frame::Unbraced, returnCol});
    }
  }

  std::string CommentAfterBrace() {
    SkipBlanksOnLine();
    return Ahead("//") ? " " + RestOfLine() : std::string();
  }

  void OpenBrace() {
    const int base = Indent;
    ++Col;
    Indent += 2 * Step;
    Emit(Indent, "{" + CommentAfterBrace());
    Frames.push_back({Frame::Brace, base});
  }

  void CloseBrace() {
    ++Col;
    Emit(Indent, "}" + CommentAfterBrace());
    while (!Frames.empty() && Frames.back().Kind == Frame::Unbraced)
      Frames.pop_back();
    if (Frames.empty()) {
      Indent = std::max(1, Indent - 2 * Step);
    } else {
      Indent = Frames.back().ReturnCol;
      Frames.pop_back();
    }
    Completed();
  }

  // A statement or block ended: so did the keywords waiting for one statement.
  void Completed() {
    while (!Frames.empty() && Frames.back().Kind == Frame::Unbraced) {
      Indent = Frames.back().ReturnCol;
      Frames.pop_back();
    }
  }

  void LineComment(int col) {
    const std::string text = RestOfLine();
    if (text != kThen) Emit(col, text);
  }

  // A "/*" comment copied line by line with its lines' own indentation kept relative to its
  // first, never left of col. One that begins "/* Event =" at the start of a line is copied as it
  // stands and the indentation starts again from none.
  void BlockComment(int col) {
    if (Col == 0 && Ahead("/* Event =")) {
      Emit(1, RestOfLine());
      Indent = 1;
      Frames.clear();
      return;
    }
    const int base = static_cast<int>(Col);
    std::vector<std::string> pieces(1);
    const size_t first = Line;
    CopyBlockComment(pieces);
    for (size_t i = 0; i < pieces.size(); ++i) {
      int at = col;
      if (i > 0) {
        const std::string& source = Src[first + i];
        int own = 0;
        while (own < static_cast<int>(source.size()) &&
               IsBlank(static_cast<unsigned char>(source[static_cast<size_t>(own)])))
          ++own;
        at = std::max(col, col + own - base);
      }
      Emit(at, TrimRight(pieces[i]));
    }
  }

  void HtmlTag() {
    std::string tag;
    const size_t close = Src[Line].find('>', Col);
    if (close == std::string::npos) {
      tag = RestOfLine();
    } else {
      tag = Src[Line].substr(Col, close + 1 - Col);
      Col = close + 1;
    }
    Emit(1, "/* " + tag + " */");
    const std::string lower = Lower(tag);
    const size_t language = lower.find("language");
    if (!lower.starts_with("<scr") || language == std::string::npos) return;
    const auto letter =
        std::find_if(lower.begin() + static_cast<long>(language + 8), lower.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (letter != lower.end() && *letter == 'j')
      ++Counts.Java;
    else
      ++Counts.VB;
  }

  const std::vector<std::string>& Src;
  const int Step;
  const bool SemicolonEnds;
  std::vector<std::string>& Out;
  ScriptCounts& Counts;
  size_t Line = 0;
  size_t Col = 0;
  int Indent = 1;
  std::vector<Open> Frames;
};

} // namespace

void IndentScript(const std::vector<std::string>& lines, const ScriptIndentOptions& options,
                  std::vector<std::string>& out, ScriptCounts& counts) {
  Indenter(lines, options, out, counts).Run();
}
