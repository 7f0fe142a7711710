// The tag balance check of the HTML report: start and end tags matched from the page's end.
#include "structure/tag_balance.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "structure/html_page_marks.h"
#include "structure/html_scheme.h"
#include "structure/report_list.h"

namespace {

constexpr size_t kBlockWidth = 71;
constexpr size_t kBlockIndent = 12;

struct PendingEnd {
  int LineNo = 0;
  std::string Name;
};

// A start tag and what lay between it and its end tag: the end tags left unmatched inside the
// element, then its own end tag.
struct Block {
  int LineNo = 0;
  std::string Name;
  std::vector<PendingEnd> Ends;
};

std::string LineItem(int lineNo, const std::string& tag) {
  return "Line " + std::to_string(lineNo) + " " + tag;
}

void WriteBlock(const Block& block, std::vector<std::string>& out) {
  std::string line = "   Block =";
  auto add = [&](const std::string& item) {
    if (line.size() + 1 + item.size() > kBlockWidth && line.size() > kBlockIndent) {
      AddReportLine(out, std::move(line));
      line.assign(kBlockIndent - 1, ' ');
    }
    line += ' ';
    line += item;
  };
  add(LineItem(block.LineNo, "<" + block.Name + ">"));
  for (const PendingEnd& end : block.Ends)
    add(LineItem(end.LineNo, "</" + end.Name + ">"));
  AddReportLine(out, std::move(line));
}

// The end tags waiting for their start tags, with the places of each name's entries so that a
// start tag finds its nearest one at once.
class PendingStack {
public:
  void Push(int lineNo, const std::string& name) {
    Places[name].push_back(Entries.size());
    Entries.push_back({lineNo, name});
  }
  // Pops the nearest entry of name and everything above it, nearest first; false when no entry
  // has that name.
  bool PopTo(const std::string& name, std::vector<PendingEnd>& popped) {
    const auto found = Places.find(name);
    if (found == Places.end() || found->second.empty()) return false;
    const size_t at = found->second.back();
    popped.clear();
    while (Entries.size() > at) {
      PendingEnd& top = Entries.back();
      Places[top.Name].pop_back();
      popped.push_back(std::move(top));
      Entries.pop_back();
    }
    return true;
  }
  const std::vector<PendingEnd>& Left() const { return Entries; }

private:
  std::vector<PendingEnd> Entries;
  std::unordered_map<std::string, std::vector<size_t>> Places;
};

} // namespace

void WriteTagBalance(const HtmlPageMarks& marks, const HtmlScheme& scheme,
                     const std::string& heading, std::vector<std::string>& out) {
  AddReportLine(out, heading);
  PendingStack stack;
  std::vector<Block> blocks;
  ReportList startsWithoutEnd;
  ReportList optionalEnds;
  std::vector<PendingEnd> popped;
  for (auto tag = marks.Tags.rbegin(); tag != marks.Tags.rend(); ++tag) {
    if (tag->Kind == HtmlPageReader::TagKind::Comment) continue;
    const bool end = tag->ScriptEnd ||
                     (tag->Kind == HtmlPageReader::TagKind::Tag && IsEndTag(tag->Line, tag->Col));
    const std::string name = tag->Kind == HtmlPageReader::TagKind::Script
                                 ? std::string("script")
                                 : TagKeyName(tag->Line, tag->Col);
    const bool paired = scheme.PairedTags.count(name) != 0;
    if (end) {
      if (paired)
        stack.Push(tag->LineNo, name);
      else
        optionalEnds.Add("</" + name + ">", tag->LineNo);
    } else if (paired) {
      if (!stack.PopTo(name, popped))
        startsWithoutEnd.Add("<" + name + ">", tag->LineNo);
      else if (popped.size() > 1)
        blocks.push_back({tag->LineNo, name, popped});
    }
  }
  std::reverse(blocks.begin(), blocks.end());
  if (blocks.empty()) AddReportLine(out, NilLine(""));
  for (const Block& block : blocks)
    WriteBlock(block, out);

  const std::string starts = "Start-tags without end-tags";
  out.emplace_back();
  startsWithoutEnd.Write(&starts, nullptr, out);

  ReportList endsWithoutStart;
  for (const PendingEnd& end : stack.Left())
    endsWithoutStart.Add("</" + end.Name + ">", end.LineNo);
  const std::string ends = "End-tags without start-tags";
  out.emplace_back();
  endsWithoutStart.Write(&ends, nullptr, out);

  const std::string usage = "Optional end-tag usage";
  out.emplace_back();
  optionalEnds.Write(&usage, nullptr, out);
}
