// The dialogs in use.
#include "platform/dialogs.h"

#include <iostream>

#include "platform/headless_dialogs.h"

namespace {
Dialogs* installed = nullptr;
} // namespace

std::string InputCaption(std::string_view caption) {
  return "Enter " + std::string(caption);
}

Dialogs& TheDialogs() {
  static HeadlessDialogs headless(std::cout);
  return installed ? *installed : headless;
}

void InstallDialogs(Dialogs* dialogs) {
  installed = dialogs;
}
