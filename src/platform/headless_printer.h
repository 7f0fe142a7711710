// A printer that keeps the pages it is given, for the tests.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

class HeadlessPrinter : public Printer {
public:
  explicit HeadlessPrinter(int linesPerPage = 60) : PageLines(linesPerPage) {}

  bool Begin(std::string_view title, const FontSpec& font) override;
  int LinesPerPage() override { return PageLines; }
  void Line(std::string_view text) override;
  void NewPage() override { Pages.emplace_back(); }
  void Picture(const ClipImage& image, bool fitToPage) override;
  bool End() override;

  std::string Title;
  FontSpec Font;
  bool InJob = false;
  int JobsEnded = 0;
  // The pages of the last job; a picture shows as the line "[picture WxH fit|actual]".
  std::vector<std::vector<std::string>> Pages;

private:
  int PageLines;
};
