// Family routing: which codes run a command, which type "#", and which do nothing.
#include "commands/command_fixture.h"
#include "commands/command_table.h"

namespace {

struct RouteCase {
  const char* Code;
  const char* After; // the line "abc" with the cursor on "b"
};

class RoutingTest : public CommandTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RoutingTest, RoutesTheCode) {
  Load({"abc"}, 1, 2);
  ProcessKey(Window, GetParam().Code);
  EXPECT_EQ(Text(1), GetParam().After) << GetParam().Code;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutingTest,
    ::testing::Values(
        // A command of its family.
        RouteCase{"DC", "ac"}, RouteCase{"Dc", "ac"},
        // Ctrl and Alt: letters without a command do nothing, other second letters type "#".
        RouteCase{"CJ", "abc"}, RouteCase{"cE", "abc"}, RouteCase{"C1", "a#bc"},
        RouteCase{"AA", "abc"}, RouteCase{"aX", "abc"}, RouteCase{"A1", "a#bc"},
        // Function keys: A..L are keys, the rest types "#".
        RouteCase{"FM", "a#bc"}, RouteCase{"fZ", "a#bc"}, RouteCase{"FA", "abc"},
        // The reserved family and the template family never type.
        RouteCase{"G1", "abc"}, RouteCase{"gA", "abc"}, RouteCase{"BA", "abc"},
        RouteCase{"b1", "abc"},
        // General family: N, Q, V, W and first bytes outside D..Z type "#"; M does nothing.
        RouteCase{"Q1", "a#bc"}, RouteCase{"NA", "a#bc"}, RouteCase{"vv", "a#bc"},
        RouteCase{"WZ", "a#bc"}, RouteCase{"1X", "a#bc"}, RouteCase{"#1", "a#bc"},
        RouteCase{"M5", "abc"}, RouteCase{"ZZ", "abc"}, RouteCase{"ES", "abc"},
        // Shift+Del is the block's, not the character's.
        RouteCase{"dC", "abc"}));

TEST_F(CommandTest, TheHashFallbackIsRefusedInAReferenceFile) {
  Load({"abc"}, 1, 2);
  Window.File.FileKind = kFileKindReference;
  ProcessKey(Window, "FM");
  EXPECT_EQ(Text(1), "abc");
  EXPECT_EQ(Session.LastMessageIndex, 39);
}

TEST_F(CommandTest, ARecordedFallbackTypesItsHashOnceOnReplay) {
  Load({"abc"}, 1, 2);
  StartMacroRecording();
  ProcessKey(Window, "FM");
  ProcessKey(Window, "q");
  EXPECT_EQ(Session.MacroBuffer, "##FMq");
  EXPECT_EQ(Text(1), "a#qbc");
}

TEST_F(CommandTest, CursorCodesStillWorkInAReferenceFile) {
  LoadNumbered(1, 1);
  Window.File.FileKind = kFileKindReference;
  ProcessKey(Window, "DA");
  ProcessKey(Window, "RA");
  EXPECT_EQ(Cur(), Line(2));
  EXPECT_EQ(Col(), 2);
  EXPECT_EQ(Session.LastMessageIndex, -1);
}

bool boundPlain = false;
int boundRuns = 0;
void BoundHandler(EditWindow&, bool plain) {
  boundPlain = plain;
  ++boundRuns;
}

TEST_F(CommandTest, AHigherLayerCanBindTheHandlerOfACode) {
  Load({"abc"}, 1, 1);
  BindCommand("cW", BoundHandler);
  boundRuns = 0;
  ProcessKey(Window, "cw");
  EXPECT_EQ(boundRuns, 1);
  EXPECT_FALSE(boundPlain);
  ProcessKey(Window, "CW");
  EXPECT_EQ(boundRuns, 1);
  BindCommand("cW", nullptr);
}

TEST_F(CommandTest, KeyChordsEndAShiftSelection) {
  Load({"abc"}, 1, 1);
  for (const char* code : {"CJ", "AA", "FM", "BA"}) {
    Session.MouseAnchor = 1;
    ProcessKey(Window, code);
    EXPECT_EQ(Session.MouseAnchor, 0) << code;
  }
}

TEST_F(CommandTest, TrimGuardOnlyRefusesInTreeTrimMode) {
  Load({"abc"}, 1, 1);
  ProcessKey(Window, "AW");
  EXPECT_EQ(Session.LastMessageIndex, -1);
  Window.File.TrimLevel = 2;
  Run("AW");
  EXPECT_EQ(Session.LastMessageIndex, 1);
}

TEST_F(CommandTest, DuringAPanUpOrDownOnlyEndsThePan) {
  LoadNumbered(1, 1);
  Session.SpinRow = -1; // a downward pan from row 1
  ProcessKey(Window, "DA");
  EXPECT_EQ(Session.SpinRow, 0);
  EXPECT_EQ(Session.LastCode, "DA");
  EXPECT_EQ(Cur(), Line(1));
  ProcessKey(Window, "DA");
  EXPECT_EQ(Cur(), Line(2));
}

} // namespace
