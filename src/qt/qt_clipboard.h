// The system clipboard through Qt.
#pragma once

#include "platform/clipboard.h"

// Declares text and picture reads that return an optional, so having nothing to give differs from
// empty text.
class QtClipboard : public Clipboard {
public:
  std::optional<std::string> Text() override;
  void SetText(std::string_view text) override;
  std::optional<ClipImage> Image() override;
  void SetImage(const ClipImage& image) override;
  void Clear() override;
};
