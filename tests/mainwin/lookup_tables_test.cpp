// The colour name list and the HTML character table read from damaged files, the shipped files
// read whole, and the codes a loaded text is looked up as.
#include <gtest/gtest.h>

#include "mainwin/char_panel.h"
#include "mainwin/colour_names.h"
#include "mainwin/html_char_table.h"
#include "support/scratch_folder.h"

namespace {

// Feeds damaged and shipped files to the two table loaders, then looks entries up in the results.
// Each loader returns the entries it could read together with a Problem text, which is empty when
// nothing was wrong. In both tables entry 0 is a placeholder, and the lookups return 0 for a miss,
// so a real hit has an index above 0.
struct ColourCase {
  const char* Bytes;
  std::vector<std::string> Names;
  const char* Problem; // empty when the file reads whole
};

TEST(ColourNames, ADamagedListKeepsWhatCouldBeRead) {
  ScratchFolder scratch;
  for (const ColourCase& c : std::vector<ColourCase>{
           {"-\r\n000000\r\nred\r\nff0000\r\n", {"-", "red"}, ""},
           {"-\r\n000000\r\nred\r\nFF0000\r\nblue\r\n",
            {"-", "red"},
            "has an odd number of lines; 1 entry was left out"},
           {"-\r\n000000\r\nbad\r\nFF00G0\r\nblue\r\n0000FF\r\nshort\r\nFFF\r\n",
            {"-", "blue"},
            "has line 4 that is not six hexadecimal digits; 2 entries were left out"},
           {"", {}, ""},
       }) {
    const ColourNameList list = LoadColourNames(scratch.Write("Colours.shc", c.Bytes));
    std::vector<std::string> names;
    for (const ColourName& name : list.Names)
      names.push_back(name.Name);
    EXPECT_EQ(names, c.Names) << c.Bytes;
    EXPECT_EQ(list.Problem, c.Problem) << c.Bytes;
  }
  // A missing file is a problem, whereas the empty file above is not.
  EXPECT_EQ(LoadColourNames((scratch.Path / "none.shc").string()).Problem,
            "is missing or cannot be read");
}

TEST(ColourNames, TheShippedListHoldsTheNamedColoursAndFindsThemWithoutRegardToCase) {
  const ColourNameList list = LoadColourNames(std::string(QV_DATA_DIR) + "/Colours.shc");
  EXPECT_EQ(list.Problem, "");
  for (const char* name : {"aliceblue", "darkslategrey", "lightgoldenrodyellow", "yellowgreen"})
    EXPECT_GT(NameIndexOfName(list.Names, name), 0u) << name;
  const size_t purple = NameIndexOfName(list.Names, "REBECCAPURPLE");
  // Stops here on a miss, since index 0 would read the placeholder's colour instead.
  ASSERT_GT(purple, 0u);
  EXPECT_EQ(list.Names[purple].Hex, "663399");
  EXPECT_EQ(list.Names[NameIndexOfHex(list.Names, "ffff00")].Name, "yellow");
  EXPECT_EQ(NameIndexOfName(list.Names, list.Names[0].Name), 0u) << "the label is no colour";
  EXPECT_EQ(NameIndexOfHex(list.Names, "123456"), 0u);
}

TEST(HtmlCharTable, ADamagedTableKeepsItsWholeGroups) {
  ScratchFolder scratch;
  const HtmlCharTable table = LoadHtmlCharTable(
      scratch.Write("htmchars.ssc", "none\r\nnone\r\nnone\r\nnone\r\nbad\r\nb\r\n&b;\r\n&#9x;\r\n"
                                    "ampersand\r\n&\r\n&amp;\r\n&#38;\r\ncut\r\n"));
  ASSERT_EQ(table.Entries.size(), 2u);
  EXPECT_EQ(table.Entries[1].Description, "ampersand");
  EXPECT_EQ(table.Problem,
            "has line 8 that is not a numeric code \"&#nnn;\"; 2 entries were left out");
  EXPECT_EQ(LoadHtmlCharTable(std::string(QV_DATA_DIR) + "/htmchars.ssc").Problem, "");
}

TEST(HtmlCharTable, LoadedTextsAreLookedUpAsCodes) {
  const std::vector<HtmlCharEntry> table =
      LoadHtmlCharTable(std::string(QV_DATA_DIR) + "/htmchars.ssc").Entries;
  struct Case {
    std::string Text;
    const char* Code;
    const char* Description; // empty: no such code
  };
  // Codes missing their semicolon get one, and a code with a capital letter also gets a leading U,
  // so "&Agrave" becomes "U&Agrave;" and stays apart from "&agrave;". Texts that are neither a
  // code nor a single character come back unchanged.
  for (const Case& c : std::vector<Case>{
           // A single character is a 437 byte, numbered by its Unicode code point.
           {"\x82", "&#233;", "latin small letter e with acute"},
           {"\xC4", "&#9472;", "box drawings light horizontal"},
           {"\xA9", "&#8976;", ""},
           {"&amp", "&amp;", "ampersand"},
           {"&AMP;", "U&AMP;", ""},
           {"&Agrave", "U&Agrave;", "latin capital letter a with grave"},
           {"&agrave;", "&agrave;", "latin small letter a with grave"},
           {"none", "none", ""},
           {"x y", "x y", ""},
       }) {
    const std::string code = CharPanel::LookupCode(c.Text);
    EXPECT_EQ(code, c.Code) << c.Text;
    const size_t found = FindHtmlCode(table, code);
    // Index 0 is read as not found, so "none" is expected to have no description.
    EXPECT_EQ(found == 0 ? std::string() : table[found].Description, c.Description) << c.Text;
  }
}

} // namespace
