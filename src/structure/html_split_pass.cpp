// The first pass of restructuring an HTML page: every tag on a line of its own, text wrapped.
#include "structure/html_split_pass.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr size_t kLongestPiece = 200;  // a piece of text or of a tag is cut to this
constexpr size_t kTagSplitWidth = 200; // a tag part this long is taken a quoted value at a time
constexpr size_t kTagLineWidth = 215;  // a line of a long tag grows to at most about this
constexpr size_t kOldHeaderLength = 50;
constexpr std::string_view kScriptEndTag = "</script>";
constexpr std::string_view kContinuationMark = "<x ";

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  return text;
}

bool IsScriptEndAt(std::string_view text, size_t at) {
  if (text.size() - at < kScriptEndTag.size()) return false;
  for (size_t i = 0; i < kScriptEndTag.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != kScriptEndTag[i]) return false;
  return true;
}

// Where "</script>" begins in text, in either case.
size_t FindScriptEnd(std::string_view text) {
  for (size_t at = text.find("</"); at != std::string_view::npos; at = text.find("</", at + 1))
    if (IsScriptEndAt(text, at)) return at;
  return std::string_view::npos;
}

// The closing double quote of the first quoted value in text; a quote after "\" does not close.
size_t ClosingQuote(std::string_view text) {
  const size_t open = text.find('"');
  if (open == std::string_view::npos) return open;
  for (size_t at = open + 1; at < text.size(); ++at)
    if (text[at] == '"' && text[at - 1] != '\\') return at;
  return std::string_view::npos;
}

class Splitter {
public:
  explicit Splitter(std::vector<PageLine>& out) : Out(out) {}

  void Line(std::string_view raw) {
    const std::string_view text = TrimRight(raw);
    if (Now == Mode::Script) {
      Rest(text, Script(text, 0, true));
      return;
    }
    std::string_view rest = TrimLeft(text);
    Continued = Now == Mode::Tag && rest.starts_with(kContinuationMark);
    if (Continued) {
      // A piece of a long tag an earlier restructure could not join back: its mark goes, and the
      // piece goes on the tag as it is.
      rest.remove_prefix(kContinuationMark.size());
    } else if (Now != Mode::Comment && rest == kLongTagWarning) {
      return;
    }
    if (Now == Mode::Comment && rest.empty()) Emit("");
    Rest(rest, 0);
  }

  void Finish() {
    if (!Pending.empty()) EmitPending();
  }

private:
  enum class Mode { Text, Comment, Tag, Script };

  void Rest(std::string_view text, size_t at) {
    while (at < text.size()) {
      switch (Now) {
      case Mode::Text:
        at = Text(text, at);
        break;
      case Mode::Comment:
        at = Comment(text, at);
        break;
      case Mode::Tag:
        at = Tag(text, at);
        break;
      case Mode::Script:
        at = Script(text, at, false);
        break;
      }
    }
  }

  // Content up to the next "<", which starts a tag or a comment.
  size_t Text(std::string_view text, size_t at) {
    const size_t open = text.find('<', at);
    AddContent(text.substr(at, open == std::string_view::npos ? open : open - at));
    if (open == std::string_view::npos) return text.size();
    if (!Pending.empty()) EmitPending();
    const auto after = [&](size_t i) { return open + i < text.size() ? text[open + i] : '\0'; };
    if (after(1) == '!') {
      Now = Mode::Comment;
    } else {
      Now = Mode::Tag;
      ScriptTag = (after(1) == 's' || after(1) == 'S') && (after(2) == 'c' || after(2) == 'C');
      TagFirst = Out.size();
    }
    return open;
  }

  // Each source line of a comment is a line of its own, up to the ">" that ends it.
  size_t Comment(std::string_view text, size_t at) {
    const size_t close = text.find('>', at);
    const size_t end = close == std::string_view::npos ? text.size() : close + 1;
    Emit(text.substr(at, end - at));
    if (close != std::string_view::npos) Now = Mode::Text;
    return end;
  }

  size_t Tag(std::string_view text, size_t at) {
    const size_t close = text.find('>', at);
    const size_t end = close == std::string_view::npos ? text.size() : close + 1;
    // The tag's part on a later source line stands one blank after what came before.
    const std::string_view part = text.substr(at, end - at);
    if (at == 0 && !Continued && !Pending.empty() && part.front() != '>')
      AddTagPart(" " + std::string(part));
    else
      AddTagPart(part);
    if (close == std::string_view::npos) return end;
    EmitPending();
    if (ScriptTag) {
      if (TagFirst < Out.size()) Out[TagFirst].Kind = SplitKind::ScriptStart;
      Now = Mode::Script;
      ScriptColumn = 0;
    } else {
      Now = Mode::Text;
    }
    return end;
  }

  // Script code is copied line by line up to "</script>". Code after the start tag on its line
  // has no column of its own and counts as column 1.
  size_t Script(std::string_view text, size_t at, bool lineStart) {
    const std::string_view rest = text.substr(at);
    const size_t end = FindScriptEnd(rest);
    std::string_view code = end == std::string_view::npos ? rest : rest.substr(0, end);
    if (!lineStart) code = TrimLeft(code);
    const size_t firstText = code.find_first_not_of(' ');
    if (firstText != std::string_view::npos) {
      const int column = static_cast<int>(firstText) + 1;
      ScriptColumn = ScriptColumn == 0 ? column : std::min(ScriptColumn, column);
      Emit(code);
    } else if (lineStart && end == std::string_view::npos) {
      Emit("");
    }
    if (end == std::string_view::npos) return text.size();
    PageLine closing{std::string(rest.substr(end, kScriptEndTag.size())), SplitKind::ScriptEnd};
    closing.ScriptColumn = static_cast<uint8_t>(std::clamp(ScriptColumn, 1, 254));
    Out.push_back(std::move(closing));
    Now = Mode::Text;
    return at + end + kScriptEndTag.size();
  }

  // Text joins the pending line; a line that would pass the wrap width takes it a word at a
  // time, each word keeping the blank after it.
  void AddContent(std::string_view content) {
    for (content = TrimLeft(content); !content.empty(); content = TrimLeft(content)) {
      size_t length = content.size();
      if (Pending.size() + length > kWrapWidth) {
        const size_t blank = content.find(' ');
        if (blank != std::string_view::npos) length = blank + 1;
      }
      if (Pending.size() + length > kWrapWidth) {
        if (!Pending.empty()) EmitPending();
        length = std::min(length, kLongestPiece);
      }
      if (!Pending.empty()) Pending += ' ';
      Pending.append(content.substr(0, length));
      content.remove_prefix(length);
    }
  }

  // A long tag is taken a quoted value at a time; a line that would grow too long is emitted
  // and the tag goes on on a continuation line, "<x " and the pieces as they stand in the tag.
  void AddTagPart(std::string_view part) {
    while (!part.empty()) {
      size_t length = part.size();
      if (Pending.size() + part.size() >= kTagSplitWidth) {
        const size_t close = ClosingQuote(part);
        if (close != std::string_view::npos) length = close + 1;
      }
      if (Pending.size() + length > kTagLineWidth) {
        const bool hadPending = !Pending.empty();
        if (hadPending) EmitPending();
        if (hadPending || part.front() != '<') {
          Pending = kContinuationMark;
          PendingContinues = true;
        }
        // Cut before the last blank or apostrophe, unless that leaves nothing but blanks.
        if (length > kLongestPiece) {
          const size_t cut = part.substr(0, kLongestPiece).find_last_of(" '");
          length = cut == std::string_view::npos || cut <= part.find_first_not_of(' ')
                       ? kLongestPiece
                       : cut;
        }
      }
      Pending.append(part.substr(0, length));
      part.remove_prefix(length);
    }
  }

  void Emit(std::string_view text, SplitKind kind = SplitKind::Plain) {
    Out.push_back({std::string(TrimRight(text)), kind});
  }

  // A tag keeps its blanks: a blank before a cut stands at the end of a tag line, and joining
  // the tag back gives its text as it was.
  void EmitPending() {
    const SplitKind kind = PendingContinues ? SplitKind::Continuation : SplitKind::Plain;
    if (Now == Mode::Tag)
      Out.push_back({std::move(Pending), kind});
    else
      Emit(Pending, kind);
    Pending.clear();
    PendingContinues = false;
  }

  std::vector<PageLine>& Out;
  Mode Now = Mode::Text;
  std::string Pending;
  bool PendingContinues = false; // the pending line continues a long tag
  bool Continued = false;        // the source line continues a tag split by a restructure
  bool ScriptTag = false;        // the tag begun is a script start tag
  size_t TagFirst = 0;           // the line the tag begun will start on
  int ScriptColumn = 0;          // the script's smallest first-non-blank column so far, 0 none
};

} // namespace

std::vector<PageLine> SplitHtml(const std::vector<std::string>& lines, std::string_view header) {
  std::vector<PageLine> out;
  out.reserve(lines.size() * 4 + 1);
  out.push_back({std::string(header)});
  size_t first = 0;
  if (!lines.empty()) {
    const std::string_view old = TrimLeft(lines.front());
    if (old.size() > kOldHeaderLength && old.starts_with(kRestructureHeaderPrefix)) first = 1;
  }
  Splitter splitter(out);
  for (size_t i = first; i < lines.size(); ++i)
    splitter.Line(lines[i]);
  splitter.Finish();
  return out;
}
