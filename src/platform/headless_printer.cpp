// The page-keeping printer.
#include "platform/headless_printer.h"

bool HeadlessPrinter::Begin(std::string_view title, const FontSpec& font) {
  Title = std::string(title);
  Font = font;
  Pages.assign(1, {});
  InJob = true;
  return true;
}

void HeadlessPrinter::Line(std::string_view text) {
  if (Pages.empty()) Pages.emplace_back();
  Pages.back().emplace_back(text);
}

void HeadlessPrinter::Picture(const ClipImage& image, bool fitToPage) {
  Line("[picture " + std::to_string(image.Width) + "x" + std::to_string(image.Height) +
       (fitToPage ? " fit]" : " actual]"));
}

bool HeadlessPrinter::End() {
  const bool wasInJob = InJob;
  InJob = false;
  if (wasInJob) ++JobsEnded;
  return wasInJob;
}
