// The dialogs in use.
#include "platform/dialogs.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "platform/headless_dialogs.h"

namespace {
Dialogs* installed = nullptr;
} // namespace

std::string InputCaption(std::string_view caption) {
  constexpr std::string_view kEnter = "enter ";
  // A caller's caption that already asks to enter something is not asked twice.
  const bool asks = caption.size() >= kEnter.size() &&
                    std::equal(kEnter.begin(), kEnter.end(), caption.begin(), [](char a, char b) {
                      return a == std::tolower(static_cast<unsigned char>(b));
                    });
  return asks ? std::string(caption) : "Enter " + std::string(caption);
}

Dialogs& TheDialogs() {
  static HeadlessDialogs headless(std::cout);
  return installed ? *installed : headless;
}

void InstallDialogs(Dialogs* dialogs) {
  installed = dialogs;
}
