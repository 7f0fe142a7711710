// Taking the first line of the clipboard and quoting it in a message.
#include "mainwin/clipboard_line.h"

#include "platform/clipboard.h"

namespace {
// Cuts the clipboard's text to its first line and makes a short printable quotation of a text;
// neither function changes the clipboard.
constexpr size_t kQuotedMax = 40;
} // namespace

std::optional<std::string> ClipboardFirstLine() {
  std::optional<std::string> text = TheClipboard().Text();
  if (!text || text->empty()) return std::nullopt;
  // CR or LF ends the line: "ab\r\ncd" gives "ab", and a leading break gives an empty string, not
  // nullopt.
  const size_t end = text->find_first_of("\r\n");
  if (end != std::string::npos) text->resize(end);
  return text;
}

std::string QuotedDetail(std::string_view text) {
  std::string quoted = " ";
  for (size_t i = 0; i < text.size() && i < kQuotedMax; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    quoted += c < 32 || c == 127 ? '?' : static_cast<char>(c);
  }
  if (text.size() > kQuotedMax) quoted += "...";
  return quoted;
}
