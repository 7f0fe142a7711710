// The system clipboard: text and pictures shared with other programs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A picture as 32-bit ARGB pixels, row by row from the top left.
struct ClipImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;
};

class Clipboard {
public:
  virtual ~Clipboard() = default;
  // The text on the clipboard, as code page 437 bytes; nothing when it holds no text.
  virtual std::optional<std::string> Text() = 0;
  virtual void SetText(std::string_view text) = 0;
  // The picture on the clipboard; nothing when it holds none.
  virtual std::optional<ClipImage> Image() = 0;
  virtual void SetImage(const ClipImage& image) = 0;
  virtual void Clear() = 0;
};

// The clipboard in use: a private headless one until a front end installs its own.
Clipboard& TheClipboard();
void InstallClipboard(Clipboard* clipboard);
