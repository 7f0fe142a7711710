// Code page 437 and Unicode: text turned between 437 bytes and UTF-8, a line at a time.
#include "core/cp437_unicode.h"

#include <cstring>

namespace {

// The highest character of the upper half is U+25A0; the 437 byte of each character up to it,
// 0 for one that 437 lacks (no upper byte stands for U+0000).
constexpr char32_t kLastMapped = 0x25A0;
constexpr auto kByteOf = [] {
  std::array<uint8_t, kLastMapped + 1> table{};
  for (int b = 128; b < 256; ++b)
    table[kCp437Upper[static_cast<size_t>(b - 128)]] = static_cast<uint8_t>(b);
  return table;
}();

// The UTF-8 form of each upper byte: two or three bytes.
struct Utf8Form {
  char Bytes[3];
  uint8_t Size;
};
constexpr auto kUtf8Of = [] {
  std::array<Utf8Form, 128> table{};
  for (size_t i = 0; i < 128; ++i) {
    const char32_t c = kCp437Upper[i];
    if (c < 0x800) {
      table[i] = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
    } else {
      table[i] = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                   static_cast<char>(0x80 | (c & 0x3F))},
                  3};
    }
  }
  return table;
}();

bool Continuation(uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// The character of the sequence that starts at text[i], with its length; false when the bytes
// there are no valid sequence (cut off, overlong, a surrogate or beyond U+10FFFF).
bool NextChar(std::string_view text, size_t i, char32_t& c, size_t& size) {
  const auto at = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = at(i);
  const size_t left = text.size() - i;
  if (lead < 0x80) {
    c = lead;
    size = 1;
    return true;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    if (left < 2 || !Continuation(at(i + 1))) return false;
    c = (char32_t{lead} & 0x1F) << 6 | (at(i + 1) & 0x3F);
    size = 2;
    return true;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3 || !Continuation(at(i + 1)) || !Continuation(at(i + 2))) return false;
    c = (char32_t{lead} & 0x0F) << 12 | char32_t{at(i + 1) & 0x3Fu} << 6 | (at(i + 2) & 0x3F);
    size = 3;
    return c >= 0x800 && (c < 0xD800 || c > 0xDFFF);
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4 || !Continuation(at(i + 1)) || !Continuation(at(i + 2)) ||
        !Continuation(at(i + 3)))
      return false;
    c = (char32_t{lead} & 0x07) << 18 | char32_t{at(i + 1) & 0x3Fu} << 12 |
        char32_t{at(i + 2) & 0x3Fu} << 6 | (at(i + 3) & 0x3F);
    size = 4;
    return c >= 0x10000 && c <= 0x10FFFF;
  }
  return false;
}

} // namespace

Utf8Verdict Utf8To437(std::string_view utf8, std::string& out) {
  // Written through a pointer into room for the worst case (one byte per byte), then cut. The
  // two- and three-byte forms of 437's characters are taken in line; anything else, faults
  // included, goes the long way.
  const size_t base = out.size();
  out.resize(base + utf8.size());
  char* dst = out.data() + base;
  const auto* src = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto* const end = src + utf8.size();
  while (src < end) {
    const uint8_t lead = *src;
    if (lead < 0x80) {
      *dst++ = static_cast<char>(lead);
      ++src;
      continue;
    }
    char32_t c = 0;
    size_t size = 0;
    if (lead >= 0xC2 && lead <= 0xDF && end - src >= 2 && Continuation(src[1])) {
      c = (char32_t{lead} & 0x1F) << 6 | (src[1] & 0x3F);
      size = 2;
    } else if ((lead & 0xF0) == 0xE0 && end - src >= 3 && Continuation(src[1]) &&
               Continuation(src[2])) {
      c = (char32_t{lead} & 0x0F) << 12 | char32_t{src[1] & 0x3Fu} << 6 | (src[2] & 0x3F);
      size = c >= 0x800 ? 3 : 0;
    }
    const uint8_t mapped = size != 0 && c <= kLastMapped ? kByteOf[c] : 0;
    if (mapped != 0) {
      *dst++ = static_cast<char>(mapped);
      src += size;
      continue;
    }
    const auto at = static_cast<size_t>(src - reinterpret_cast<const uint8_t*>(utf8.data()));
    out.resize(base);
    if (!NextChar(utf8, at, c, size)) return Utf8Verdict::NotUtf8;
    return IsUtf8(utf8.substr(at)) ? Utf8Verdict::Not437 : Utf8Verdict::NotUtf8;
  }
  out.resize(static_cast<size_t>(dst - out.data()));
  return Utf8Verdict::In437;
}

bool IsUtf8(std::string_view text) {
  char32_t c;
  size_t size;
  for (size_t i = 0; i < text.size(); i += size)
    if (!NextChar(text, i, c, size)) return false;
  return true;
}

void Append437AsUtf8(std::string_view bytes, std::string& out) {
  // Written through a pointer into room for the worst case (three bytes per byte), then cut.
  const size_t base = out.size();
  out.resize(base + 3 * bytes.size());
  char* dst = out.data() + base;
  for (const char ch : bytes) {
    const auto byte = static_cast<uint8_t>(ch);
    if (byte < 0x80) {
      *dst++ = ch;
      continue;
    }
    const Utf8Form& form = kUtf8Of[byte - 128];
    dst[0] = form.Bytes[0];
    dst[1] = form.Bytes[1];
    dst[2] = form.Bytes[2];
    dst += form.Size;
  }
  out.resize(static_cast<size_t>(dst - out.data()));
}

bool HasHighByte(std::string_view bytes) {
  const char* p = bytes.data();
  size_t n = bytes.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    if (word & 0x8080808080808080ull) return true;
  }
  for (; n > 0; ++p, --n)
    if (static_cast<uint8_t>(*p) & 0x80) return true;
  return false;
}
