// The insert commands: date, file name, developer name and special character.
#include "block_fixture.h"

#include "commands/insert_commands.h"

namespace {

// Inserts text at the cursor, by command code or by direct call, and checks that it goes in as it
// stands, even when it begins with a sign such as # or =. Text inserted by a date or file name
// command is also expected to become the block.
class InsertTest : public BlockTest {
protected:
  // The insertion leaves the gap's blanks after the text.
  std::string Trimmed(int n) {
    std::string text = Text(n);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

TEST_F(InsertTest, TheInsertedTextBecomesTheBlock) {
  struct Case {
    const char* Code;
    std::string Date;
    std::string After;
  };
  Window.File.FileName = "/home/u/Page.htm";
  // The file name goes in without its folders, and an empty date leaves the line as it was.
  for (const Case& c :
       {Case{"aD", "22/12/2026", "ab22/12/2026cd"}, Case{"aD", "#literal", "ab#literalcd"},
        Case{"aD", "", "abcd"}, Case{"aN", "", "abPage.htmcd"}}) {
    Load({"abcd"}, 1, 3);
    Session.SessionDate = c.Date;
    Run(c.Code);
    EXPECT_EQ(Trimmed(1), c.After) << c.Code << " " << c.Date;
    if (c.After != "abcd") {
      // The 4 is the length of "abcd": a ten-character date gives 3 + 14 - 4 = 13, one column past
      // its end.
      EXPECT_EQ(BlockAt(), "1:3-1:" + std::to_string(3 + c.After.size() - 4));
      EXPECT_EQ(Window.Caption[0], kCaptionBlockShown);
    }
  }
}

TEST_F(InsertTest, TheSelectedDeveloperNameGoesInLiterally) {
  Load({"x"}, 1, 2);
  Session.DeveloperList = {"Ann", "=Bob"};
  Session.DeveloperSelected = 1;
  Run("aU");
  EXPECT_EQ(Trimmed(1), "x=Bob");
  // An index of -1 means no selection.
  Session.DeveloperSelected = -1;
  EXPECT_FALSE(InsertSelectedDeveloper(Window));
  EXPECT_EQ(Trimmed(1), "x=Bob");
}

TEST_F(InsertTest, SpecialCharacterGoesInLiterallyOrToTheClipboard) {
  Load({"ab"}, 1, 2);
  InsertSpecialChar(Window, {"&amp;", false});
  EXPECT_EQ(Trimmed(1), "a&amp;b");
  InsertSpecialChar(Window, {"!x", true});
  EXPECT_EQ(Clip(), "!x");
  EXPECT_EQ(Trimmed(1), "a&amp;b");
}

} // namespace
