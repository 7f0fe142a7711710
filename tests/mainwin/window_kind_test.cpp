// Window kinds, their captions and display groups.
#include <gtest/gtest.h>

#include "mainwin/window_kind.h"

namespace {

// Checks how a key and its registration flag map to a window kind, and which caption prefix a kind
// gets. A KindCase row holds the two inputs and the expected number; the parameterised suite hands
// it to WindowKindOf, so a further case needs only a further row. Captions are checked apart, by
// direct calls.
struct KindCase {
  const char* Key;
  bool Registered;
  int Kind;
};

class WindowKindCase : public testing::TestWithParam<KindCase> {};

TEST_P(WindowKindCase, FollowsTheOrderOfTheTests) {
  const KindCase& c = GetParam();
  EXPECT_EQ(WindowKindOf(c.Key, c.Registered), c.Kind);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowKindCase,
                         testing::Values(KindCase{"ksd", true, 1}, KindCase{"gui", true, 2},
                                         KindCase{"oo", true, 3}, KindCase{"mm", true, 4},
                                         KindCase{"htm", true, 7}, KindCase{"pl", true, 6},
                                         KindCase{"nil", true, 6},
                                         // Unregistered comes first, whatever the extension.
                                         KindCase{"htm", false, 5}, KindCase{"ksd", false, 5},
                                         // Keys are compared exactly, case included.
                                         KindCase{"HTM", true, 6}, KindCase{"Ksd", true, 6}));

// Kind 7 shares the prefix of kind 6, and 0, a kind no row above expects, gets that of kind 5. The
// blanks inside the strings count too.
TEST(WindowKind, CaptionPrefixes) {
  EXPECT_EQ(CaptionPrefix(1), " 3GL/4GL structured design  :  ");
  EXPECT_EQ(CaptionPrefix(5), " Unreg-language or misc file  : ");
  EXPECT_EQ(CaptionPrefix(6), " Registered language file      :  ");
  EXPECT_EQ(CaptionPrefix(7), CaptionPrefix(6));
  EXPECT_EQ(CaptionPrefix(0), CaptionPrefix(5));
}

} // namespace
