// The dialogs in use.
#include "platform/dialogs.h"

#include <iostream>

#include "platform/headless_dialogs.h"

namespace {
Dialogs* installed = nullptr;
} // namespace

Dialogs& TheDialogs() {
  static HeadlessDialogs headless(std::cout);
  return installed ? *installed : headless;
}

void InstallDialogs(Dialogs* dialogs) {
  installed = dialogs;
}
