// The treeing and tree-trim commands through the dispatcher, with their guards.
#include <gtest/gtest.h>

#include <memory>

#include "commands/command_fixture.h"
#include "structure/language_list.h"
#include "structure/tree_engine.h"
#include "structure/tree_trim.h"

namespace {

// Sends treeing and tree-trim keys through ProcessKey on a six-line outline, with "p" and "q" at
// the first level, "a" and "b" at the second, "x" at the third and one comment line. The fixture
// registers a language record for the key "tst", which the file name's ending selects; without a
// record the commands leave the file alone. That list is shared between tests, so it is emptied at
// both ends.
class TreeCommandTest : public CommandTest {
protected:
  void SetUp() override {
    CommandTest::SetUp();
    LanguageDefList().clear();
    auto def = std::make_unique<LanguageDef>();
    def->Key = "tst";
    def->CommentStart = "#";
    LanguageDefList().push_back(std::move(def));
    Load({"p", "  a", "    x", "# note", "  b", "q"}, 3, 1);
    Window.File.FileName = "/w/outline.tst";
  }
  void TearDown() override {
    // A test may finish with trim mode on, so it is ended here, before the language list is
    // emptied and the base fixture is torn down.
    if (Window.File.TrimLevel != 0) TreeFile(Window.File, -1, {}, 'X');
    LanguageDefList().clear();
    CommandTest::TearDown();
  }
  void Key(std::string_view code) {
    // Resetting the index first means a message seen afterwards came from this key.
    Session.LastMessageIndex = -1;
    ProcessKey(Window, code);
  }
};

TEST_F(TreeCommandTest, TreeAndUntree) {
  Key("FD");
  // The connectors are separate strings because "a" and "b" are hex digits: written straight after
  // \xc4 they would be read as part of the escape.
  const std::string tee = "\xc3\xc4", corner = "\xc0\xc4", bar = "\xb3";
  EXPECT_EQ(Texts(), (std::vector<std::string>{"p", tee + "a", bar + " " + corner + "x", "# note",
                                               corner + "b", "q"}));
  EXPECT_EQ(Window.File.Treed, 3);
  EXPECT_EQ(Window.Screen.Status.Tree.Caption, "Treed 3");
  Key("fD");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"p", "  a", "    x", "# note", "  b", "q"}));
  EXPECT_EQ(Window.File.Treed, 0);
}

TEST_F(TreeCommandTest, BlockTreeKeepsTheConnectorOnTheLastSibling) {
  Key("AB");
  EXPECT_EQ(Text(2), "\xb3 a");
  EXPECT_EQ(Text(5), std::string("\xc0\xc4") + "b");
  EXPECT_EQ(BlockTreeStyle, 1);
  // Treeing the file again replaces the block style without an untree in between: the bar and
  // blank before "a" become a tee.
  Key("FD");
  EXPECT_EQ(BlockTreeStyle, 0);
  EXPECT_EQ(Text(2), std::string("\xc3\xc4") + "a");
}

TEST_F(TreeCommandTest, TreeingIsRefusedInTreeTrimMode) {
  Key("AT");
  ASSERT_EQ(Window.File.TrimLevel, 3);
  for (const char* code : {"FD", "fD", "AB"}) {
    Key(code);
    EXPECT_EQ(Session.LastMessageIndex, 1) << code;
    EXPECT_EQ(Text(2), "  a") << code;
  }
}

TEST_F(TreeCommandTest, LevelCodesNeedTreeTrimMode) {
  for (const char* code : {"Z3", "Z0", "Z9"}) {
    Key(code);
    EXPECT_EQ(Session.LastMessageIndex, 5) << code;
    EXPECT_EQ(Window.File.TrimLevel, 0) << code;
  }
}

TEST_F(TreeCommandTest, TreeTrimFoldsAndUnfolds) {
  Key("AT");
  EXPECT_EQ(Window.File.TrimLevel, 3);
  EXPECT_TRUE(Window.TrimSpacersShown);
  EXPECT_TRUE(Window.Screen.Status.TreeTrim.Visible);
  Key("Z1");
  EXPECT_EQ(Window.File.TrimLevel, 1);
  // The cursor was on x (level 3): it moves up to the nearest shown line.
  EXPECT_EQ(Window.File.CurLine, Line(1));
  EXPECT_EQ(Window.File.TopLine, Line(1));
  Key("XT");
  EXPECT_EQ(Window.File.TrimLevel, 2);
  Key("YT");
  // The second YT finds level 1 already reached and stays there. Likewise Z8 below goes no deeper
  // than the outline's 3 levels.
  Key("YT");
  EXPECT_EQ(Window.File.TrimLevel, 1);
  Key("Z8");
  EXPECT_EQ(Window.File.TrimLevel, 3);
  Key("ZS");
  EXPECT_FALSE(Window.TrimSpacersShown);
  EXPECT_FALSE(LineShownInTrim(Window.File, Line(4), Window.TrimSpacersShown));
  Key("AT");
  EXPECT_EQ(Window.File.TrimLevel, 0);
  EXPECT_EQ(TreeNoteOf(Line(4)), nullptr);
  EXPECT_FALSE(Window.Screen.Status.TreeTrim.Visible);
}

TEST_F(TreeCommandTest, HidingSpacersMovesACursorOffAHiddenLine) {
  Key("AT");
  Place(4, 1);
  Key("ZS");
  EXPECT_EQ(Window.File.CurLine, Line(3));
}

TEST_F(TreeCommandTest, ReferenceFilesStayInTreeTrimMode) {
  Window.File.FileKind = kFileKindReference;
  Key("AT");
  // The second AT would normally leave trim mode; for a reference file it is refused with a
  // message and the level stays 3.
  Key("AT");
  EXPECT_EQ(Session.LastMessageIndex, 38);
  EXPECT_EQ(Window.File.TrimLevel, 3);
}

TEST_F(TreeCommandTest, FileTypeWithoutARecordIsNotTreed) {
  Window.File.FileName = "/w/other.zz";
  Key("FD");
  Key("AT");
  EXPECT_EQ(Text(2), "  a");
  EXPECT_EQ(Window.File.TrimLevel, 0);
}

} // namespace
