// The HTML error and statistics report: a template's lines copied, its directives computed.
#include "structure/html_report.h"

#include <cctype>

#include "core/line_rec.h"
#include "core/line_store.h"
#include "structure/html_page_marks.h"
#include "structure/html_scheme.h"
#include "structure/report_list.h"
#include "structure/tag_balance.h"
#include "structure/text_lines.h"

namespace {

// Counts the leading "<" but not the ">" added afterwards, so a key has at most 51 characters.
constexpr size_t kTagKeyLimit = 50;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that itself contains the pattern
  // is not replaced again and the loop ends.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// Turns template lines into report lines, one call of Line for each, and gathers the result in
// Out. The directives share List, filling it and then writing it out. The page, marks, scheme and
// context are held by reference and must outlive the writer.
class ReportWriter {
public:
  ReportWriter(const FileRec& file, const HtmlPageMarks& marks, const HtmlScheme& scheme,
               const ReportContext& context)
      : File(file), Marks(marks), Scheme(scheme), Context(context) {}

  void Line(std::string_view line) {
    // The directives share this list, so entries of the previous one must go first.
    List.Clear();
    // Has to be tested before front() and back(), which need at least one character.
    if (line.empty()) {
      Out.emplace_back();
    } else if (line.front() != '>') {
      std::string text(line);
      ReplaceAll(text, "##/##/####", Context.When);
      ReplaceAll(text, "####.###", Context.FileName);
      AddReportLine(Out, std::move(text));
    } else if (line.back() == '=') {
      AttributeValues(line.substr(1, line.size() - 2));
    } else if (line.starts_with(">f")) {
      FileStatistics();
    } else if (line.starts_with(">t")) {
      TagUsage();
    } else if (line.starts_with(">s")) {
      SyntaxErrors();
    } else if (line.starts_with(">B")) {
      WriteTagBalance(Marks, Scheme, std::string(line.substr(1)), Out);
    } else {
      AddReportLine(Out, "????" + std::string(line.substr(1)));
    }
  }

  std::vector<std::string> Out;

private:
  void FileStatistics() {
    long bytes = 0;
    int lines = 0;
    for (const LineRec* line = FirstLine(File); line; line = line->Next) {
      ++lines;
      // Each line counts two bytes beyond its text, so three lines of 10 characters give 36.
      bytes += Length(line) + 2;
    }
    AddReportLine(Out, std::to_string(lines) + " lines;  " + std::to_string(bytes) + " bytes");
  }

  void TagUsage() {
    for (const HtmlTagMark& tag : Marks.Tags) {
      if (tag.Kind == HtmlPageReader::TagKind::Comment) {
        List.Add("<! Comment >", tag.LineNo);
        continue;
      }
      // The "/" of an end tag is skipped below, so "<b>" and "</b>" share the key "<b>" and only
      // this flag tells them apart.
      const bool end = tag.ScriptEnd || IsEndTag(tag.Line, tag.Col);
      std::string name = "<";
      for (int col = tag.Col + (end ? 2 : 1); col <= Length(tag.Line) && name.size() < kTagKeyLimit;
           ++col) {
        const char c = static_cast<char>(CharAt(tag.Line, col));
        if (c == ' ' || c == '>') break;
        name += c;
      }
      List.Add(name + ">", tag.LineNo, end);
    }
    List.Write(
        nullptr, [this](std::string_view key) { return UnknownTag(key); }, Out);
  }

  void SyntaxErrors() {
    // All the lines go under the same one-blank key, which gathers their numbers in a single
    // entry.
    for (int lineNo : Marks.ErrorLines)
      List.Add(" ", lineNo);
    const std::string title = " ";
    List.Write(&title, nullptr, Out);
  }

  // ">" attr "=" or ">" "<" tag " " attr "=", without its ">" and "=".
  void AttributeValues(std::string_view directive) {
    std::string tag;
    std::string name = Lower(directive);
    if (directive.starts_with('<')) {
      const size_t blank = directive.find(' ');
      // For "<a href" the tag becomes "<a", its "<" kept for InTag, and the name "href".
      tag = Lower(directive.substr(0, blank));
      name = blank == std::string_view::npos ? std::string() : Lower(directive.substr(blank + 1));
    }
    for (const HtmlAttributeMark& attribute : Marks.Attributes) {
      // The lengths are compared first because SpellsName indexes name by the attribute's length
      // and would read past its end if they differed.
      if (attribute.Len != static_cast<int>(name.size()) || !SpellsName(attribute, name)) continue;
      if (!tag.empty() && !InTag(attribute, tag)) continue;
      const std::string value = ValueAfter(attribute.Line, attribute.Col + attribute.Len);
      if (!value.empty()) List.Add(value, attribute.LineNo);
    }
    // Gives "'href' references" for a plain attribute and "'anchor <a' references" when a tag was
    // named.
    const std::string title = "'" + (tag.empty() ? name : "anchor " + tag) + "' references";
    List.Write(&title, nullptr, Out);
  }

  static bool SpellsName(const HtmlAttributeMark& attribute, const std::string& name) {
    for (int i = 0; i < attribute.Len; ++i)
      if (std::tolower(CharAt(attribute.Line, attribute.Col + i)) !=
          static_cast<unsigned char>(name[static_cast<size_t>(i)]))
        return false;
    return true;
  }

  // The tag the attribute sits in spells tag, "<" and its name.
  bool InTag(const HtmlAttributeMark& attribute, const std::string& tag) const {
    // The attribute was met before any tag, so there is no mark to look up.
    if (attribute.Tag < 0) return false;
    const HtmlTagMark& mark = Marks.Tags[static_cast<size_t>(attribute.Tag)];
    std::string spelt;
    // Reads up to one character more than tag has, so that a longer name differs: against "<a",
    // the tag "<abbr" is spelt "<ab" and fails.
    for (int col = mark.Col; col <= Length(mark.Line) && spelt.size() <= tag.size(); ++col) {
      const unsigned char c = CharAt(mark.Line, col);
      // The "<" in the first column is exempt, as it is no letter or digit and would end the loop
      // at once.
      if (col > mark.Col && !std::isalnum(c)) break;
      spelt += static_cast<char>(std::tolower(c));
    }
    return spelt == tag;
  }

  // Blanks and "=" passed over, then one double quote: a quoted value runs to the next double
  // quote (an empty one stays empty), any other to the next blank or ">".
  static std::string ValueAfter(const LineRec* line, int col) {
    const int len = Length(line);
    while (col <= len && (CharAt(line, col) == ' ' || CharAt(line, col) == '='))
      ++col;
    const bool quoted = col <= len && CharAt(line, col) == '"';
    if (quoted) ++col;
    std::string value;
    // Only this line is read, so a value without its closing quote ends with the line.
    for (; col <= len; ++col) {
      const char c = static_cast<char>(CharAt(line, col));
      if (quoted ? c == '"' : (c == ' ' || c == '>')) break;
      value += c;
    }
    return value;
  }

  bool UnknownTag(std::string_view key) const {
    // Keys of comments and other "<!" tags are not names to look up, so they are not reported as
    // unknown.
    if (!key.starts_with('<') || key.starts_with("<!")) return false;
    std::string name;
    for (size_t i = 1; i < key.size() && std::isalnum(static_cast<unsigned char>(key[i])); ++i)
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(key[i])));
    // The tables hold lower-case names, which is why the key's name was lowered; a tag is unknown
    // only if both tables lack it.
    return !Scheme.PairedTags.count(name) && !Scheme.UnpairedTags.count(name);
  }

  const FileRec& File;
  const HtmlPageMarks& Marks;
  const HtmlScheme& Scheme;
  const ReportContext& Context;
  ReportList List;
};

} // namespace

std::vector<std::string> BuildHtmlReport(std::string_view templateText, const FileRec& file,
                                         const HtmlPageMarks& marks, const HtmlScheme& scheme,
                                         const ReportContext& context) {
  ReportWriter writer(file, marks, scheme, context);
  const std::vector<std::string_view> lines = SplitTextLines(templateText);
  // The first two template lines are passed over; a template with fewer than three lines gives an
  // empty report.
  for (size_t n = 2; n < lines.size() && !lines[n].starts_with(".."); ++n)
    writer.Line(lines[n]);
  return std::move(writer.Out);
}
