// The options file: its lines read into settings and written back, and its round trip.
#include <gtest/gtest.h>

#include "mainwin/options_file.h"

namespace {

// Holds an attribute line without its last character, the line spacing, which both uses of this
// constant append. The fields between ## marks are fourteen hex digits read as seven bytes, the
// font name, and a bold letter with the font size directly behind it.
constexpr const char* kAttr = "B0B0B00BE070B0##Terminal##Y9";

// The order is fixed, because the tests replace and compare entries by index: 8 is the options
// line, 10 to 13 the attribute lines, 17 opens the developer list, 20 is the browser line, 21 the
// date, and the recent files start at 22. An entry added in the middle would shift them all.
std::vector<std::string> ValidLines() {
  std::vector<std::string> lines = {"h0", "h1", "About caption",
                                    "h3", "h4", "h5",
                                    "h6", "h7", "YNYYYYYYYYYYYYYY##8##4##7000##/srv/pages/",
                                    "h9"};
  for (int i = 0; i < 4; ++i)
    lines.push_back(std::string(kAttr) + '`');
  lines.insert(lines.end(),
               {"h14", "=one", "=two", "####BX", "Ann", "Bob", "####@Z/usr/bin/web -new **",
                "####01/02/2026", "/home/u/a.txt", "/home/u/B.htm", "####"});
  return lines;
}

TEST(OptionsFile, ReadsEveryField) {
  const OptionsRead read = ReadOptionsLines(ValidLines());
  const OptionsSettings& s = read.Settings;
  EXPECT_TRUE(read.Problems.empty());
  EXPECT_EQ(s.Flags, "YNYYYYYYYYYYYYYY");
  EXPECT_EQ(s.TabWidth, 8);
  EXPECT_EQ(s.SaveTimeMinutes, 4);
  EXPECT_EQ(s.RecoveryLimit, 7000);
  EXPECT_EQ(s.DefaultFolder, "/srv/pages/");
  EXPECT_EQ(s.KindAttr[0].FontName, "Terminal");
  EXPECT_EQ(s.KindAttr[0].Bold, 'Y');
  EXPECT_EQ(s.KindAttr[0].FontSize, 9);
  // The digit pairs count from zero, so B0, B0, B0, 0B makes 0x0B entry 3.
  EXPECT_EQ(s.KindAttr[3].B[3], 0x0B);
  // The spacing is a character code less 46: '`' is 96, which gives 50.
  EXPECT_EQ(s.LineSpacing[2], 50);
  EXPECT_EQ(s.Developers, (std::vector<std::string>{"Ann", "Bob"}));
  // The letter after #### counts from '@', so 'B' selects the second name and '@' selects none.
  EXPECT_EQ(s.DeveloperSelected, 2);
  // The command starts after the first six characters of its line and gains a trailing blank.
  EXPECT_EQ(s.BrowserCommand, "/usr/bin/web -new ** ");
  EXPECT_EQ(s.RecentFiles, (std::vector<std::string>{"/home/u/a.txt", "/home/u/B.htm"}));
}

// A line may stop after the tab width without being a problem. The fields it lacks take their
// defaults: save time 0, limit 5000 and no folder.
TEST(OptionsFile, AnOptionsLineEndingAfterTheTabWidthKeepsTheOtherDefaults) {
  std::vector<std::string> lines = ValidLines();
  lines[8] = "YYYYYYYYYYYYYYYY##6";
  const OptionsRead read = ReadOptionsLines(lines);
  EXPECT_TRUE(read.Problems.empty());
  EXPECT_EQ(read.Settings.TabWidth, 6);
  EXPECT_EQ(read.Settings.SaveTimeMinutes, 0);
  EXPECT_EQ(read.Settings.RecoveryLimit, 5000);
  EXPECT_EQ(read.Settings.DefaultFolder, "");
}

// Both forms mean that no browser is chosen, yet they read differently: text after the
// six-character prefix gains the trailing blank, while a bare #### leaves the default "nil"
// without one.
TEST(OptionsFile, ABrowserLineOfNilMeansNoneChosen) {
  std::vector<std::string> lines = ValidLines();
  lines[20] = "####@ nil";
  EXPECT_EQ(ReadOptionsLines(lines).Settings.BrowserCommand, "nil ");
  lines[20] = "####";
  EXPECT_EQ(ReadOptionsLines(lines).Settings.BrowserCommand, "nil");
}

// Line is an index into ValidLines(), and Text replaces that entry, so each case has exactly one
// bad line.
struct BadLine {
  int Line;
  std::string Text;
};

class OptionsFileCorrupt : public testing::TestWithParam<BadLine> {};

// Each unreadable line keeps the defaults of what it holds, is reported, and is written afresh.
TEST_P(OptionsFileCorrupt, KeepsDefaultsReportsAndRepairs) {
  std::vector<std::string> lines = ValidLines();
  lines[GetParam().Line] = GetParam().Text;
  const OptionsRead read = ReadOptionsLines(lines);
  ASSERT_FALSE(read.Problems.empty());
  // The braces build a vector holding the one index. Repair must name the replaced line and no
  // other, since it decides what gets rewritten below.
  ASSERT_EQ(read.Repair, std::vector<int>{GetParam().Line});
  const OptionsSettings defaults;
  // Saving is off here, so the bad line would be carried over as it stands if Repair did not list
  // it.
  const std::vector<std::string> written =
      BuildOptionsLines(lines, read.Settings, false, read.Repair);
  const OptionsRead again = ReadOptionsLines(written);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(again.Problems.empty()) << again.Problems.front();
  if (GetParam().Line == kOptionsLine)
    EXPECT_EQ(again.Settings.Flags.size(), 16u);
  else
    EXPECT_EQ(again.Settings.KindAttr[GetParam().Line - kFirstAttrLine].FontName, "Terminal");
}

// The options line fails on too few flags, a tab width that is no number, a limit without its
// closing ##, a flag other than Y or N, and a limit of 99. The attribute lines fail on '!', whose
// code 33 lies below the spacing offset, on a digit that is not hex, on a missing font size, and
// on a line cut short.
INSTANTIATE_TEST_SUITE_P(
    Lines, OptionsFileCorrupt,
    testing::Values(BadLine{8, "YYYY"}, BadLine{8, "YYYYYYYYYYYYYYYY##x4##0##5000##"},
                    BadLine{8, "YYYYYYYYYYYYYYYY##4##0##5000"}, BadLine{8, "YYYYYYYYYYYYYYQY##4"},
                    BadLine{8, "YYYYYYYYYYYYYYYY##4##0##99##/x/"},
                    BadLine{10, "B0B0B00BE070B0##Terminal##N9!"},
                    BadLine{11, "G0B0B00BE070B0##Terminal##N9`"},
                    BadLine{12, "B0B0B00BE070B0##Terminal##Nx`"}, BadLine{13, "B0B0"}));

TEST(OptionsFile, ATruncatedFileReadsAsDefaultsAndWritesAValidFile) {
  std::vector<std::string> lines = ValidLines();
  // Entries 0 to 8 remain, so the options line is still read in full and the tab width is 8, while
  // everything after it falls back to defaults.
  lines.resize(9);
  const OptionsRead read = ReadOptionsLines(lines);
  EXPECT_FALSE(read.Problems.empty());
  EXPECT_EQ(read.Settings.TabWidth, 8);
  EXPECT_EQ(read.Settings.BrowserCommand, "nil");
  const OptionsRead again =
      ReadOptionsLines(BuildOptionsLines(lines, read.Settings, false, read.Repair));
  EXPECT_TRUE(again.Problems.empty()) << again.Problems.front();
}

// With saving off, the flags and fonts stay as the old lines have them, but developers, recent
// files, date and line spacing are written from the settings.
TEST(OptionsFile, WithoutSaveOptionsOnlyTheAlwaysSavedPartsChange) {
  std::vector<std::string> lines = ValidLines();
  OptionsSettings s = ReadOptionsLines(lines).Settings;
  s.Flags = "NNNNNNNNNNNNNNNN";
  s.KindAttr[0].FontName = "Other";
  s.Developers.push_back("Cy");
  s.RecentFiles = {"/new.txt"};
  s.LineSpacing[0] = 40;
  s.SessionDate = "22/12/2026";
  const std::vector<std::string> out = BuildOptionsLines(lines, s, false);
  EXPECT_EQ(out[8], lines[8]);
  // The attribute line is mixed: its text is the old one, with Terminal rather than Other, and
  // just the last character changes, to 'V' for spacing 40 (86 less 46).
  EXPECT_EQ(out[10], std::string(kAttr) + 'V');
  EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 8),
            std::vector<std::string>(lines.begin(), lines.begin() + 8));
  EXPECT_EQ(std::vector<std::string>(out.begin() + 14, out.end()),
            (std::vector<std::string>{"h14", "=one", "=two", "####BX", "Ann", "Bob", "Cy",
                                      "####@Z/usr/bin/web -new **", "####22/12/2026", "/new.txt",
                                      "####"}));
  // The same settings with saving on now replace the flags and the font name too.
  const std::vector<std::string> saved = BuildOptionsLines(lines, s, true);
  EXPECT_EQ(saved[8], "NNNNNNNNNNNNNNNN##8##4##7000##/srv/pages/");
  EXPECT_EQ(saved[10], "B0B0B00BE070B0##Other##Y9V");
}

// Every value the spacing commands can reach is written as one that reads back as itself or its
// nearest representable neighbour, never as a change of the font size.
TEST(OptionsFile, LineSpacingNeverChangesTheFontSize) {
  for (int value = 0; value <= 300; ++value) {
    OptionsSettings s;
    s.LineSpacing = {value, value, value, value};
    // An empty list stands for having no earlier file, so every line has to come from the
    // settings.
    const OptionsRead read = ReadOptionsLines(BuildOptionsLines({}, s, true));
    ASSERT_TRUE(read.Problems.empty()) << value;
    EXPECT_EQ(read.Settings.KindAttr[0].FontSize, 9) << value;
    const int back = read.Settings.LineSpacing[0];
    // Spacings 2 to 11 would be coded 48 to 57, the digits '0' to '9', and would be read as more
    // digits of the font size. They move to 1 or 12, whichever is nearer. The top is 209 because
    // 209 + 46 is 255, the largest byte.
    if (value <= 1 || (value >= 12 && value <= 209))
      EXPECT_EQ(back, value);
    else if (value <= 6)
      EXPECT_EQ(back, 1);
    else if (value <= 11)
      EXPECT_EQ(back, 12);
    else
      EXPECT_EQ(back, 209);
  }
}

TEST(OptionsFile, TerminalNinePointBoldSpacingFifty) {
  ScreenAttr attr;
  attr.Bold = 'Y';
  EXPECT_EQ(AttrText(attr) + LineSpacingChar(50), "B0B0B00BE070B0##Terminal##Y9`");
}

} // namespace
