// Building the recovery lists from the stores, and taking a selection out of them.
#include "mainwin/recovery_text.h"

#include <algorithm>
#include <deque>

#include "core/line_rec.h"
#include "core/overwrite_store.h"
#include "core/undo_store.h"

namespace {

// Turns the records of the undo and overwrite stores into one text for each list, and a selection
// in such a text back into separate lines. Each record line is written with its own line break and
// the last break is dropped at the end. On the way back SelectedText cuts the selection out, and
// RecoveredLines then splits the result at its breaks.
template <typename Lines> void AppendLines(std::string& out, const Lines& lines) {
  for (const std::string& line : lines) {
    out += line;
    out += '\n';
  }
}

std::string BackupLines(const UndoStore& store) {
  std::string out;
  std::deque<std::string> lines;
  for (int number = store.BackupFiles(); number >= 1; --number) {
    const std::string name = "BU" + std::to_string(number) + ".bak";
    switch (store.ReadBackup(number, lines)) {
    case BackupRead::Read:
      AppendLines(out, lines);
      break;
    case BackupRead::Missing:
      out += "** Undo backup file " + name + " is missing: its records are lost **\n";
      break;
    case BackupRead::Damaged:
      out += "** Undo backup file " + name + " is damaged: its records cannot be read **\n";
      break;
    }
  }
  return out;
}

// Where a line of the text starts and where its line break (or the text) ends it.
struct LineSpan {
  size_t Begin = 0;
  size_t End = 0;
};

// Gives at least one span: an empty text yields {0, 0}, and "ab\n" yields {0, 2} and {3, 3}, the
// empty line after the break.
std::vector<LineSpan> SpansOf(std::string_view text) {
  std::vector<LineSpan> spans;
  size_t begin = 0;
  for (;;) {
    const size_t end = text.find('\n', begin);
    spans.push_back({begin, end == std::string_view::npos ? text.size() : end});
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  return spans;
}

} // namespace

const std::string& UndoListText::Of(const UndoStore& store) {
  // Forget resets both revisions, because this early return would otherwise keep the backup files
  // from being read again.
  if (store.Revision() == Revision) return Text;
  if (store.BackupRevision() != BackupRevision) {
    Backups = BackupLines(store);
    BackupRevision = store.BackupRevision();
  }
  Text.clear();
  AppendLines(Text, store.Text());
  Text += Backups;
  if (!Text.empty()) Text.pop_back();
  Revision = store.Revision();
  return Text;
}

std::string OverwriteListText(const OverwriteStore& store) {
  std::string text;
  AppendLines(text, store.Text());
  if (!text.empty()) text.pop_back();
  return text;
}

std::string SelectedText(std::string_view text, const TextSelection& selection) {
  if (selection.Line1 < 1 || selection.Col1 < 1 || selection.Line2 < selection.Line1) return {};
  const std::vector<LineSpan> spans = SpansOf(text);
  const size_t first = static_cast<size_t>(selection.Line1) - 1;
  if (first >= spans.size()) return {};
  const size_t last = std::min(static_cast<size_t>(selection.Line2) - 1, spans.size() - 1);
  // A point within a line: its column, held to the line's end.
  const auto at = [&](size_t line, int col) {
    return std::min(spans[line].Begin + static_cast<size_t>(std::max(col, 1)) - 1, spans[line].End);
  };
  const size_t begin = at(first, selection.Col1);
  // A last line past the text takes everything up to the text's end, whatever its column.
  const size_t end =
      last < static_cast<size_t>(selection.Line2) - 1 ? spans[last].End : at(last, selection.Col2);
  if (end <= begin) return {};
  std::string out;
  for (size_t i = begin; i < end; ++i) {
    if (text[i] == '\n') out += '\r';
    out += text[i];
  }
  return out;
}

std::vector<std::string> RecoveredLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // A carriage return directly followed by a line feed is one break; without the skip the pair
      // would add an empty line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else if (lines.back().size() < static_cast<size_t>(kMaxLineLength)) {
      lines.back() += c;
    }
  }
  return lines;
}
