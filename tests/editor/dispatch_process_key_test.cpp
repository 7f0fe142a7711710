// The dispatcher: the last code and its case, codes of the wrong length, typing.
#include "editor/edit_fixture.h"
#include "editor/process_key.h"

namespace {

// Sends key codes to ProcessKey and checks both the session's record of the last code and the
// effect on the loaded text. A two-character code is remembered as given and in upper case, and
// counts as plain when the two are equal. A single character is typed at the cursor, while other
// lengths leave everything as it was.
struct CaseOfCode {
  const char* Code;
  const char* Upper;
  bool Plain;
};

class LastCodeTest : public EditTest, public ::testing::WithParamInterface<CaseOfCode> {};

TEST_P(LastCodeTest, RemembersTheCodeAndItsCase) {
  Load({"abc"}, 1, 1);
  ProcessKey(Window, GetParam().Code);
  EXPECT_EQ(Session.LastCode, GetParam().Code);
  EXPECT_EQ(Session.CodeUpper, GetParam().Upper);
  EXPECT_EQ(Session.PlainKey, GetParam().Plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, LastCodeTest,
                         ::testing::Values(CaseOfCode{"AX", "AX", true},
                                           CaseOfCode{"aX", "AX", false},
                                           CaseOfCode{"cZ", "CZ", false},
                                           CaseOfCode{"Z0", "Z0", true}));

TEST_F(EditTest, CodesOfTheWrongLengthDoNothing) {
  Load({"abc"}, 1, 2);
  // A valid code goes first so that LastCode holds a known value for the loop to find unchanged.
  ProcessKey(Window, "DA");
  for (const char* code : {"", "abc", "DAX"}) {
    ProcessKey(Window, code);
    EXPECT_EQ(Text(1), "abc") << code;
    EXPECT_EQ(Col(), 2) << code;
    EXPECT_EQ(Session.LastCode, "DA") << code;
  }
}

TEST_F(EditTest, OneCharacterCodeIsTyped) {
  Load({"abc"}, 1, 2);
  ProcessKey(Window, "Z");
  EXPECT_EQ(Text(1), "aZbc");
  EXPECT_EQ(Col(), 3);
}

TEST_F(EditTest, TheRepaintRequestIsCarriedOut) {
  Load({"abc"}, 1, 2);
  ProcessKey(Window, "Z");
  EXPECT_EQ(Session.RepaintFlags, 0);
  ASSERT_FALSE(Window.File.RowCache.empty());
  EXPECT_EQ(std::string(TextOf(Window.File.RowCache[0].Line)), "aZbc");
}

TEST_F(EditTest, DuringAPanOtherCodesEndThePanAndRun) {
  Load({"abc", "def"}, 1, 1);
  // A nonzero SpinRow means a pan is running; the key must end it and still be typed.
  Session.SpinRow = 1;
  ProcessKey(Window, "x");
  EXPECT_EQ(Session.SpinRow, 0);
  EXPECT_EQ(Text(1).substr(0, 1), "x");
}

} // namespace
