// The printer through QPrinter: the system's default printer, or a PDF file.
#pragma once

#include <memory>
#include <string>

#include "platform/printer.h"

class QPainter;
class QPrinter;

class QtPrinter : public Printer {
public:
  // With a pdfFile the pages go to that file; without one to the default printer, or, when the
  // system has no printer, to "quorvane-print.pdf" in the home folder.
  explicit QtPrinter(std::string pdfFile = {});
  ~QtPrinter() override;

  bool Begin(std::string_view title, const FontSpec& font) override;
  int LinesPerPage() override;
  void Line(std::string_view text) override;
  void NewPage() override;
  void Picture(const ClipImage& image, bool fitToPage) override;
  bool End() override;

private:
  std::string PdfFile;
  std::unique_ptr<QPrinter> Device;
  std::unique_ptr<QPainter> Painter;
  int LineHeight = 1;
  int Y = 0;
};
