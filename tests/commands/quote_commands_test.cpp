// The span and check commands: the cursor, the found-text label and the box at the cursor.
#include "block_fixture.h"

#include <memory>
#include <optional>
#include <sstream>

#include "structure/language_list.h"

namespace {

// Keeps what the label showed and where the box opened, at the moment the box is shown.
class PointDialogs : public HeadlessDialogs {
public:
  PointDialogs(std::ostream& out, const EditWindow& window)
      : HeadlessDialogs(out), Window(window) {}
  BoxAnswer BoxAt(ScreenPoint at, BoxKind kind, BoxButtons buttons,
                  std::string_view text) override {
    Point = at;
    const InfoBox& label = Window.Screen.FoundText;
    if (label.Shown) Label = label;
    return HeadlessDialogs::BoxAt(at, kind, buttons, text);
  }
  const EditWindow& Window;
  std::optional<ScreenPoint> Point;
  std::optional<InfoBox> Label;
};

// A screen whose window stands at 100, 50.
struct OffsetSink : ViewSink {
  void RowsChanged(ScreenRow, ScreenRow, bool) override {}
  void CursorPlaced() override {}
  void LayoutChanged() override {}
  ScreenPoint ToScreen(int32_t x, int32_t y) const override { return {x + 100, y + 50}; }
};

class QuoteCommandTest : public BlockTest {
protected:
  void SetUp() override {
    BlockTest::SetUp();
    auto def = std::make_unique<LanguageDef>();
    def->Key = "pas";
    def->QuoteChar = '\'';
    LanguageDefList().push_back(std::move(def));
    Window.File.FileName = "/tmp/unit.pas";
    Window.File.CharWidth = 8;
    Window.File.LineHeight = 16;
    Window.File.TextLeft = 14;
    Window.Screen.Sink = &Sink;
    InstallDialogs(&Boxes);
  }
  void TearDown() override {
    InstallDialogs(nullptr);
    Window.Screen.Sink = nullptr;
    LanguageDefList().clear();
    BlockTest::TearDown();
  }

  std::ostringstream Out;
  OffsetSink Sink;
  PointDialogs Boxes{Out, Window};
};

TEST_F(QuoteCommandTest, SpanMovesToThePairStartAndLabelsThePair) {
  Load({"writeln('it''s', x);"}, 1, 15);
  Run("CQ");
  EXPECT_EQ(Out.str(), "message: Parenthesis/quote match in above line\n");
  EXPECT_EQ(Col(), 9);
  ASSERT_TRUE(Boxes.Label);
  EXPECT_EQ(Boxes.Label->Text, "'it''s'");
  EXPECT_EQ(Boxes.Label->X, 14 + 8 * 8 - 5);
  EXPECT_EQ(Boxes.Label->Width, 7 * 8 + 2);
  // The box opens below the cursor's cell, on the screen.
  ASSERT_TRUE(Boxes.Point);
  EXPECT_EQ(Boxes.Point->X, 14 + 8 * 8 + 100);
  EXPECT_EQ(Boxes.Point->Y, 16 + 50);
  // The label stays after the box until the cursor is placed again.
  EXPECT_TRUE(Window.Screen.FoundText.Shown);
}

TEST_F(QuoteCommandTest, SpanWithoutPartnerLabelsOneCharacter) {
  Load({"  x := f(a[1);"}, 1, 1);
  Run("CQ");
  EXPECT_EQ(Out.str(), "message: No match found for above parenthesis/quote\n");
  EXPECT_EQ(Col(), 9);
  ASSERT_TRUE(Boxes.Label);
  EXPECT_EQ(Boxes.Label->Text, "(");
  Place(1, 14);
  Run("CQ");
  EXPECT_EQ(Out.str(), "message: No match found for above parenthesis/quote\n"
                       "message: No parenthesis/quotes found from cursor in above line\n");
  EXPECT_EQ(Col(), 14);
}

TEST_F(QuoteCommandTest, CheckFindsTheFirstOpenPairOfTheLineAndHidesTheLabelAfterTheBox) {
  Load({"ok (1)", "if (a and (b) then", "z"}, 2, 1);
  Run("cQ");
  EXPECT_EQ(Out.str(), "message: No Match found in line for the above parenthesis/quote\n");
  EXPECT_EQ(LineNumberOf(Cur()), 2);
  EXPECT_EQ(Col(), 4);
  ASSERT_TRUE(Boxes.Label);
  EXPECT_EQ(Boxes.Label->Text, "(");
  EXPECT_EQ(Boxes.Label->X, 14 + 3 * 8);
  EXPECT_FALSE(Window.Screen.FoundText.Shown);
  Place(1, 1);
  Run("cQ");
  EXPECT_EQ(Out.str().substr(Out.str().rfind("message")),
            "message: No parenthesis/quote mismatches in above line\n");
}

TEST_F(QuoteCommandTest, CheckOfARectangleLooksOnlyAtItsColumns) {
  // Brackets outside the columns 3..8 do not count; a pair that closes only beyond them is open.
  Load({"([ab(1)", "x)  [c]  ]", "ab(d e  )", "last"}, 1, 4);
  Session.BlockRect = true;
  SetBlock(1, 3, 2, 9);
  Run("cQ");
  EXPECT_EQ(Out.str(), "message: No parenthesis/quote mismatches in enclosing block\n");
  SetBlock(1, 3, 3, 9);
  Run("cQ");
  EXPECT_EQ(LineNumberOf(Cur()), 3);
  EXPECT_EQ(Col(), 3);
  // The cursor outside the block checks its own line alone.
  Place(4, 1);
  Run("cQ");
  EXPECT_EQ(Out.str().substr(Out.str().rfind("message")),
            "message: No parenthesis/quote mismatches in above line\n");
}

TEST_F(QuoteCommandTest, CheckOfAWrapBlockTakesWholeLines) {
  Load({"begin f(1);", "g(2", "end"}, 1, 8);
  Session.BlockRect = false;
  SetBlock(1, 7, 2, 2);
  Run("cQ");
  EXPECT_EQ(Out.str(), "message: No Match found in line for the above parenthesis/quote\n");
  EXPECT_EQ(LineNumberOf(Cur()), 2);
  EXPECT_EQ(Col(), 2);
}

} // namespace
