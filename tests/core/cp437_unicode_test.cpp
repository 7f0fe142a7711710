// Turning UTF-8 into 437 bytes and back: texts made of pieces whose verdict is known, at every
// position against the eight-byte steps of the conversion.
#include "core/cp437_unicode.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A piece of text: its UTF-8 bytes and what they are. Every piece starts with a byte that
// continues no sequence, so that pieces side by side never join into another character.
struct Piece {
  std::string_view Utf8;
  std::string_view Bytes; // the 437 bytes of a good piece
  enum { Good, Foreign, Broken } Kind;
};

const Piece kPieces[] = {
    {"x", "x", Piece::Good},
    {"int a = 1;", "int a = 1;", Piece::Good},
    {"    ", "    ", Piece::Good},
    {std::string_view("a\0b", 3), std::string_view("a\0b", 3), Piece::Good},
    {"\xC3\xA9", "\x82", Piece::Good},                     // two bytes
    {"\xC2\xA0", "\xFF", Piece::Good},                     // no-break space, the last byte
    {"\xCF\x80", "\xE3", Piece::Good},                     // Greek pi
    {"\xE2\x94\x9C", "\xC3", Piece::Good},                 // tree characters
    {"\xE2\x94\x80\xE2\x94\x80", "\xC4\xC4", Piece::Good}, // two in a row
    {"\xE2\x96\xA0", "\xFE", Piece::Good},                 // the highest character 437 has
    {"\xE2\x82\xA7", "\x9E", Piece::Good},                 // peseta sign
    {"\xE2\x82\xAC", "", Piece::Foreign},                  // euro sign
    {"\xE4\xB8\xAD", "", Piece::Foreign},                  // CJK
    {"\xF0\x9F\x98\x80", "", Piece::Foreign},              // beyond the basic plane
    {"\xCA\x80", "", Piece::Foreign},                      // two bytes, not in 437
    {"\xC3", "", Piece::Broken},                           // cut off
    {"\xE2\x94", "", Piece::Broken},                       // cut off after two of three
    {"\xC3(", "", Piece::Broken},     // cut off by a byte whose low bits would make "\xC3\xA8"
    {"\xE2\x94<", "", Piece::Broken}, // and one that would make a tree character
    {"\xE2(\x80", "", Piece::Broken},
    {"\xF0\x9F\x98", "", Piece::Broken},     // cut off after three of four
    {"a\x80", "", Piece::Broken},            // a continuation without a start
    {"\xC0\xAF", "", Piece::Broken},         // overlong
    {"\xE0\x80\xAF", "", Piece::Broken},     // overlong in three
    {"\xF0\x82\x82\xAC", "", Piece::Broken}, // overlong in four
    {"\xED\xA0\x80", "", Piece::Broken},     // a surrogate
    {"\xED\xBF\xBF", "", Piece::Broken},     // the last surrogate
    {"\xF4\x90\x80\x80", "", Piece::Broken}, // beyond U+10FFFF
    {"\xFE", "", Piece::Broken},             // never in UTF-8
};

struct Text {
  std::string Utf8;
  std::string Bytes;
  Utf8Verdict Verdict = Utf8Verdict::In437;
};

void Add(Text& text, const Piece& piece) {
  text.Utf8 += piece.Utf8;
  text.Bytes += piece.Bytes;
  if (piece.Kind == Piece::Broken)
    text.Verdict = Utf8Verdict::NotUtf8;
  else if (piece.Kind == Piece::Foreign && text.Verdict == Utf8Verdict::In437)
    text.Verdict = Utf8Verdict::Not437;
}

void Check(const Text& text) {
  SCOPED_TRACE(::testing::PrintToString(text.Utf8));
  std::string out = "kept";
  ASSERT_EQ(Utf8To437(text.Utf8, out), text.Verdict);
  EXPECT_EQ(IsUtf8(text.Utf8), text.Verdict != Utf8Verdict::NotUtf8);
  if (text.Verdict != Utf8Verdict::In437) return;
  EXPECT_EQ(out, "kept" + text.Bytes);
  std::string back(Utf8Room(text.Bytes.size()), '\0');
  back.resize(Write437AsUtf8(text.Bytes, back.data()));
  EXPECT_EQ(back, text.Utf8);
}

// Each piece after 0..17 ASCII characters and before 0..17 more, so that it meets every
// position of an eight-byte step and the end of the text.
TEST(Cp437Unicode, EachPieceAtEveryPosition) {
  for (const Piece& piece : kPieces)
    for (size_t before = 0; before < 18; ++before)
      for (size_t after = 0; after < 18; ++after) {
        Text text;
        Add(text, {std::string(before, 'a'), std::string(before, 'a'), Piece::Good});
        Add(text, piece);
        Add(text, {std::string(after, 'z'), std::string(after, 'z'), Piece::Good});
        Check(text);
      }
}

// Random mixes of the pieces, good ones mostly, now and then one that spoils the text.
TEST(Cp437Unicode, RandomMixes) {
  std::mt19937_64 rng(7);
  std::vector<const Piece*> good;
  std::vector<const Piece*> spoilers;
  for (const Piece& piece : kPieces)
    (piece.Kind == Piece::Good ? good : spoilers).push_back(&piece);
  for (int round = 0; round < 3000; ++round) {
    Text text;
    const int pieces = static_cast<int>(rng() % 40);
    for (int i = 0; i < pieces; ++i)
      Add(text, rng() % 24 == 0 ? *spoilers[rng() % spoilers.size()] : *good[rng() % good.size()]);
    Check(text);
  }
}

// Every byte but the high ones is itself; the high ones take the standard table's characters.
TEST(Cp437Unicode, EveryByteWritesItsCharacter) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    std::string utf8(Utf8Room(1), '\0');
    utf8.resize(Write437AsUtf8(byte, utf8.data()));
    std::string back;
    ASSERT_EQ(Utf8To437(utf8, back), Utf8Verdict::In437) << b;
    EXPECT_EQ(back, byte);
    EXPECT_EQ(utf8.size(), b < 128 ? 1u : Cp437Char(static_cast<uint8_t>(b)) < 0x800 ? 2u : 3u);
  }
}

} // namespace
