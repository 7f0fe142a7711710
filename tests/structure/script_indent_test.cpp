// The re-indenter of script code: its keyword, brace, statement, comment and tag rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure/script_indent.h"

namespace {

// Feeds lines of script to IndentScript and compares the lines it gives, one named case for each
// rule. The cases pass through one parameterized test, which adds the closing empty line to what
// they expect. Separate tests cover what a table of exact lines does not show well: the counts of
// script blocks, the length limit under deep nesting, and input that ends in the middle of a
// condition.
struct IndentCase {
  const char* Name;
  std::vector<std::string> In;
  std::vector<std::string> Out; // without the empty line that ends every range
  // Columns for one level of nesting. The "//then" and "else" lines stand one step in and the
  // statements and braces under them two, so a step of 2 puts them at 2 and 4, and a step of 4
  // puts a loop's braces at 8.
  int Step = 2;
  // When false, the end of a line ends a statement too, except inside open parentheses: "f(a,"
  // still goes on to the next line.
  bool SemicolonEnds = true;
};

std::vector<std::string> Indented(const IndentCase& c, ScriptCounts& counts) {
  std::vector<std::string> out;
  IndentScript(c.In, {c.Step, c.SemicolonEnds}, out, counts);
  return out;
}

// A statement that runs on gets "// continued -" at the end of its line, and its next line starts
// one column further in. A "//then" already in the input is dropped before a new one is written,
// so indenting the result again does not double it. After an else-if chain the column returns to
// that of the first "if": in the chain case "else if" stands at 2, its own "//then" at 4 and its
// statement at 6, yet the last "else" is back at 2 and "w;" at 0.
const IndentCase kCases[] = {
    {"OneLineIf", {"if (a) x=1;"}, {"if (a)", "  //then", "    x=1;"}},
    {"StatementWithoutSemicolonContinues", {"x = 1", "  + 2;"}, {"x = 1 // continued -", " + 2;"}},
    {"EndOfLineEndsStatementWhenAsked", {"x = 1", "y = 2"}, {"x = 1", "y = 2"}, 2, false},
    {"ParenthesesSpanLinesEvenWhenLinesEnd",
     {"f(a,", "b)", "g()"},
     {"f(a, // continued -", " b)", "g()"},
     2,
     false},
    {"FunctionBlock",
     {"function f(a) { return a; }"},
     {"function f (a)", "    {", "    return a;", "    }"}},
    {"AnonymousFunctionHasNoName", {"function(e) { }"}, {"function (e)", "    {", "    }"}},
    {"ElseAlignsWithThen",
     {"if (a) { x; } else y;", "z;"},
     {"if (a)", "  //then", "    {", "    x;", "    }", "  else", "    y;", "z;"}},
    {"ElseIfChainsComeBackToTheirColumn",
     {"if (a) x; else if (b) y; else z;", "w;"},
     {"if (a)", "  //then", "    x;", "  else if (b)", "    //then", "      y;", "  else", "    z;",
      "w;"}},
    {"NestedKeywordsWithoutBraces",
     {"while (i) if (j) k++;", "done();"},
     {"while (i)", "    if (j)", "      //then", "        k++;", "done();"}},
    {"ThenFromAnEarlierRunIsDropped",
     {"if (a)", "  //then", "    x=1;"},
     {"if (a)", "  //then", "    x=1;"}},
    {"ConditionOverLines",
     {"if (a &&", "    b) x;"},
     {"if (a && // continued -", " b)", "  //then", "    x;"}},
    {"ConditionWithoutParenthesesIsWrapped",
     {"If x Then // note", "y"},
     {"If (x Then) // note", "  //then", "    y"},
     2,
     false},
    {"ParenthesisInQuotesOrCommentsDoesNotClose",
     {"if (s == \")\" /* ) */) t;"},
     {"if (s == \")\" /* ) */)", "  //then", "    t;"}},
    {"BraceKeepsItsComment",
     {"{ // open", "x;", "} // shut"},
     {"    { // open", "    x;", "    } // shut"}},
    {"CloseBraceEndsStatement", {"{ x = 1 }"}, {"    {", "    x = 1", "    }"}},
    {"LineCommentsStandAlone", {"x = 1; // one", "// two"}, {"x = 1;", "// one", "// two"}},
    {"BlockCommentKeepsRelativeIndentation",
     {"{", "   /* a", "      b", " c */ x;", "}"},
     {"    {", "    /* a", "       b", "    c */", "    x;", "    }"}},
    {"EventCommentStartsAgainAtColumnOne",
     {"{", "/* Event = click */", "y;"},
     {"    {", "/* Event = click */", "y;"}},
    {"TagsBecomeComments",
     {"<script language=\"JavaScript\">", "<!--", "x;", "// -->", "-->", "</script>"},
     {"/* <script language=\"JavaScript\"> */", "/* <!-- */", "x;", "// -->", "/* --> */",
      "/* </script> */"}},
    {"ClosingTagEndsStatement", {"x = 1</script>"}, {"x = 1", "/* </script> */"}},
    {"StrayCloseBraceStaysAtColumnOne", {"}", "}", "x;"}, {"}", "}", "x;"}},
    {"TreeCharactersAreBlanks", {"\xC3\xC4if (a) b;"}, {"if (a)", "  //then", "    b;"}},
    {"StepOfFour",
     {"for (i=0; i<n; i++) { s; }"},
     {"for (i=0; i<n; i++)", "        {", "        s;", "        }"},
     4},
};

class IndentRule : public testing::TestWithParam<IndentCase> {};

TEST_P(IndentRule, GivesTheLines) {
  const IndentCase& c = GetParam();
  ScriptCounts counts;
  std::vector<std::string> want = c.Out;
  want.emplace_back();
  EXPECT_EQ(Indented(c, counts), want);
}

INSTANTIATE_TEST_SUITE_P(Script, IndentRule, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<IndentCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(ScriptIndent, CountsScriptBlocksByLanguage) {
  const std::vector<std::string> in = {"<script language=\"JavaScript\">",  "a;",       "</script>",
                                       "<SCRIPT LANGUAGE=VBScript>",        "b",        "</SCRIPT>",
                                       "<script type=\"text/javascript\">", "</script>"};
  ScriptCounts counts;
  std::vector<std::string> out;
  IndentScript(in, {2, false}, out, counts);
  // Three blocks give two counts. The language is recognized with or without quotes and in
  // capitals, while the last block, which is empty and has just a type attribute, adds nothing.
  EXPECT_EQ(counts.Java, 1);
  EXPECT_EQ(counts.VB, 1);
}

TEST(ScriptIndent, DeepNestingAndLongLinesStayWithinTheLineLimit) {
  // Even at a single step for each brace, 300 levels of 8 would ask for 2400 columns, so the
  // indentation has to give way to the limit of 255.
  std::vector<std::string> in(300, "{");
  in.push_back(std::string(250, 'q') + ";");
  in.push_back("if (" + std::string(250, 'z') + ") w;");
  ScriptCounts counts;
  std::vector<std::string> out;
  IndentScript(in, {8, true}, out, counts);
  size_t letters = 0;
  for (const std::string& line : out) {
    EXPECT_LE(line.size(), 255u);
    for (char c : line)
      letters += c == 'q' || c == 'z';
  }
  EXPECT_EQ(letters, 500u);
}

TEST(ScriptIndent, ScriptThatNeverEndsIsReadToTheEnd) {
  // The parenthesis never closes, so the lines after it, the comment opening included, are read as
  // parts of the condition. At the end of the input the "//then" line and the closing empty line
  // are still written.
  const std::vector<std::string> in = {"if (a", "b", "/* open", "x"};
  ScriptCounts counts;
  std::vector<std::string> out;
  IndentScript(in, {2, true}, out, counts);
  EXPECT_EQ(out, (std::vector<std::string>{"if (a // continued -", " b // continued -",
                                           " /* open // continued -", " x", "  //then", ""}));
}

} // namespace
