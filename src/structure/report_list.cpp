// The report list of the HTML report: key and line entries, sorted and written as group lines.
#include "structure/report_list.h"

#include <algorithm>

#include "core/line_rec.h"

namespace {

constexpr size_t kNilColumn = 27;
constexpr size_t kNumbersColumn = 30;
constexpr size_t kNumbersStep = 6;
constexpr size_t kContinueAfter = 69;
constexpr size_t kContinueIndent = 25;
constexpr size_t kFinalCut = 74;

// Ascending by character code, as unsigned bytes: the separator sorts after every other byte.
bool ByteLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

// The last separator is the one Add put before the number, so a key that contains the character
// itself is still split correctly.
std::string_view KeyOf(const std::string& entry) {
  return std::string_view(entry).substr(0, entry.rfind(kReportSeparator));
}

std::string_view NumberOf(const std::string& entry) {
  return std::string_view(entry).substr(entry.rfind(kReportSeparator) + 1);
}

// The key and its marker, padded to column 30, or for a long key to the next multiple of 6.
std::string GroupHead(std::string_view key, bool unknown) {
  std::string head(key);
  head += unknown ? " ? " : "   ";
  // A key of 27 characters plus its marker just fills column 30; one of 28 makes 31 and moves the
  // numbers to 36.
  size_t width = kNumbersColumn;
  while (width < head.size())
    width += kNumbersStep;
  head.resize(width, ' ');
  return head;
}

} // namespace

void ReportList::Add(std::string_view key, int lineNo, bool slash) {
  std::string number = std::to_string(lineNo);
  // Padding to five places makes byte order match numeric order up to 99999: "    9" sorts before
  // "   10".
  if (number.size() < 5) number.insert(0, 5 - number.size(), ' ');
  std::string entry(key);
  entry += kReportSeparator;
  entry += number;
  if (slash) entry += '/';
  Entries.push_back(std::move(entry));
}

void ReportList::Write(const std::string* title,
                       const std::function<bool(std::string_view)>& unknown,
                       std::vector<std::string>& out) {
  if (Entries.empty()) {
    AddReportLine(out, NilLine(title ? *title : std::string()));
    return;
  }
  if (title) AddReportLine(out, *title);
  std::sort(Entries.begin(), Entries.end(), ByteLess);
  // Only identical entries merge; the same line number with and without '/' stays as two.
  Entries.erase(std::unique(Entries.begin(), Entries.end()), Entries.end());
  for (size_t first = 0; first < Entries.size();) {
    const std::string_view key = KeyOf(Entries[first]);
    size_t last = first;
    while (last + 1 < Entries.size() && KeyOf(Entries[last + 1]) == key)
      ++last;
    std::string line = GroupHead(key, unknown && unknown(key));
    for (size_t i = first; i <= last; ++i) {
      // The width is tested before a number is added. A head already wider than 69, such as 72,
      // goes out alone and its numbers start on the next line.
      if (line.size() > kContinueAfter) {
        AddReportLine(out, std::move(line));
        line.assign(kContinueIndent, ' ');
      }
      const std::string_view number = NumberOf(Entries[i]);
      line += number;
      // A '/' takes the place of the comma, so numbers of up to five digits keep to steps of six.
      if (i < last && number.back() != '/') line += ',';
    }
    // A line of 69 characters plus a last number of five digits comes to exactly 74.
    if (line.size() > kFinalCut) line.resize(kFinalCut);
    AddReportLine(out, std::move(line));
    first = last + 1;
  }
}

// "Nil" starts at offset 27 after a shorter title; a title of 27 or more gets one blank before it.
std::string NilLine(std::string_view title) {
  std::string line(title);
  if (line.size() < kNilColumn)
    line.resize(kNilColumn, ' ');
  else
    line += ' ';
  return line + "Nil";
}

void AddReportLine(std::vector<std::string>& out, std::string line) {
  if (line.size() > static_cast<size_t>(kMaxLineLength)) line.resize(kMaxLineLength);
  out.push_back(std::move(line));
}
