// The printer as a text device: pages of lines in one font, and pictures scaled to the page.
#pragma once

#include <string_view>

#include "platform/clipboard.h"
#include "platform/font_metrics.h"

class Printer {
public:
  virtual ~Printer() = default;
  // The system's printer set-up dialog; false when it was cancelled.
  virtual bool Setup() = 0;
  // Starts a print job; false when no printer can take it.
  virtual bool Begin(std::string_view title, const FontSpec& font) = 0;
  // Lines that fit on one page in the job's font.
  virtual int LinesPerPage() = 0;
  // Writes one line; a full page moves on to a new page first.
  virtual void Line(std::string_view text) = 0;
  // Writes one line underlined.
  virtual void UnderlinedLine(std::string_view text) = 0;
  virtual void NewPage() = 0;
  // A picture, scaled to fit the page when fitToPage, else at its own size.
  virtual void Picture(const ClipImage& image, bool fitToPage) = 0;
  // Ends the job and closes the output; false when the output could not be completed, in which
  // case nothing of the job is left behind.
  virtual bool End() = 0;
};

// The printer in use: a headless one that keeps the pages until a front end installs its own.
Printer& ThePrinter();
void InstallPrinter(Printer* printer);
