// The text shapes of a command-sequence run.
#include "fuzz_files.h"

#include <fstream>
#include <iterator>

namespace {

constexpr std::string_view kBreak = "\r\n";

std::string Empty(std::mt19937_64&) {
  return {};
}

std::string OneLine(std::mt19937_64&) {
  return "x\r\n";
}

std::string LongLine(std::mt19937_64& rng) {
  std::string line(255, 'w');
  for (size_t i = 0; i < line.size(); i += 7)
    line[i] = ' ';
  // Now and then one character more, which loading wraps.
  if (rng() % 3 == 0) line += 'z';
  return "a\r\n" + line + "\r\nb\r\n";
}

std::string TreeCharacters(std::mt19937_64&) {
  return "int f()\r\n{\r\n\xc3\xc4\xc4\xc4if (x)\r\n\xb3   \xc0\xc4\xc4\xc4y();\r\n\xb3\r\n"
         "\xc0\xc4\xc4\xc4return 0;\r\n}\r\nrow \xb3 a \xb3 b \xb3\r\n\xda\xc4\xbf\r\n\xae\xaf\r\n";
}

std::string ManyLines(std::mt19937_64&) {
  std::string text;
  text.reserve(65535 * 10);
  for (int n = 0; n < 65535; ++n) {
    text += "line ";
    text += std::to_string(n);
    text += kBreak;
  }
  return text;
}

std::string MixedText(std::mt19937_64& rng) {
  static constexpr std::string_view kWords[] = {"alpha", "if", "(x)", "{",  "}",    "return",
                                                "\t",    ";",  "//",  "  ", "Beta", "\xb3"};
  std::string text;
  const int lines = static_cast<int>(rng() % 40) + 1;
  for (int n = 0; n < lines; ++n) {
    text.append(rng() % 4 * 4, ' ');
    const int words = static_cast<int>(rng() % 8);
    for (int w = 0; w < words; ++w) {
      text += kWords[rng() % std::size(kWords)];
      text += ' ';
    }
    text += kBreak;
  }
  return text;
}

// UTF-8 text with accents and tree drawing, now and then spoilt by a sequence that makes it a
// 437 file: a character 437 lacks, a cut-off, overlong or surrogate sequence, a continuation
// byte without a start, a NUL; or a file of a byte order mark alone, or valid up to its last byte.
std::string Utf8Text(std::mt19937_64& rng) {
  static constexpr std::string_view kPieces[] = {"caf\xC3\xA9",
                                                 "\xE2\x94\x9C\xE2\x94\x80\xE2\x94\x80",
                                                 "\xE2\x94\x82  ",
                                                 "\xE2\x94\x94",
                                                 "x = 1;",
                                                 "\xC3\x9C"
                                                 "ber",
                                                 "  if (a)",
                                                 "\t",
                                                 "\xCF\x80r\xC2\xB2"};
  static constexpr std::string_view kSpoilers[] = {
      "\xE2\x82\xAC", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
      "\xC3",         "\xE2\x94",     "\xF0\x9F\x98",
      "\xC0\xAF",     "\xE0\x80\xAF", "\xF0\x82\x82\xAC",
      "\xED\xA0\x80", "\xED\xBF\xBF", "\xF4\x90\x80\x80",
      "a\x80",        "\xFE",         std::string_view("\0", 1),
      "\xEF\xBB\xBF"};
  if (rng() % 16 == 0) return "\xEF\xBB\xBF"; // a byte order mark and nothing else
  std::string text = rng() % 4 == 0 ? "\xEF\xBB\xBF" : "";
  const int lines = static_cast<int>(rng() % 30) + 1;
  for (int n = 0; n < lines; ++n) {
    if (rng() % 20 == 0) { // 255 characters that take more than 255 bytes, now and then one more
      for (int i = 0; i < 255; ++i)
        text += "\xC3\xA9";
      if (rng() % 2 == 0) text += 'x';
    }
    const int pieces = static_cast<int>(rng() % 6);
    for (int p = 0; p < pieces; ++p)
      text += kPieces[rng() % std::size(kPieces)];
    if (rng() % 16 == 0) text += kSpoilers[rng() % std::size(kSpoilers)];
    text += kBreak;
  }
  if (rng() % 8 == 0) text += "end\xE2\x94"; // valid up to the last byte
  return text;
}

std::string HtmlPage(std::mt19937_64&) {
  return "<html>\r\n <head><title>t</title></head>\r\n <body>\r\n  <p>one <b>two</b></p>\r\n"
         "  <script>var a = 1;</script>\r\n </body>\r\n</html>\r\n";
}

constexpr FileShape kShapes[] = {
    {"empty.txt", Empty},       {"one.txt", OneLine},    {"long.txt", LongLine},
    {"tree.c", TreeCharacters}, {"many.txt", ManyLines}, {"mixed.c", MixedText},
    {"page.htm", HtmlPage},     {"utf8.c", Utf8Text},
};

} // namespace

const FileShape* FileShapes(size_t& count) {
  count = std::size(kShapes);
  return kShapes;
}

size_t LargestShape() {
  return 4;
}

bool WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
