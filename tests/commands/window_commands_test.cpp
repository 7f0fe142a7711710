// Window mode commands: cross-hair, tab line, dots, colour markers, going to a line or column.
#include "command_fixture.h"

#include "commands/number_prompt.h"
#include "editor/caret.h"
#include "editor/display_group.h"

namespace {

using WindowCommandTest = CommandTest;

// The result is optional so that the number 0 and no number stay apart: "0" gives 0, while an
// empty text or a lone sign gives nothing. One sign may lead, and everything after it has to be a
// digit; a leading blank or a trailing letter is not skipped over.
TEST(WholeNumberTest, AcceptsSignedDigitsOnly) {
  struct Case {
    const char* Text;
    std::optional<long> Value;
  };
  for (const Case& c :
       {Case{"12", 12}, Case{"+3", 3}, Case{"-5", -5}, Case{"0", 0}, Case{"", std::nullopt},
        Case{"+", std::nullopt}, Case{"++1", std::nullopt}, Case{"1x", std::nullopt},
        Case{" 1", std::nullopt}, Case{"abc", std::nullopt}})
    EXPECT_EQ(WholeNumber(c.Text), c.Value) << c.Text;
}

TEST_F(WindowCommandTest, GoToLineIsAbsoluteOrRelativeAndStopsAtTheEnds) {
  struct Case {
    int From;
    const char* Entry;
    int To;
  };
  for (const Case& c : {Case{3, "7", 7}, Case{3, "+0", 3}, Case{3, "-5", 1}, Case{3, "+4", 7},
                        Case{3, "99", 20}, Case{12, "-20", 1}, Case{5, "0", 5}}) {
    LoadNumbered(c.From, 4);
    // The answer has to be queued before the command runs, because the command asks for it while
    // running.
    Dialogs.Answer(std::string("text:") + c.Entry);
    Run("cL");
    EXPECT_EQ(Window.File.CurLineNo, c.To) << c.From << " " << c.Entry;
    // The line number and the current line are kept apart in the file record, so the text is read
    // as well to prove that they moved together.
    EXPECT_EQ(TextOf(Cur()), "line " + std::to_string(c.To)) << c.Entry;
    EXPECT_EQ(Col(), 4) << c.Entry;
  }
}

TEST_F(WindowCommandTest, GoToLineAsksWithTheRangeAndTheCurrentLine) {
  LoadNumbered(3);
  Dialogs.Answer("text:12");
  EXPECT_EQ(Run("cL"), 54);
  EXPECT_EQ(Dialogs.Output(),
            "question: Enter Go to Line Number (1 to 20, currently 3) -> text:12\n");
  // Line 12 is not shown in five rows: it becomes the top line.
  EXPECT_EQ(Window.File.TopLine, Line(12));
  // Rows count from 1, so the top line is row 1.
  EXPECT_EQ(Window.File.CursorRow, 1);
}

TEST_F(WindowCommandTest, GoToLineRejectsAnEntryThatIsNotANumber) {
  LoadNumbered(3);
  // The entry begins with a usable digit on purpose: it is refused as a whole and not read as 7.
  Dialogs.Answer("text:7a");
  Run("cL");
  EXPECT_EQ(Window.File.CurLineNo, 3);
  EXPECT_NE(Dialogs.Output().find("'7a' is not a valid integer value"), std::string::npos);
}

// The refusal comes before the question: no answer is queued, and the output is compared whole, so
// a prompt printed ahead of the message would fail the test.
TEST_F(WindowCommandTest, GoToLineIsRefusedInTreeTrimMode) {
  LoadNumbered(3);
  Window.File.TrimLevel = 1;
  Run("cL");
  EXPECT_EQ(Dialogs.Output(),
            "message 37: Block Copy/Cut/Paste/Delete operations not allowed in tree-trim mode\n");
}

// Signed entries are relative as for lines: from column 5, "+3" gives 8 and "-9" would give -4,
// which is held at 1. "0" stays at 5, and "300" is held at 254.
TEST_F(WindowCommandTest, GoToColumnIsHeldBetweenOneAnd254) {
  struct Case {
    int From;
    const char* Entry;
    int To;
  };
  for (const Case& c : {Case{5, "300", 254}, Case{5, "+3", 8}, Case{5, "-9", 1}, Case{5, "0", 5},
                        Case{5, "12", 12}}) {
    LoadNumbered(2, c.From);
    Dialogs.Answer(std::string("text:") + c.Entry);
    Run("cO");
    EXPECT_EQ(Col(), c.To) << c.Entry;
  }
  EXPECT_NE(Dialogs.Output().find("Go to Column Number (1 to 6, currently 5)"), std::string::npos);
}

TEST_F(WindowCommandTest, ColumnBeyondTheWindowScrollsIntoView) {
  LoadNumbered(2, 1);
  Dialogs.Answer("text:200");
  Run("cO");
  EXPECT_LE(Window.File.LeftCol, 200);
  // LeftCol + ColsVisible is the first column to the right of the window, so it has to be greater
  // than 200, not equal to it. Which column ends up leftmost is left open.
  EXPECT_GT(Window.File.LeftCol + Window.File.ColsVisible, 200);
}

// A marker counts where the text of a line starts, after blanks and tree characters, so the pair
// inside "a<<b" and the single sign of "<x" stay. The two characters taken out come back as spaces
// at the end: "<<red" becomes "red" and two spaces, still five long. The sixth line lies below the
// block.
TEST_F(WindowCommandTest, ColourMarkersAreRemovedKeepingTheLength) {
  Load({"<<red", "  >>blue  x", "\xB3 <<tree", "a<<b", "<x", "<<outside"});
  SetBlock(1, 1, 5, 1);
  EXPECT_EQ(Run("cD"), 22);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"red  ", "  blue  x  ", "\xB3 tree  ", "a<<b", "<x",
                                               "<<outside"}));
  EXPECT_EQ(Line(1)->ChangeState, 2);
  EXPECT_EQ(Line(4)->ChangeState, 0);
  EXPECT_EQ(Window.File.Modified, 1);
}

TEST_F(WindowCommandTest, ColourMarkersNeedABlock) {
  Load({"<<red"});
  Run("cD");
  EXPECT_EQ(Text(1), "<<red");
  EXPECT_EQ(Window.File.Modified, 0);
}

// Both kinds of dots may be off, but not both on: turning one on turns the other off. The second
// "aR" turns red off without bringing gold back.
TEST_F(WindowCommandTest, RedAndGoldDotsExcludeEachOther) {
  LoadNumbered();
  Session.RedDots = true;
  Session.GoldDots = false;
  Run("aJ");
  EXPECT_TRUE(Session.GoldDots);
  EXPECT_FALSE(Session.RedDots);
  Run("aR");
  EXPECT_TRUE(Session.RedDots);
  EXPECT_FALSE(Session.GoldDots);
  Run("aR");
  EXPECT_FALSE(Session.RedDots);
  EXPECT_FALSE(Session.GoldDots);
}

TEST_F(WindowCommandTest, TabLineFollowsTheBoxOrTurnsIt) {
  LoadNumbered();
  // From the key: box and entry agree, so the box turns and the line shows.
  EXPECT_EQ(Run("cT"), 22);
  EXPECT_TRUE(Window.Screen.TabLineShown);
  EXPECT_TRUE(Window.Screen.Status.TabLineChecked);
  // From a click: the box has turned already; the entry follows it.
  Window.Screen.Status.TabLineChecked = false;
  // The command tells a click from the key by comparing the box with the line. Turning the box
  // blindly here would check it again and undo the click.
  Run("cT");
  EXPECT_FALSE(Window.Screen.TabLineShown);
  EXPECT_FALSE(Window.Screen.Status.TabLineChecked);
}

TEST_F(WindowCommandTest, CrossHairReplacesTheCaretAndGivesItBack) {
  LoadNumbered();
  Window.File.CaretState = kCaretShown;
  EXPECT_EQ(Run("CH"), 32);
  EXPECT_TRUE(Window.Screen.CrossHairWanted);
  EXPECT_EQ(Window.File.CaretState, kCaretCrossHair);
  Run("CH");
  EXPECT_FALSE(Window.Screen.CrossHairWanted);
  // The test asks just that the cross-hair state is left, not which caret state follows.
  EXPECT_NE(Window.File.CaretState, kCaretCrossHair);
}

TEST_F(WindowCommandTest, InsertModeShowsInTheCrossHairColour) {
  LoadNumbered();
  Window.File.ExtraAttr = 0x9E; // red on aqua
  Window.File.CharWidth = 8;
  Run("IN");
  // One run ends in overwrite, so the fixture starts in insert mode. Overwrite takes the high half
  // of ExtraAttr, 9, and insert the low half, E.
  EXPECT_FALSE(Window.InsertMode);
  EXPECT_EQ(Window.Screen.CrossColour, 0x9);
  EXPECT_EQ(Window.File.CaretWidth, 8);
  EXPECT_EQ(Window.Screen.Status.InsOvr.Caption, "Overwrite");
  Run("IN");
  EXPECT_EQ(Window.Screen.CrossColour, 0xE);
  EXPECT_EQ(Window.File.CaretWidth, 2);
  EXPECT_EQ(Window.Screen.Status.InsOvr.Caption, "Insert");
}

// A cross-hair colour that is the text's background would hide the lines.
TEST_F(WindowCommandTest, TheCrossHairNeverTakesTheTextBackground) {
  struct Case {
    uint8_t Text;
    uint8_t Extra;
    bool Insert;
    uint8_t Colour;
  };
  // The wanted colour is the low half of Extra for insert and the high half for overwrite. It is
  // compared with the low half of Text, the background. On a match red, 9, is taken, and if the
  // background is 9 itself, the high half of Text: 0xF9 gives 0xF.
  for (const Case& c : {Case{0xB0, 0xB0, true, 0x9},    // the shipped colours: red stands in
                        Case{0xB0, 0xB0, false, 0xB},   // overwrite: yellow, as asked
                        Case{0xB0, 0x0B, false, 0x9},   // a black foreground on black text
                        Case{0xF9, 0xA9, true, 0xF},    // text on red: the text colour
                        Case{0xB0, 0x9E, true, 0xE}}) { // a visible colour is kept
    LoadNumbered();
    Window.File.TextAttr = c.Text;
    Window.File.ExtraAttr = c.Extra;
    // The mode carries over from the setup, and the colour is worked out when the command runs. If
    // the mode is already the wanted one, it is turned away first, so that the next run both ends
    // in it and uses the new attributes.
    if (Window.InsertMode == c.Insert) Run("IN");
    Run("IN");
    ASSERT_EQ(Window.InsertMode, c.Insert);
    EXPECT_EQ(Window.Screen.CrossColour, c.Colour) << int(c.Text) << " " << int(c.Extra);
  }
}

TEST_F(WindowCommandTest, SpinArrowsWidenAndNarrowTheLineSpacingAndMarkItUnkept) {
  LoadNumbered(1, 1);
  Window.Screen.FontHeight = 16;
  Window.Screen.LineSpacingTag = 50;
  Run("YL");
  Run("YL");
  EXPECT_EQ(Window.File.LineHeight, 18);
  Run("XL");
  EXPECT_EQ(Window.File.LineHeight, 17);
  EXPECT_EQ(Window.Screen.Status.LineSpace.Bg, 9) << "red until the spacing is kept";
  // Adding up all four entries spares the test from knowing which one belongs to the window's
  // group.
  EXPECT_EQ(Session.LineSpacing[0] + Session.LineSpacing[1] + Session.LineSpacing[2] +
                Session.LineSpacing[3],
            0)
      << "the group's spacing changes only when the label is clicked";
}

TEST_F(WindowCommandTest, FontDialogTakesADifferentFontAndWarnsWhenItCannotTree) {
  struct Case {
    const char* Answer;
    const char* Name;
    int Size;
    bool Bold;
    const char* Shown; // what the dialog box printed after the question
  };
  // The order matters for the check after the loop: "MS LineDraw" is the last font that is taken,
  // and the three answers behind it must leave the group's font alone.
  for (const Case& c :
       {Case{"text:Courier,12,bold", "Courier", 12, true, "message 60"},
        Case{"text:MS LineDraw,10", "MS LineDraw", 10, false, ""},
        Case{"cancel", "Terminal", 9, false, ""}, Case{"text:Terminal,9", "Terminal", 9, false, ""},
        Case{"text:Courier", "Terminal", 9, false, ""}}) {
    LoadNumbered(1, 1);
    Window.Screen.FontName = "Terminal";
    Window.Screen.FontSize = 9;
    Window.Screen.Bold = false;
    // Emptying the output here keeps an earlier message 60 from being found again in this case.
    Dialogs.TakeOutput();
    Dialogs.Answer(c.Answer);
    Run("cF");
    EXPECT_EQ(Window.Screen.FontName, c.Name) << c.Answer;
    EXPECT_EQ(Window.Screen.FontSize, c.Size) << c.Answer;
    EXPECT_EQ(Window.Screen.Bold, c.Bold) << c.Answer;
    const std::string output = Dialogs.TakeOutput();
    EXPECT_EQ(output.find("message 60") != std::string::npos, std::string(c.Shown) != "")
        << c.Answer << ": " << output;
  }
  EXPECT_EQ(Session.KindAttr[DisplayGroupOf(Window.WindowKind)].FontName, "MS LineDraw")
      << "the font is kept for the window's display group";
  EXPECT_TRUE(Dialogs.HadUnanswered()) << "a font answer without a size is no answer";
}

TEST_F(WindowCommandTest, FontApplyChangesTheWindowAloneUntilTheDialogsOk) {
  LoadNumbered(1, 1);
  ScreenAttr& group = Session.KindAttr[DisplayGroupOf(Window.WindowKind)];
  // A copy, because group is a reference and shows whatever the command writes into it.
  const std::string groupFont = group.FontName;
  Window.Screen.FontName = groupFont;
  Dialogs.Answer("apply:Courier New,14");
  // Apply leaves the dialog open, so a second answer is needed to close it. Cancel does not take
  // the applied font back from the window.
  Dialogs.Answer("cancel");
  Run("cF");
  EXPECT_EQ(Window.Screen.FontName, "Courier New");
  EXPECT_EQ(Window.Screen.FontSize, 14);
  EXPECT_EQ(group.FontName, groupFont) << "Apply leaves the group's font alone";

  Dialogs.Answer("apply:MS LineDraw,11,bold");
  Dialogs.Answer("ok");
  Run("cF");
  EXPECT_EQ(Window.Screen.FontName, "MS LineDraw");
  EXPECT_TRUE(Window.Screen.Bold);
  EXPECT_EQ(group.FontName, "MS LineDraw") << "OK keeps the applied font for the group";
  EXPECT_EQ(group.FontSize, 11);
  EXPECT_FALSE(Dialogs.HadUnanswered());
}

} // namespace
