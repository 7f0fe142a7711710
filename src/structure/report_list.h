// The report list of the HTML report: key and line entries, sorted and written as group lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kReportSeparator = '\xFF';

class ReportList {
public:
  // Adds key, the separator and lineNo right-aligned in 5 characters, then "/" when slash.
  void Add(std::string_view key, int lineNo, bool slash = false);
  void Clear() { Entries.clear(); }
  bool Empty() const { return Entries.empty(); }

  // The section: the title line when there is one, then one group line (and its continuation
  // lines) per key; an empty list gives the title padded to 27 characters and "Nil". unknown
  // tells which keys get " ? " after them instead of "   ".
  void Write(const std::string* title, const std::function<bool(std::string_view)>& unknown,
             std::vector<std::string>& out);

private:
  std::vector<std::string> Entries;
};

// A title followed by "Nil", for a section with nothing to list.
std::string NilLine(std::string_view title);
// Adds line to out, cut to the longest line the editor holds.
void AddReportLine(std::vector<std::string>& out, std::string line);
