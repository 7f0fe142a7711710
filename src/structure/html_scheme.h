// The HTML colour scheme and the tag tables, read from the HTML reference file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// Colour letters: the letter at position p (1..16) stands for palette index p - 1.
inline constexpr std::string_view kColourLetters = "BMEONPTSGRLYUFAW";
inline constexpr std::string_view kHtmlReferenceFile = "htm.srf";
// A tag found in no table takes the colour at position 10.
inline constexpr uint8_t kUnknownTagColour = 9;

struct HtmlScheme {
  int Number = 0; // 1..3; 0 = nothing loaded
  uint8_t AttributeColour = 0;
  uint8_t EventColour = 0;
  uint8_t ErrorColour = 0;
  uint8_t Background = 0;
  uint8_t TextAttr = 0;
  uint8_t TreeAttr = 0;
  uint8_t BlockBackground = 0;
  // Lower-case tag name to palette index; "!" is the comment tag.
  std::unordered_map<std::string, uint8_t> PairedTags;
  std::unordered_map<std::string, uint8_t> UnpairedTags;
  std::string FileReferenceAttributes; // names each followed by "|"
};

// Palette index of a colour letter, -1 for any other character.
int ColourLetterIndex(char letter);

// Loads scheme number (1..3) and the tag tables from the whole reference file. On a damaged file
// scheme is left empty and problem says what is wrong.
bool LoadHtmlScheme(std::string_view fileText, int number, HtmlScheme& scheme,
                    std::string& problem);

// The colour of a tag by its lower-case name: the paired table first, then, when asked, the
// unpaired one; kUnknownTagColour when neither lists it.
uint8_t TagColour(const HtmlScheme& scheme, const std::string& name, bool withUnpaired = true);
// The attribute byte of a colour note in colour on the scheme's background.
inline uint8_t NoteAttr(const HtmlScheme& scheme, uint8_t colour) {
  return static_cast<uint8_t>(colour * 16 + scheme.Background);
}
