// The command code table: one entry per code, one code per key, and every bound key reachable.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_table.h"

namespace {

// Guards the command table and its two lookups, FindCommand by code and CodeForKey by key name.
// The first tests walk the table for malformed or repeated codes, keys and menu entries. BoundKeys
// then builds the expected key and code pairs separately, so that a wrong or lost row shows up as
// a mismatch instead of being compared with itself. The last tests fix how letter case and unknown
// input are treated.
TEST(CommandTable, CodesAreTwoCharactersAndUniqueAsLookedUp) {
  std::set<std::string> seen;
  for (const CommandEntry& e : kCommandTable) {
    // This has to stop the test, because the next check reads Code[1], which a shorter code does
    // not have.
    ASSERT_EQ(e.Code.size(), 2u) << e.Code;
    // A lookup accepts the second letter in either case, so the table keeps a single spelling of
    // it; two rows differing only there would compete for the same code.
    EXPECT_FALSE(e.Code[1] >= 'a' && e.Code[1] <= 'z') << e.Code << ": second letter is upper";
    EXPECT_TRUE(seen.insert(std::string(e.Code)).second) << e.Code << " twice";
    // Addresses are compared, not contents, so a lookup that lands on another row fails even if
    // that row looks alike. The loop variable must stay a reference for this to work.
    EXPECT_EQ(FindCommand(e.Code), &e) << e.Code;
  }
}

TEST(CommandTable, KeysAreBoundOnce) {
  std::set<std::string_view> keys;
  for (const CommandEntry& e : kCommandTable) {
    // Commands without a key of their own all have an empty Key, and the second of them would be
    // reported as a duplicate.
    if (e.Key.empty()) continue;
    EXPECT_TRUE(keys.insert(e.Key).second) << e.Key << " twice";
  }
}

// Entries without a menu text are passed over as in the key test; a text that is present may
// belong to one row, so choosing it cannot mean two codes.
TEST(CommandTable, AMenuEntryIssuesOneCode) {
  std::set<std::string_view> menus;
  for (const CommandEntry& e : kCommandTable) {
    if (e.Menu.empty()) continue;
    EXPECT_TRUE(menus.insert(e.Menu).second) << e.Menu << " twice";
  }
}

// Every key combination the editor binds, built from the binding rules rather than the table.
std::vector<std::pair<std::string, std::string>> BoundKeys() {
  std::vector<std::pair<std::string, std::string>> keys;
  // Digits map to letters by their distance from 0, so Alt+0 gives "BA", Alt+3 gives "BD" and
  // Alt+9 gives "BJ". Shift lowers the first letter: Shift+Alt+3 gives "bD".
  for (char d = '0'; d <= '9'; ++d) {
    const char letter = static_cast<char>('A' + (d - '0'));
    keys.push_back({std::string("Alt+") + d, std::string("B") + letter});
    keys.push_back({std::string("Shift+Alt+") + d, std::string("b") + letter});
  }
  // The first letter carries both the modifier and Shift, while the second is the key itself and
  // stays upper case: Ctrl+X is "CX" and Shift+Ctrl+X is "cX".
  for (char c = 'A'; c <= 'Z'; ++c) {
    keys.push_back({std::string("Alt+") + c, std::string("A") + c});
    keys.push_back({std::string("Shift+Alt+") + c, std::string("a") + c});
    keys.push_back({std::string("Ctrl+") + c, std::string("C") + c});
    keys.push_back({std::string("Shift+Ctrl+") + c, std::string("c") + c});
  }
  // F1 to F12 become the letters A to L, so F12 gives "FL" and Shift+F12 gives "fL".
  for (int f = 1; f <= 12; ++f) {
    const char letter = static_cast<char>('A' + f - 1);
    keys.push_back({"F" + std::to_string(f), std::string("F") + letter});
    keys.push_back({"Shift+F" + std::to_string(f), std::string("f") + letter});
  }
  // These codes cannot be computed from the key name, so they are spelled out. The Shift rule
  // still holds among them: Shift+Ctrl+Left is "kL" beside "KL" for Ctrl+Left.
  const std::vector<std::pair<std::string, std::string>> special = {{"Down", "DA"},
                                                                    {"Del", "DC"},
                                                                    {"End", "EL"},
                                                                    {"Enter", "EN"},
                                                                    {"Esc", "ES"},
                                                                    {"Home", "HM"},
                                                                    {"Ins", "IN"},
                                                                    {"Left", "LA"},
                                                                    {"Backspace", "LD"},
                                                                    {"PgDn", "PD"},
                                                                    {"PgUp", "PU"},
                                                                    {"Right", "RA"},
                                                                    {"Tab", "TR"},
                                                                    {"Up", "UA"},
                                                                    {"Shift+Down", "dA"},
                                                                    {"Shift+End", "eL"},
                                                                    {"Shift+Home", "hM"},
                                                                    {"Shift+Left", "lA"},
                                                                    {"Shift+PgDn", "pD"},
                                                                    {"Shift+PgUp", "pU"},
                                                                    {"Shift+Right", "rA"},
                                                                    {"Shift+Up", "uA"},
                                                                    {"Shift+Del", "dC"},
                                                                    {"Ctrl+Down", "KD"},
                                                                    {"Ctrl+PgDn", "KB"},
                                                                    {"Ctrl+End", "KE"},
                                                                    {"Ctrl+F1", "KH"},
                                                                    {"Ctrl+Ins", "KI"},
                                                                    {"Ctrl+Left", "KL"},
                                                                    {"Ctrl+Right", "KR"},
                                                                    {"Ctrl+PgUp", "KU"},
                                                                    {"Ctrl+Up", "KV"},
                                                                    {"Ctrl+Del", "KX"},
                                                                    {"Shift+Ctrl+Down", "kD"},
                                                                    {"Shift+Ctrl+PgDn", "kB"},
                                                                    {"Shift+Ctrl+Left", "kL"},
                                                                    {"Shift+Ctrl+Right", "kR"},
                                                                    {"Shift+Ctrl+PgUp", "kU"},
                                                                    {"Shift+Ctrl+Up", "kV"},
                                                                    {"Alt+Down", "tD"},
                                                                    {"Alt+Up", "tU"}};
  keys.insert(keys.end(), special.begin(), special.end());
  return keys;
}

TEST(CommandTable, EveryBoundKeyGivesItsCode) {
  for (const auto& [key, code] : BoundKeys())
    EXPECT_EQ(CodeForKey(key), code) << key;
}

// A key without a binding gives an empty code. The empty key name belongs to this list because
// table rows without a key have an empty Key too, and a plain comparison would match the first of
// them.
TEST(CommandTable, UnboundKeysGiveNoCode) {
  for (const char* key : {"", "Ctrl+Tab", "Shift+Tab", "Alt+F4", "Shift+Enter", "Ctrl+Alt+A"})
    EXPECT_EQ(CodeForKey(key), "") << key;
}

TEST(CommandTable, SecondLetterIsLookedUpInEitherCaseButTheFirstExactly) {
  EXPECT_EQ(FindCommand("Ab"), FindCommand("AB"));
  // Without this check a missing "aB" would pass the next line, since a null result also differs
  // from the entry for "AB".
  ASSERT_NE(FindCommand("aB"), nullptr);
  EXPECT_NE(FindCommand("aB"), FindCommand("AB"));
  // The whole code has to match; "AB1" is not cut down to "AB".
  EXPECT_EQ(FindCommand("AB1"), nullptr);
  EXPECT_EQ(FindCommand("G1"), nullptr);
}

// Here a code with no row of its own is found through the row of its other spelling, so "IE" leads
// to the entry of "iE". Where both spellings have their own row, as with "IN" and "iN", the first
// letter still tells them apart.
TEST(CommandTable, ACodeSharingARowFindsTheEntryOfItsRow) {
  ASSERT_NE(FindCommand("iE"), nullptr);
  EXPECT_EQ(FindCommand("IE"), FindCommand("iE"));
  EXPECT_EQ(FindCommand("Id"), FindCommand("iD"));
  EXPECT_NE(FindCommand("IN"), FindCommand("iN"));
}

} // namespace
