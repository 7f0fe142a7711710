// Writing a file as a text listing to the printer: all lines, a range or the block.
#pragma once

#include <string>

#include "platform/font_metrics.h"

struct FileRec;
struct LineRec;
class Printer;

enum class ListingPart { All, Range, Block };

struct ListingRequest {
  ListingPart Part = ListingPart::All;
  int From = 1; // the first and last line numbers printed
  int To = 1;
  bool Headings = true;
  bool LineNumbers = true;
  FontSpec Font;
  // The block: its first line (line number From) and its columns; the end column is exclusive.
  const LineRec* BlockBegin = nullptr;
  int BlockBeginCol = 1;
  int BlockEndCol = 1;
  bool BlockRect = true;
  // The date and time the heading shows.
  std::string When;
};

// The heading line: what is printed, the file's path and, in brackets, when.
std::string ListingHeading(const ListingRequest& request, const std::string& path);
// Prints the listing of file; false when the printer could not start or finish the job.
bool PrintListing(const FileRec& file, const ListingRequest& request, Printer& printer);
// The current date and time in the short form the heading uses.
std::string ListingTimeNow();
