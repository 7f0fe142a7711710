// The listing: a heading, then each line with its number, cut to the block's columns.
#include "mainwin/print_listing.h"

#include <algorithm>
#include <ctime>

#include "core/file_rec.h"
#include "core/line_rec.h"
#include "core/line_store.h"
#include "platform/printer.h"

namespace {

// Columns first..last (1-based, inclusive) of the line; past its end there is nothing.
std::string_view Columns(const LineRec* line, int first, int last) {
  const std::string_view text = TextOf(line);
  const int from = std::max(first, 1);
  const int to = std::min<int>(last, static_cast<int>(text.size()));
  // Covers a line that ends before the first column: 4 characters with first 6 give to 4 and from
  // 6. Without this test substr would throw for such a start.
  if (to < from) return {};
  return text.substr(from - 1, to - from + 1);
}

std::string_view PrintedText(const ListingRequest& request, const LineRec* line, int number) {
  if (request.Part != ListingPart::Block) return TextOf(line);
  const int lineEnd = kMaxLineLength;
  if (request.BlockRect) {
    // Equal columns in a rectangular block mean from that column to the end of the line. Otherwise
    // the end column is left out: 5 and 9 print columns 5 to 8.
    if (request.BlockBeginCol == request.BlockEndCol)
      return Columns(line, request.BlockBeginCol, lineEnd);
    return Columns(line, request.BlockBeginCol, request.BlockEndCol - 1);
  }
  const int first = number == request.From ? request.BlockBeginCol : 1;
  const int last = number == request.To ? request.BlockEndCol - 1 : lineEnd;
  return Columns(line, first, last);
}

std::string NumberField(int number) {
  std::string digits = std::to_string(number);
  // Right-aligns in five places, so 42 becomes "   42 :"; a longer number widens the field and
  // loses no digits.
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), ' ');
  return digits + " :";
}

} // namespace

std::string ListingHeading(const ListingRequest& request, const std::string& path) {
  std::string what;
  switch (request.Part) {
  case ListingPart::Block:
    what = std::string("Marked ") + (request.BlockRect ? "rectangular" : "line-wrap") + " block in";
    break;
  case ListingPart::Range:
    what = "Lines " + std::to_string(request.From) + " to " + std::to_string(request.To) + " of";
    break;
  case ListingPart::All:
    what = "File";
    break;
  }
  return what + " " + path + " (" + request.When + ")";
}

bool PrintListing(const FileRec& file, const ListingRequest& request, Printer& printer) {
  // When the job cannot begin, nothing is written and End is not called.
  if (!printer.Begin(file.FileName, request.Font)) return false;
  if (request.Headings) {
    printer.UnderlinedLine(ListingHeading(request, file.FileName));
    printer.Line("");
  }
  const LineRec* line = request.BlockBegin;
  if (request.Part != ListingPart::Block) {
    line = FirstLine(file);
    // Follows From - 1 links, or stops at null when the file is shorter.
    for (int skip = 1; line && skip < request.From; ++skip)
      line = line->Next;
  }
  std::string printed;
  // Number and line advance together, and the end of the list also stops the loop, so To may lie
  // beyond the last line.
  for (int number = request.From; line && number <= request.To; ++number, line = line->Next) {
    printed.clear();
    if (request.LineNumbers) printed = NumberField(number);
    printed += PrintedText(request, line, number);
    printer.Line(printed);
  }
  return printer.End();
}

std::string ListingTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The text takes 16 characters and a terminating null, so 32 bytes are enough.
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &local);
  return text;
}
