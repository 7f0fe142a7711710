// Real Qt key events reaching their command codes, for every key of the binding table.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_table.h"
#include "gui/shown_window.h"
#include "qt/key_map.h"

namespace {

// Keeps the code of every key press it receives.
class KeySink : public QWidget {
public:
  std::vector<std::string> Codes;

protected:
  // Keys without a command are recorded too, as an empty code, and nothing is passed on to
  // QWidget.
  void keyPressEvent(QKeyEvent* event) override { Codes.push_back(CommandCodeForKey(*event)); }
  // Qt offers Tab to focus navigation first; refusing it here lets the key reach keyPressEvent.
  bool focusNextPrevChild(bool) override { return false; }
};

class KeyMapTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(ShowWindow(sink)); }

  std::string Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sink.Codes.clear();
    QTest::keyClick(&sink, key, modifiers);
    // QTest sends a press for each modifier before the key itself, so the last code is the one
    // that counts. "(none)" means no press arrived at all, unlike "", which means a press without
    // a command.
    return sink.Codes.empty() ? "(none)" : sink.Codes.back();
  }

  std::string Type(char ch, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sink.Codes.clear();
    // The char overload is used, so the event carries the character as its text.
    QTest::keyClick(&sink, ch, modifiers);
    return sink.Codes.empty() ? "(none)" : sink.Codes.back();
  }

  KeySink sink;
};

// The Qt key of a key name as the binding table writes it.
Qt::Key QtKeyNamed(std::string_view name) {
  // Qt numbers letters, digits and function keys consecutively, so an offset from the first is
  // enough. A lone "F" is taken here as a letter; the function key branch needs at least two
  // characters.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<Qt::Key>(Qt::Key_A + (name[0] - 'A'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<Qt::Key>(Qt::Key_0 + (name[0] - '0'));
  // "F12" gives 12, and Key_F1 + 12 - 1 is Key_F12.
  if (name.size() >= 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9')
    return static_cast<Qt::Key>(Qt::Key_F1 + std::stoi(std::string(name.substr(1))) - 1);
  const std::pair<std::string_view, Qt::Key> named[] = {
      {"Down", Qt::Key_Down},     {"Del", Qt::Key_Delete},  {"End", Qt::Key_End},
      {"Enter", Qt::Key_Return},  {"Esc", Qt::Key_Escape},  {"Home", Qt::Key_Home},
      {"Ins", Qt::Key_Insert},    {"Left", Qt::Key_Left},   {"Backspace", Qt::Key_Backspace},
      {"PgDn", Qt::Key_PageDown}, {"PgUp", Qt::Key_PageUp}, {"Right", Qt::Key_Right},
      {"Tab", Qt::Key_Tab},       {"Up", Qt::Key_Up}};
  for (const auto& [n, key] : named)
    if (n == name) return key;
  // Reports the unknown name without stopping, so the remaining table entries are still tried.
  ADD_FAILURE() << "no Qt key for " << name;
  return Qt::Key_unknown;
}

TEST_F(KeyMapTest, EveryBoundKeyIssuesItsCode) {
  int bound = 0;
  for (const CommandEntry& e : kCommandTable) {
    if (e.Key.empty()) continue;
    ++bound;
    std::string_view rest = e.Key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Prefixes are stripped once each in this fixed order: "Shift+Ctrl+X" leaves "X", but
    // "Ctrl+Shift+X" would leave "Shift+X", which QtKeyNamed rejects.
    for (const auto& [prefix, modifier] :
         {std::pair<std::string_view, Qt::KeyboardModifier>{"Shift+", Qt::ShiftModifier},
          {"Ctrl+", Qt::ControlModifier},
          {"Alt+", Qt::AltModifier}}) {
      if (rest.substr(0, prefix.size()) == prefix) {
        modifiers |= modifier;
        rest.remove_prefix(prefix.size());
      }
    }
    EXPECT_EQ(Press(QtKeyNamed(rest), modifiers), e.Code) << e.Key;
  }
  // Keeps the test from passing when no entry has a key.
  EXPECT_GT(bound, 0);
}

TEST_F(KeyMapTest, ShiftedDigitSymbolsCountAsTheirDigits) {
  // On a US layout Shift+5 arrives as the percent sign and Shift+0 as the right parenthesis, so
  // the codes expected are those of 5 and 0.
  EXPECT_EQ(Press(Qt::Key_Percent, Qt::ShiftModifier | Qt::AltModifier), "bF");
  EXPECT_EQ(Press(Qt::Key_ParenRight, Qt::ShiftModifier | Qt::AltModifier), "bA");
}

TEST_F(KeyMapTest, KeypadEnterIsEnter) {
  // Qt has separate codes for the two Enter keys, and QtKeyNamed maps "Enter" to Key_Return, so
  // the table test does not reach this one.
  EXPECT_EQ(Press(Qt::Key_Enter, Qt::KeypadModifier), "EN");
}

TEST_F(KeyMapTest, PrintableKeysAreTypedCharacters) {
  EXPECT_EQ(Type('a'), "a");
  EXPECT_EQ(Type('A', Qt::ShiftModifier), "A");
  EXPECT_EQ(Type('5'), "5");
  EXPECT_EQ(Type(' '), " ");
  EXPECT_EQ(Type('#'), "#");
}

TEST_F(KeyMapTest, UnboundChordsIssueNothing) {
  // The expected value is "" rather than "(none)": the press arrives but has no code. Ctrl+Space
  // must not count as a typed blank, nor Ctrl+Alt+A as a letter.
  EXPECT_EQ(Press(Qt::Key_Tab, Qt::ControlModifier), "");
  EXPECT_EQ(Press(Qt::Key_Space, Qt::ControlModifier), "");
  EXPECT_EQ(Press(Qt::Key_Return, Qt::ShiftModifier), "");
  EXPECT_EQ(Press(Qt::Key_A, Qt::ControlModifier | Qt::AltModifier), "");
}

} // namespace
