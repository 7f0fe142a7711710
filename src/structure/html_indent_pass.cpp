// The second pass of restructuring an HTML page: indentation by the nesting depth of elements.
#include "structure/html_indent_pass.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>

#include "core/line_rec.h"

namespace {

constexpr int kLongestJoinedLine = 254;
constexpr int kMarkLength = 3; // the "<x " of a continuation line
constexpr uint8_t kHighestScriptColumn = 250;

// The upper-case name of the tag a line starts with: from column from up to a blank or ">".
std::string TagName(std::string_view text, size_t from) {
  std::string name;
  for (size_t i = from; i < text.size() && text[i] != ' ' && text[i] != '>'; ++i)
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  return name;
}

// The elements open at a point of the upward walk, innermost last. Each name keeps the places
// it is open at, so that closing one never searches the whole stack.
class OpenElements {
public:
  void Push(std::string name) {
    Where[name].push_back(Names.size());
    Names.push_back(std::move(name));
  }
  // Closes name and every element opened inside it: the number closed, 0 when name is not open.
  size_t Close(const std::string& name) {
    const auto found = Where.find(name);
    if (found == Where.end() || found->second.empty()) return 0;
    const size_t depth = found->second.back();
    const size_t count = Names.size() - depth;
    while (Names.size() > depth) {
      Where[Names.back()].pop_back();
      Names.pop_back();
    }
    return count;
  }

private:
  std::vector<std::string> Names;
  std::unordered_map<std::string, std::vector<size_t>> Where;
};

} // namespace

std::vector<std::string> IndentHtml(std::vector<PageLine>& lines, int step) {
  std::vector<std::string> out; // from the last line up
  out.reserve(lines.size() + 1);
  const auto place = [&out](std::string& text, int blanks) {
    if (!text.empty())
      text.insert(0,
                  static_cast<size_t>(
                      std::clamp(blanks, 0, kMaxLineLength - static_cast<int>(text.size()))),
                  ' ');
    out.push_back(std::move(text));
  };
  OpenElements open;
  int indent = 0;
  bool script = false;
  int scriptShift = 0; // the script's own smallest indentation
  for (size_t i = lines.size(); i-- > 0;) {
    PageLine& line = lines[i];
    if (line.Kind == SplitKind::Continuation && i > 0) {
      std::string& above = lines[i - 1].Text;
      const int joined = static_cast<int>(above.size() + line.Text.size()) - kMarkLength;
      if (joined + indent + step <= kLongestJoinedLine) {
        above.append(line.Text, static_cast<size_t>(kMarkLength));
        continue;
      }
      const bool warned = above == kLongTagWarning;
      place(line.Text, indent);
      if (!warned) {
        std::string warning(kLongTagWarning);
        place(warning, indent);
      }
      continue;
    }
    if (script) {
      if (line.Kind != SplitKind::ScriptStart) {
        place(line.Text, std::max(0, indent - scriptShift));
        continue;
      }
      script = false;
    }
    if (line.Kind == SplitKind::ScriptEnd || line.Text.starts_with("</")) {
      open.Push(TagName(line.Text, 2));
      indent += step;
      if (line.Kind == SplitKind::ScriptEnd) {
        script = true;
        scriptShift = line.ScriptColumn > kHighestScriptColumn ? 0 : line.ScriptColumn - 1;
      }
    } else if (line.Text.starts_with('<')) {
      indent -= step * static_cast<int>(open.Close(TagName(line.Text, 1)));
    }
    place(line.Text, indent);
  }
  std::reverse(out.begin(), out.end());
  return out;
}
