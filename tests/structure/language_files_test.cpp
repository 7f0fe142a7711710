// The template and definition file formats, read and written.
#include <gtest/gtest.h>

#include "structure/language_files.h"
#include "structure/language_syntax.h"

namespace {

// Pins the text formats of language definitions and coding templates by parsing text into a
// LanguageDef, formatting one into text, and doing both in turn. A definition file holds marked
// fields and a format line for comments, then further fields, each closed by a separator; a
// template file holds a label, a hint and a body for each slot. Broken and shortened texts are
// read too, to show which fields survive and that old contents of the record do not.
struct FormatCase {
  const char* Start;
  const char* End;
  char Spacer;
  const char* Column;
  char Case;
  const char* Line;
};

const FormatCase kFormatCases[] = {
    {"//", "", ' ', "0", '0', "//    00/c0"},
    {"/*", "*/", '_', "0", 'l', "/* _ */0/cl"},
    {"#", "", ' ', "0", '0', "#   00/c0"},
    {"C", "", ' ', "1", 'u', "C   01/cu"},
    {"<!-", "-->", '-', "0", '0', "<!- - -->0/c0"},
    {"(*", "*)", ' ', "12", '0', "(*   *)12/c0"},
    {"", "", ' ', "0", '0', "  00/c0"},
};

class FormatLineTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatLineTest, WritesAndReadsBack) {
  const FormatCase& c = GetParam();
  LanguageDef def;
  def.CommentStart = c.Start;
  def.CommentEnd = c.End;
  def.Spacer = c.Spacer;
  def.CommentColumn = c.Column;
  def.CaseConversion = c.Case;
  EXPECT_EQ(FormatFormatLine(def), c.Line);
  LanguageDef read;
  ParseFormatLine(read, c.Line);
  EXPECT_EQ(read.CommentStart, c.Start);
  EXPECT_EQ(read.CommentEnd, c.End);
  EXPECT_EQ(read.Spacer, c.Spacer);
  EXPECT_EQ(read.CommentColumn, c.Column);
  EXPECT_EQ(read.CaseConversion, c.Case);
}

INSTANTIATE_TEST_SUITE_P(Lines, FormatLineTest, testing::ValuesIn(kFormatCases));

// These lines stop early or lack the parts the parser looks for. For most of them just the field
// lengths are checked: up to three characters for a comment marker and two for the column.
TEST(FormatLine, ShortAndBrokenLinesStayInside) {
  const char* lines[] = {"", " ", "//", "// ", "//  ", "/* _", "/c", "# x/c", "  ", "a b c d/"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    LanguageDef def;
    ParseFormatLine(def, line);
    EXPECT_LE(def.CommentStart.size(), 3u);
    EXPECT_LE(def.CommentEnd.size(), 3u);
    EXPECT_LE(def.CommentColumn.size(), 2u);
  }
  LanguageDef def;
  ParseFormatLine(def, "//");
  EXPECT_EQ(def.CommentStart, "//");
  EXPECT_EQ(def.CommentEnd, "");
}

// Sets the fields to values that differ from each other, so that a swapped pair shows in the text.
// Syntax stays empty, which gives the layout without a syntax field; tests that need one set it.
LanguageDef FullDefinition() {
  LanguageDef def;
  def.ContStart = "&+";
  def.ContEnd = "\\";
  def.ContColumn = "6";
  def.QuoteChar = '\'';
  def.Terminator = ';';
  def.Singles = "if \r\nelse \r\n";
  def.CommentStart = "/*";
  def.CommentEnd = "*/";
  def.CommentColumn = "0";
  def.Spacer = '_';
  def.CaseConversion = 'u';
  def.LanguageName = "Example";
  def.VersionDetails = "1.0";
  def.Comments = "two\r\nlines";
  return def;
}

TEST(DefinitionFile, WritesTheLayoutAndReadsItBack) {
  const LanguageDef def = FullDefinition();
  const std::string text = FormatDefinitionFile(def);
  // The singles start right after the terminator character and run to the first separator, line
  // ends included. An empty Syntax adds nothing after the separator that closes the comments.
  EXPECT_EQ(text, "/b&+/e\\/c6/q'/t;if \r\nelse \r\n####/* _ */0/cu####Example####1.0####"
                  "two\r\nlines####");
  LanguageDef read;
  ParseDefinitionFile(read, text);
  EXPECT_EQ(FormatDefinitionFile(read), text);
  EXPECT_EQ(read.Singles, def.Singles);
  EXPECT_EQ(read.Terminator, ';');
  EXPECT_EQ(read.QuoteChar, '\'');
}

TEST(DefinitionFile, SyntaxFieldReadsAndWritesBack) {
  LanguageDef def = FullDefinition();
  def.Syntax = "\r\n/m// \r\n/p#\r\n";
  const std::string text = FormatDefinitionFile(def);
  // A syntax field that is not empty follows the comments and gets a separator of its own. Its
  // leading line end belongs to the field and reads back with it.
  EXPECT_EQ(text, "/b&+/e\\/c6/q'/t;if \r\nelse \r\n####/* _ */0/cu####Example####1.0####"
                  "two\r\nlines####\r\n/m// \r\n/p#\r\n####");
  LanguageDef read;
  ParseDefinitionFile(read, text);
  EXPECT_EQ(read.Syntax, def.Syntax);
  EXPECT_EQ(read.Comments, "two\r\nlines");
  EXPECT_EQ(FormatDefinitionFile(read), text);
}

// Fields ending in "#" would run into the separator after them; they are written so that they
// read back whole, and so are the fields after them.
TEST(DefinitionFile, FieldsEndingInTheSeparatorCharacterReadBackWhole) {
  LanguageDef def = FullDefinition();
  def.Singles = "end#";
  def.LanguageName = "C#";
  def.VersionDetails = "v#";
  def.Comments = "see #";
  def.Syntax = "/p#";
  LanguageDef read;
  ParseDefinitionFile(read, FormatDefinitionFile(def));
  // Singles, comments and syntax are compared by their beginnings because they may come back with
  // something added after the final "#". The name and version have to come back exactly.
  EXPECT_EQ(read.Singles.substr(0, 4), "end#");
  EXPECT_EQ(read.CommentStart, "/*");
  EXPECT_EQ(read.LanguageName, "C#");
  EXPECT_EQ(read.VersionDetails, "v#");
  EXPECT_EQ(read.Comments.substr(0, 5), "see #");
  EXPECT_EQ(read.Syntax.substr(0, 3), "/p#");
  EXPECT_EQ(ParseSyntax(read.Syntax).Directive, "#");
  // What keeps a final "#" apart from the separator must not pile up: writing the fields just read
  // gives the same text again.
  EXPECT_EQ(FormatDefinitionFile(read), FormatDefinitionFile(def));
}

// A file of the first layout has nothing after its comments but a line end.
TEST(DefinitionFile, FirstLayoutFileHasNoSyntax) {
  LanguageDef def = FullDefinition();
  // Set beforehand so that the test fails if parsing leaves the old syntax in place when the file
  // has none.
  def.Syntax = "/p#";
  ParseDefinitionFile(def, "/b/e/c0/q\"/t ####// _  00/c0####N####V####C####\r\n");
  EXPECT_EQ(def.Syntax, "");
  EXPECT_EQ(def.Comments, "C");
  EXPECT_EQ(FormatDefinitionFile(def), "/b/e/c0/q\"/t ####// _  00/c0####N####V####C####");
}

TEST(DefinitionFile, TerminatorIsBlankWhenTheSeparatorFollows) {
  LanguageDef def;
  // The character after "/t" is already the first "#" of the separator. It is not taken as the
  // terminator, since that would leave three "#" and lose the end of the field.
  ParseDefinitionFile(def, "/b/e/c0/q\"/t####// _  00/c0####Name####");
  EXPECT_EQ(def.Terminator, ' ');
  EXPECT_EQ(def.Singles, "");
  EXPECT_EQ(def.QuoteChar, '"');
  EXPECT_EQ(def.CommentStart, "//");
  EXPECT_EQ(def.LanguageName, "Name");
  // The version field has no separator after it: it and the comments stay empty.
  EXPECT_EQ(def.VersionDetails, "");
}

struct BrokenCase {
  const char* Name;
  const char* Text;
  const char* ContStart;
  const char* CommentStart;
  const char* LanguageName;
};

// The continuation start counts only when the later markers and the separator are there too:
// "/bA####" gives none, while "/bA/e/c/q/t####" gives "A". Fields behind a separator are still
// read when the part before it is broken, so "xyz####" does not hide the "//" or the "N" that
// follow.
const BrokenCase kBrokenCases[] = {
    {"Empty", "", "", "", ""},
    {"NoSeparatorAtAll", "/bA/eB/c1/q'/t;", "", "", ""},
    {"MarkersMissing", "/bA####// _  00/c0####N####", "", "//", "N"},
    {"NoBMarker", "xyz####// _  00/c0####N####", "", "//", "N"},
    {"FormatLineOnlySeparators", "/bA/e/c/q/t########N####", "A", "", "N"},
    {"TruncatedAfterT", "/bA/e/c/q'/t", "", "", ""},
    {"OnlySeparators", "####################", "", "", ""},
};

class BrokenDefinitionTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDefinitionTest, ReadsWhatThereIs) {
  // Starting from a filled record means that each empty value expected here was cleared by the
  // parse, not just never set.
  LanguageDef def = FullDefinition();
  ParseDefinitionFile(def, GetParam().Text);
  EXPECT_EQ(def.ContStart, GetParam().ContStart);
  EXPECT_EQ(def.CommentStart, GetParam().CommentStart);
  EXPECT_EQ(def.LanguageName, GetParam().LanguageName);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenDefinitionTest, testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Builds a whole template file: one separator in front, then label, hint and body of each slot,
// each followed by a separator.
std::string TemplateText(const std::string& sep) {
  std::string text = sep;
  for (int slot = 1; slot <= kTemplateSlots; ++slot) {
    const std::string n = std::to_string(slot);
    text += "L" + n + sep + "H" + n + sep + "body " + n + "\r\nline" + sep;
  }
  return text;
}

TEST(TemplateFile, HoldsFiftyFiveSeparatorsAndReadsBack) {
  const std::string text = TemplateText("####");
  size_t count = 0;
  // The search goes on four characters after each hit, so a run of "#" is not counted twice. One
  // leading separator and three for each of 18 slots make 55.
  for (size_t at = text.find("####"); at != std::string::npos; at = text.find("####", at + 4))
    ++count;
  EXPECT_EQ(count, 55u);
  LanguageDef def;
  ParseTemplateFile(def, text);
  EXPECT_EQ(def.Templates[17].Body, "body 18\r\nline");
  EXPECT_EQ(FormatTemplateFile(def), text);
}

TEST(TemplateFile, ABodyEndingInTheControlCharacterReadsBackWhole) {
  LanguageDef def;
  // A body ending in "#" is written with a line end after it, which stays when the file is read:
  // "end#" comes back as "end#\r\n". The label of the next slot shows that the fields behind it
  // have not shifted.
  def.Templates[0].Body = "end#";
  def.Templates[1].Body = "##ENx##";
  def.Templates[1].Label = "L2";
  LanguageDef back;
  ParseTemplateFile(back, FormatTemplateFile(def));
  EXPECT_EQ(back.Templates[0].Body, "end#\r\n");
  EXPECT_EQ(back.Templates[1].Label, "L2");
  EXPECT_EQ(back.Templates[1].Body, "##ENx##\r\n");
}

TEST(TemplateFile, AltBarJoinsTheTwoSlotsOfAButton) {
  LanguageDef def;
  std::string text = "####";
  for (int slot = 1; slot <= kTemplateSlots; ++slot) {
    // Button 2 stands for slots 2 and 11, nine apart, and its entries have index 1. Labels are
    // joined with "/" and hints with " / ".
    std::string label = slot == 2 ? "Ed" : slot == 11 ? "Ex" : slot == 3 ? "Long caption" : "";
    std::string hint = slot == 2 ? "Edit it" : slot == 11 ? "Exit it" : std::string(60, 'h');
    text += label + "####" + hint + "####body####";
  }
  ParseTemplateFile(def, text);
  EXPECT_EQ(def.ButtonCaption[1], "Ed/Ex");
  EXPECT_EQ(def.ButtonHint[1], "Edit it / Exit it");
  EXPECT_EQ(AltButtonHint(def, 2), "Alt+2 = Edit it / Exit it");
  EXPECT_EQ(def.ButtonCaption[2], "Long caption");
  // Slots 1 and 10 both have hints of 60 characters; joined they would make 123, and the button
  // keeps 63.
  EXPECT_EQ(def.ButtonHint[0].size(), 63u);
}

TEST(TemplateFile, OwnSeparatorIsTheFirstFourCharacters) {
  LanguageDef def;
  ParseTemplateFile(def, TemplateText("!!!!"));
  EXPECT_EQ(def.Separator, "!!!!");
  EXPECT_EQ(def.Templates[0].Label, "L1");
  EXPECT_EQ(def.Templates[4].Body, "body 5\r\nline");
}

TEST(TemplateFile, ParsingStopsAtTheFirstMissingSeparator) {
  LanguageDef def;
  std::string text = TemplateText("####");
  // The text now ends in the "H" of slot 3's hint. An unclosed field is dropped, not taken as far
  // as it goes, so the label before it is kept and the hint stays empty.
  text.resize(text.find("H3") + 1); // slot 3's hint has lost its separator
  ParseTemplateFile(def, text);
  EXPECT_EQ(def.Templates[1].Body, "body 2\r\nline");
  EXPECT_EQ(def.Templates[2].Label, "L3");
  EXPECT_EQ(def.Templates[2].Hint, "");
  EXPECT_EQ(def.Templates[3].Label, "");
  // Fewer than four characters cannot name a separator, so the usual one is set. The label left
  // from the parse before has to be gone as well.
  for (const char* shortText : {"", "#", "###"}) {
    ParseTemplateFile(def, shortText);
    EXPECT_EQ(def.Separator, "####");
    EXPECT_EQ(def.Templates[0].Label, "");
  }
}

} // namespace
