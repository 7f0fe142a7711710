// The further syntax rules of a definition: what each does to the tree, definitions that make
// little sense, and files of the first layout treeing as before.
#include <gtest/gtest.h>

#include "structure/language_syntax.h"
#include "structure/tree_fixture.h"

namespace {

// Checks what the rules in a definition's Syntax text do. One table pairs an input with its exact
// tree; a second holds odd definitions and asks only that treeing twice changes nothing and
// untreeing returns the input. ParseSyntax is then tested alone, and the last test trees one
// source without a rule and with one. The definition must be filled in before Tree is called, and
// fields a test leaves alone keep the fixture's values.
struct RuleCase {
  const char* Name;
  const char* CommentStart;
  const char* CommentEnd;
  const char* ContEnd;
  char Terminator;
  const char* Syntax;
  const char* Input;
  const char* Expected;
};

// Below the top level a branch marks a node; a line with just a bar was taken as comment,
// continuation or other text. With /k([ the line "a(1," leaves a bracket open, so "2)" continues
// it and b is a's sibling. A brace decides by what follows it: "f(x, () => {" ends with it and a;
// becomes a child, while "a({ x: 1," goes on after it and y: 2 stays part of the statement. A
// blank Terminator means that statements need none.
const RuleCase kRuleCases[] = {
    {"SecondCommentFormIsASpacer", "//", "", "", ' ', "/m/* */",
     "f {\n    a;\n/* a\n   b */\n    c;\n}", "f {\n├───a;\n/* a\n│  b */\n└───c;\n}"},
    {"BlockCommentClosesMidLine", "//", "", "", ' ', "/m/* */",
     "f\n    a; /* opens\n  closes */ b;\n    c;", "f\n├───a; /* opens\n│ closes */ b;\n└───c;"},
    {"CodeAfterACommentsEndSaysIfTheStatementRunsOn", "//", "", "", ' ', "/m` `\n/e=>",
     "f\n    a = () => `\n  x\n  `;\n    b", "f\n├───a = () => `\n│ x\n│ `;\n└───b"},
    {"CommentInsideAStringOpensNone", "//", "", "", ' ', "/m/* */\n/s\"",
     "f\n    a = \"/*\";\n    b;", "f\n├───a = \"/*\";\n└───b;"},
    {"DirectiveInColumnOneKeepsTheBody", "//", "", "", ' ', "/p#",
     "f\n    a;\n#ifdef X\n    b;\n#endif\n    c;", "f\n├───a;\n#ifdef X\n├───b;\n#endif\n└───c;"},
    {"DirectiveContinuedByBackslash", "//", "", "\\", ' ', "/p#",
     "#define M \\\n    more\nf\n    a;", "#define M \\\n    more\nf\n└───a;"},
    {"OpenBracketContinues", "#", "", "", ' ', "/k([", "f\n    a(1,\n        2)\n    b",
     "f\n├───a(1,\n│       2)\n└───b"},
    {"BraceEndingALineOpensABlock", "//", "", "", ' ', "/k([", "f(x, () => {\n    a;\n});\ng",
     "f(x, () => {\n└───a;\n});\ng"},
    {"BraceFollowedByMoreRunsOn", "//", "", "", ' ', "/k([",
     "f\n    a({ x: 1,\n        y: 2 });\n    b", "f\n├───a({ x: 1,\n│       y: 2 });\n└───b"},
    {"StrayBracketEndsAtTheNextStatement", "#", "", "", ' ', "/k([", "f\n    a = (\n    b\n    c",
     "f\n├───a = (\n├───b\n└───c"},
    {"HereDocumentLinesAreNoNodes", "#", "", "", ' ', "/h<<",
     "f\n    cat <<EOF\nx\n    y\nEOF\n    b", "f\n├───cat <<EOF\nx\n│   y\nEOF\n└───b"},
    {"DoubledAmpersandContinuesSingleDoesNot", "#", "", "", ' ', "/e&&",
     "f\n    a &&\n        b\n    c &\n    d", "f\n├───a &&\n│       b\n├───c &\n└───d"},
    {"ContinuationWordStartsNoNode", "#", "", "", ' ', "/oor",
     "f\n    open x\n        or die\n    b", "f\n├───open x\n│       or die\n└───b"},
    {"BlockWordsMakeBodiesChildren", "--", "", "", ';', "/wTHEN ELSE BEGIN",
     "CREATE p()\nBEGIN\n    IF a THEN\n        b;\n    ELSE\n        c;\n    END IF;\nEND;",
     "CREATE p()\nBEGIN\n├───IF a THEN\n│   └───b;\n├───ELSE\n│   └───c;\n└───END IF;\nEND;"},
    {"LineEndBlockWordOpensNoneFirst", "--", "", "", ';', "/wBEGIN ...AS",
     "CREATE v AS\n    SELECT a\n        AS b\n      FROM t;\nCREATE w AS\nBEGIN\n    x;\nEND;",
     "CREATE v AS\n└───SELECT a\n        AS b\n      FROM t;\nCREATE w AS\nBEGIN\n└───x;\nEND;"},
    // A comment that stands between two statements of a body carries the body's bar where its
    // lines are blank; one after the body's last statement carries none.
    {"BlockCommentInABodyCarriesOnlyTheBodysBar", "//", "", "", ' ', "/m/* */",
     "f {\n    a;\n/*\n * b\n */\n    c;\n    /* d\n     */\n}",
     "f {\n├───a;\n/*\n│* b\n│*/\n└───c;\n    /* d\n     */\n}"},
    {"ColumnOneFormOpensOnlyThere", "#", "", "", ' ', "/m^=begin =end",
     "f\n    x =begin\n=begin\n  y\n=end\n    z", "f\n├───x =begin\n=begin\n│ y\n=end\n└───z"},
};

class TreeRuleTest : public TreeFixture, public testing::WithParamInterface<RuleCase> {};

TEST_P(TreeRuleTest, TreesAsTheRuleSays) {
  const RuleCase& c = GetParam();
  Lang().CommentStart = c.CommentStart;
  Lang().CommentEnd = c.CommentEnd;
  Lang().ContEnd = c.ContEnd;
  Lang().Terminator = c.Terminator;
  Lang().Syntax = c.Syntax;
  EXPECT_EQ(Tree(c.Input), c.Expected);
  // No input holds tree characters or trailing blanks, so untreeing has to return it exactly.
  Run('u');
  EXPECT_EQ(FileText(file), c.Input);
}

INSTANTIATE_TEST_SUITE_P(Rules, TreeRuleTest, testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct OddCase {
  const char* Name;
  const char* CommentStart;
  const char* CommentEnd;
  const char* ContEnd;
  const char* Syntax;
  const char* Input;
};

// Definitions a user may well write; each must tree without harm and untree to the text.
const OddCase kOddCases[] = {
    {"CommentStartWithoutEnd", "/*", "", "", "/m(*", "f\n    (* a\n    b\n/* c\n    d"},
    {"EndThatNeverComes", "//", "", "", "/m/* */", "f\n    a; /* never closed\n    b\n        c"},
    {"ContinuationIsTheCommentCharacter", "#", "", "#", "/s\"", "f\n    a #\n        b\n    c #"},
    {"ContinuationCharacterOnlyInOldFields", "#", "", "#", "", "f\n    a #\n        b\n    c"},
    {"TabsAndBlanksMixed", "#", "", "", "/k([\n/h<<",
     "f\n\ta(\n    \t1)\n  \t b\n\t<<E\n\tE\n    c"},
    {"EmptyRules", "", "", "", "/m\n/s\n/k\n/e\n/w\n/h\n/o\n/p", "f\n    (a\n    b"},
    {"HereDocumentNeverEnds", "#", "", "", "/h<<", "f\n    cat <<EOF\n    a\n        b"},
    {"FirstLayoutEndThatNeverComes", "/*", "*/", "", "",
     "f\n    a; /* never closed\n    b\n        c"},
    {"FirstLayoutTabsAndBlanksMixed", "#", "", "\\", "",
     "f\n\ta \\\n    \t1\n  \t b\n\t# c\n    d"},
    {"FirstLayoutContinuationIsTheCommentCharacter", "/*", "*/", "*", "",
     "f\n    a *\n    /* b *\n    c"},
    {"CommentEndSameAsItsStart", "#", "", "", "/m\"\"\" \"\"\"\n/s\"'",
     "f\n    \"\"\"doc\n    more\"\"\"\n    a = \"\"\"\n\"\"\"\n    b"},
    {"CommentStartIsABracket", "#", "", "", "/m( )\n/k(", "f\n    a(b\n        c)\n    (d"},
    {"ContinuationEndingOpensAComment", "", "", "/", "/m/* */\n/e/",
     "f\n    a /\n        b /* x\n   y */ /\n    c"},
};

class TreeOddDefinitionTest : public TreeFixture, public testing::WithParamInterface<OddCase> {};

TEST_P(TreeOddDefinitionTest, TreesAndUntreesBack) {
  const OddCase& c = GetParam();
  Lang().CommentStart = c.CommentStart;
  Lang().CommentEnd = c.CommentEnd;
  Lang().ContEnd = c.ContEnd;
  Lang().Syntax = c.Syntax;
  for (uint8_t style : {0, 1}) {
    // Tree refills the file, so the second style starts from the input and not from what the first
    // one left.
    BlockTreeStyle = style;
    const std::string treed = Tree(c.Input);
    Run('t');
    EXPECT_EQ(FileText(file), treed);
    Run('u');
    EXPECT_EQ(FileText(file), c.Input);
  }
}

INSTANTIATE_TEST_SUITE_P(Definitions, TreeOddDefinitionTest, testing::ValuesIn(kOddCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LanguageSyntax, ReadsEveryRuleAndIgnoresTheRest) {
  // Lines that start with no known rule, such as note and /z?, are passed over, and the CRLF line
  // ends must not reach the values.
  const LanguageSyntax syntax =
      ParseSyntax("\r\n/m(* *)\r\n/m^=pod =cut\r\n/s'\r\nnote\r\n/p#\r\n"
                  "/k(x[\r\n/e&& ||\r\n/h<<\r\n/wTHEN ...AS DO\r\n/oor\r\n/z?");
  EXPECT_TRUE(syntax.Scanned);
  ASSERT_EQ(syntax.Comments.size(), 2u);
  EXPECT_EQ(syntax.Comments[0].Start, "(*");
  EXPECT_EQ(syntax.Comments[0].End, "*)");
  EXPECT_FALSE(syntax.Comments[0].AtLineStart);
  EXPECT_EQ(syntax.Comments[1].Start, "=pod");
  // The ^ in front of =pod sets AtLineStart and is not kept in Start.
  EXPECT_TRUE(syntax.Comments[1].AtLineStart);
  EXPECT_EQ(syntax.Quotes, "'");
  EXPECT_EQ(syntax.Directive, "#");
  // x is no bracket and is dropped from "(x[".
  EXPECT_EQ(syntax.ContBrackets, "([");
  EXPECT_EQ(syntax.ContEndings, (std::vector<std::string>{"&&", "||"}));
  EXPECT_EQ(syntax.HereDoc, "<<");
  EXPECT_EQ(syntax.BlockWords, (std::vector<std::string>{"THEN", "DO"}));
  // The three dots move AS out of BlockWords into a list of its own, for words that open a block
  // just at a line's end.
  EXPECT_EQ(syntax.EndBlockWords, (std::vector<std::string>{"AS"}));
  EXPECT_EQ(syntax.ContWords, (std::vector<std::string>{"or"}));
  // Neither an empty text nor a slash without a letter counts as a rule.
  EXPECT_FALSE(ParseSyntax("").Scanned);
  EXPECT_FALSE(ParseSyntax("free text\n/\n").Scanned);
}

// Without further rules a block comment keeps the first layout's rule: it ends only at a line
// that ends with its end, so code after a closed comment leaves the lines below in comment.
TEST_F(TreeFixture, FirstLayoutBlockCommentsTreeAsBefore) {
  Lang().CommentStart = "/*";
  Lang().CommentEnd = "*/";
  const char* source = "f\n    a; /* x */ b;\n    c;\n    d; */\n    e";
  EXPECT_EQ(Tree(source), "f\n├───a; /* x */ b;\n│   c;\n│   d; */\n└───e");
  Lang().Syntax = "/s\"";
  EXPECT_EQ(Tree(source), "f\n├───a; /* x */ b;\n├───c;\n├───d; */\n└───e");
}

} // namespace
