// A printer without a device: it keeps the pages of a job and can write them to a text file.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

class HeadlessPrinter : public Printer {
public:
  // The page is kPageWidth pixels wide and linesPerPage lines of kLineHeight pixels high.
  static constexpr int kPageWidth = 640;
  static constexpr int kLineHeight = 16;

  explicit HeadlessPrinter(int linesPerPage = 60) : PageLines(linesPerPage) {}

  bool Setup() override;
  bool Begin(std::string_view title, const FontSpec& font) override;
  int LinesPerPage() override { return PageLines; }
  void Line(std::string_view text) override;
  void UnderlinedLine(std::string_view text) override { Line(text); }
  void NewPage() override { Pages.emplace_back(); }
  void Picture(const ClipImage& image, bool fitToPage) override;
  bool End() override;

  // When set, End writes the job's pages to this file: each line ended by a line feed, a line of
  // one form feed between pages. The first job replaces the file, later jobs follow it.
  std::string OutputFile;
  std::string Title;
  FontSpec Font;
  bool InJob = false;
  int JobsEnded = 0;
  int JobsFailed = 0; // jobs whose output could not be written
  int SetupsRun = 0;
  // The pages of the last job; a picture shows as the line "[picture WxH]" of its printed size.
  std::vector<std::vector<std::string>> Pages;

private:
  bool WriteOutput();
  int PageLines;
  bool Written = false; // a job went to OutputFile: later ones follow it
};
