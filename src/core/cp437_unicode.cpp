// Code page 437 and Unicode: text turned between 437 bytes and UTF-8, a line at a time.
#include "core/cp437_unicode.h"

#include <bit>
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

// Every character of the upper half below U+0800 has a two-byte form; the others lie in
// U+2000..U+2FFF, whose three-byte forms all start with 0xE2.
constexpr bool AllFormsKnown() {
  for (const char16_t c : kCp437Upper)
    if (c >= 0x800 && (c < 0x2000 || c > 0x2FFF)) return false;
  return true;
}
static_assert(AllFormsKnown());

// The 437 byte of each character U+2000..U+2FFF, 0 for one that 437 lacks.
constexpr auto kByteOfE2 = [] {
  std::array<uint8_t, 0x1000> table{};
  for (char32_t c = 0x2000; c <= kLastMapped; ++c)
    table[c - 0x2000] = kByteOf[c];
  return table;
}();

// The UTF-8 form of each byte: one, two or three bytes, padded to four so that a form is copied
// as one word.
struct Utf8Form {
  char Bytes[4];
  uint8_t Size;
};
constexpr auto kUtf8Of = [] {
  std::array<Utf8Form, 256> table{};
  for (size_t b = 0; b < 256; ++b) {
    const char32_t c = Cp437Char(static_cast<uint8_t>(b));
    if (c < 0x80) {
      table[b] = {{static_cast<char>(c), 0, 0, 0}, 1};
    } else if (c < 0x800) {
      table[b] = {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0, 0},
                  2};
    } else {
      table[b] = {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                   static_cast<char>(0x80 | (c & 0x3F)), 0},
                  3};
    }
  }
  return table;
}();

constexpr uint64_t kHighBits = 0x8080808080808080ull;

uint64_t Load8(const uint8_t* p) {
  uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

// Where the first byte of 128 or above is among eight, from their high bits (not 0).
size_t FirstHighByte(uint64_t high) {
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<size_t>(std::countr_zero(high)) / 8;
  else
    return static_cast<size_t>(std::countl_zero(high)) / 8;
}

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
  // Written through a pointer into room for the worst case (one byte per byte), then cut. Runs of
  // ASCII go eight bytes at a time: each word is stored whole (the output is never ahead of the
  // input) and both move past its ASCII start. The forms of 437's characters (two bytes, or
  // three from 0xE2) are taken by table; anything else, faults included, goes the long way.
  const size_t base = out.size();
  out.resize(base + utf8.size());
  char* dst = out.data() + base;
  const auto* const begin = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto* src = begin;
  const auto* const end = src + utf8.size();
  for (;;) {
    while (end - src >= 8) {
      const uint64_t word = Load8(src);
      std::memcpy(dst, &word, 8);
      const uint64_t high = word & kHighBits;
      if (high != 0) {
        const size_t ascii = FirstHighByte(high);
        src += ascii;
        dst += ascii;
        break;
      }
      src += 8;
      dst += 8;
    }
    while (src < end && *src < 0x80)
      *dst++ = static_cast<char>(*src++);
    if (src == end) break;
    const uint8_t lead = *src;
    uint8_t mapped = 0;
    size_t size = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      if (end - src >= 2 && Continuation(src[1])) {
        mapped = kByteOf[(lead & 0x1Fu) << 6 | (src[1] & 0x3Fu)];
        size = 2;
      }
    } else if (lead == 0xE2 && end - src >= 3 && Continuation(src[1]) && Continuation(src[2])) {
      mapped = kByteOfE2[(src[1] & 0x3Fu) << 6 | (src[2] & 0x3Fu)];
      size = 3;
    }
    if (mapped == 0) {
      const auto at = static_cast<size_t>(src - begin);
      out.resize(base);
      char32_t c = 0;
      if (!NextChar(utf8, at, c, size)) return Utf8Verdict::NotUtf8;
      return IsUtf8(utf8.substr(at)) ? Utf8Verdict::Not437 : Utf8Verdict::NotUtf8;
    }
    *dst++ = static_cast<char>(mapped);
    src += size;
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

size_t Write437AsUtf8(std::string_view bytes, char* out) {
  // Every byte takes its form from the table, ASCII too: in mixed text a test for ASCII costs
  // more than it saves. A form is stored as four bytes, the spare one of the room.
  char* dst = out;
  for (const char ch : bytes) {
    const Utf8Form& form = kUtf8Of[static_cast<uint8_t>(ch)];
    std::memcpy(dst, form.Bytes, 4);
    dst += form.Size;
  }
  return static_cast<size_t>(dst - out);
}

bool HasHighByte(std::string_view bytes) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t n = bytes.size();
  for (; n >= 8; p += 8, n -= 8)
    if (Load8(p) & kHighBits) return true;
  for (; n > 0; ++p, --n)
    if (*p & 0x80) return true;
  return false;
}
