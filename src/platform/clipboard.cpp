// The clipboard in use.
#include "platform/clipboard.h"

#include "platform/headless_clipboard.h"

namespace {
Clipboard* installed = nullptr;
} // namespace

Clipboard& TheClipboard() {
  // Built on the first call, and used whenever the installed pointer is null.
  static HeadlessClipboard headless;
  return installed ? *installed : headless;
}

// Keeps only the pointer, so the clipboard must stay alive while installed.
void InstallClipboard(Clipboard* clipboard) {
  installed = clipboard;
}
