// The printer in use.
#include "platform/printer.h"

#include "platform/headless_printer.h"

namespace {
// Gives callers one shared printer; an installed one is not owned and must outlive its use.
Printer* installed = nullptr;
} // namespace

Printer& ThePrinter() {
  static HeadlessPrinter headless;
  return installed ? *installed : headless;
}

void InstallPrinter(Printer* printer) {
  installed = printer;
}
