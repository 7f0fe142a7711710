// Not a Google Benchmark: prints a file to a PDF file through the print dialog as the editor does
// (all lines, heading and line numbers on, in the window's font), for print_vs_enscript.sh to time
// beside another program and to measure the memory of.
//
//   print_pdf FILE OUT.pdf
//
// It reports on standard error the peak resident memory after the file was loaded and after the
// listing was printed (rss_loaded_kb=, rss_printed_kb=), so that the cost of the pages shows apart
// from the cost of the file.
#include <QApplication>
#include <sys/resource.h>

#include <cstdio>
#include <iostream>
#include <sstream>

#include "mainwin/main_menu.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/session_start.h"
#include "platform/dialogs.h"
#include "platform/font_metrics.h"
#include "platform/headless_dialogs.h"
#include "platform/printer.h"
#include "qt/qt_font_metrics.h"
#include "qt/qt_printer.h"

namespace {
long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: print_pdf FILE OUT.pdf\n");
    return 2;
  }
  QApplication app(argc, argv);
  std::ostringstream said;
  HeadlessDialogs dialogs(said);
  InstallDialogs(&dialogs);
  QtFontMetrics metrics;
  InstallFontMetrics(&metrics);
  QtPrinter printer(argv[2]);
  InstallPrinter(&printer);
  StartSession(argv[0]);
  MainWindow.FileNameBuffer = argv[1];
  int status = 1;
  if (OpenEditWindow(true)) {
    const long loaded = PeakKb();
    dialogs.QueueAnswer("form:chkHeadings=Y;chkLineNos=Y;OKBtn");
    RunMenuCode("AP");
    std::cerr << "rss_loaded_kb=" << loaded << " rss_printed_kb=" << PeakKb() << '\n';
    // The dialog reports a printer error in a box; a clean run says nothing but the form line.
    status = said.str().find("message") == std::string::npos ? 0 : 1;
  }
  std::cerr << said.str();
  EndSession();
  InstallPrinter(nullptr);
  InstallFontMetrics(nullptr);
  InstallDialogs(nullptr);
  return status;
}
