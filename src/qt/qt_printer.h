// The printer through QPrinter: the printer chosen in the set-up dialog, or a PDF file.
#pragma once

#include <memory>
#include <string>

#include "platform/printer.h"

class QPainter;
class QPrinter;
class QWidget;

class QtPrinter : public Printer {
public:
  // With a pdfFile the pages go to that file; without one to the default printer, or, when the
  // system has no printer, to "quorvane-print.pdf" in the home folder. The set-up dialog may
  // choose another printer or a PDF file of its own.
  explicit QtPrinter(std::string pdfFile = {});
  ~QtPrinter() override;

  // The window the set-up dialog belongs to.
  QWidget* DialogParent = nullptr;

  bool Setup() override;
  bool Begin(std::string_view title, const FontSpec& font) override;
  int LinesPerPage() override;
  void Line(std::string_view text) override;
  void UnderlinedLine(std::string_view text) override;
  void NewPage() override;
  void Picture(const ClipImage& image, bool fitToPage) override;
  bool End() override;

private:
  QPrinter& Device();
  void Abandon();
  std::string PdfFile;
  std::unique_ptr<QPrinter> TheDevice;
  std::unique_ptr<QPainter> Painter;
  int LineHeight = 1;
  int Y = 0;
  bool Failed = false;
};
