// Pairing brackets, quotes and bars on one line: the span from a column and the line check.
#include <gtest/gtest.h>

#include <string>

#include "commands/quote_pairs.h"

namespace {

const PairChars kChars{"([{", ")]}", '"'};

struct SpanCase {
  const char* Text;
  int Cursor;
  PairSpan Want;
};

class PairSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(PairSpanTest, FindsThePairAroundTheFirstSpanCharacter) {
  const SpanCase& c = GetParam();
  const PairSpan got = FindPairSpan(c.Text, c.Cursor, kChars);
  EXPECT_EQ(got.At, c.Want.At);
  EXPECT_EQ(got.First, c.Want.First);
  EXPECT_EQ(got.Last, c.Want.Last);
}

INSTANTIATE_TEST_SUITE_P(Cases, PairSpanTest,
                         ::testing::Values(
                             // An opener at or right of the cursor, with pairs and strings inside.
                             SpanCase{"f(a[1], \")\")", 1, {2, 2, 12}},
                             // A closer looks back for the opener it partners.
                             SpanCase{"f(a[1], b)", 10, {10, 2, 10}},
                             // The closing quote of a string finds the quote that opened it.
                             SpanCase{"x = \"ab\" + \"cd\"", 8, {8, 5, 8}},
                             SpanCase{"x = \"ab\" + \"cd\"", 12, {12, 12, 15}},
                             // A doubled quote is one escaped character inside the string.
                             SpanCase{"s = \"a\"\"b\";", 5, {5, 5, 10}},
                             SpanCase{"s = \"a\"\"b\";", 10, {10, 5, 10}},
                             // A letter between bars, from either bar.
                             SpanCase{"a |x| b", 3, {3, 3, 5}}, SpanCase{"a |x| b", 5, {5, 3, 5}},
                             // An inner bracket left open ends the outer match.
                             SpanCase{"(a[b)", 1, {1, 1, 0}}, SpanCase{"call \"open", 1, {6, 6, 0}},
                             // Nothing to span right of the cursor, or a cursor past the end.
                             SpanCase{"(a) plain", 4, {0, 0, 0}}, SpanCase{"(a)", 9, {0, 0, 0}}));

struct CheckCase {
  const char* Text;
  int First;
  int Last;
  int Want;
};

class UnbalancedTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(UnbalancedTest, ReportsTheFirstCharacterLeftOpen) {
  const CheckCase& c = GetParam();
  EXPECT_EQ(FirstUnbalanced(c.Text, c.First, c.Last, kChars), c.Want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnbalancedTest,
    ::testing::Values(CheckCase{"if (a[i] == \"x)\") { go(); }", 1, 255, 0},
                      CheckCase{"s = \"say \"\"hi\"\"\";", 1, 255, 0},
                      // Opened here, closed on a later line.
                      CheckCase{"while (a &&", 1, 255, 7}, CheckCase{"x = a) + 1", 1, 255, 6},
                      CheckCase{"p(\"unclosed)", 1, 255, 2}, CheckCase{"a = \"end", 1, 255, 5},
                      // Bars are no check characters.
                      CheckCase{"a |b", 1, 255, 0},
                      // Only the columns of the range count: the pair must close inside them.
                      CheckCase{"(ab) [cd", 1, 4, 0}, CheckCase{"xx(ab)", 3, 5, 3},
                      CheckCase{"(ab)) x", 2, 5, 4}));

TEST(QuotePairsTest, WithoutAQuoteCharacterQuotesAreOrdinary) {
  const PairChars noQuote{"([{", ")]}", 0};
  EXPECT_EQ(FirstUnbalanced("say \"(\" x", 1, 255, noQuote), 6);
  EXPECT_EQ(FindPairSpan("say \"x\"", 1, noQuote).At, 0);
}

} // namespace
