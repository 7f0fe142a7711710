// A clipboard of this process only, for batch mode and the tests.
#pragma once

#include "platform/clipboard.h"

// Holds a text or a picture, never both: setting one drops the other, and Clear drops both.
class HeadlessClipboard : public Clipboard {
public:
  std::optional<std::string> Text() override { return HeldText; }
  void SetText(std::string_view text) override {
    HeldText = std::string(text);
    HoldsImage = false;
  }
  std::optional<ClipImage> Image() override {
    if (!HoldsImage) return std::nullopt;
    return HeldImage;
  }
  void SetImage(const ClipImage& image) override {
    HeldImage = image;
    HoldsImage = true;
    HeldText.reset();
  }
  void Clear() override {
    HeldText.reset();
    // The old pixels stay in HeldImage; this flag alone makes Image return nothing.
    HoldsImage = false;
  }

private:
  std::optional<std::string> HeldText;
  ClipImage HeldImage;
  bool HoldsImage = false;
};
