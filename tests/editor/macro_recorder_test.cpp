// Macro recording: typed characters and codes in the buffer, flushed to the store when full.
#include "editor/edit_fixture.h"
#include "editor/macro_recorder.h"
#include "editor/process_key.h"

namespace {

// Joins the flushed store lines and the unflushed buffer, in that order, into the whole recording
// as typed. The tests feed keys through ProcessKey between starting and stopping a recording, and
// check when the buffer moves to the store and that nothing is lost or recorded outside a
// recording.
std::string Recorded() {
  std::string all;
  for (const std::string& line : MacroStore())
    all += line;
  return all + Session.MacroBuffer;
}

TEST_F(EditTest, ThreeHundredTypedCharactersFlushOnceAndKeepEveryOne) {
  Load({""}, 1, 1);
  Window.InsertMode = false; // the line never fills up
  StartMacroRecording();
  std::string typed;
  for (int i = 0; i < 300; ++i) {
    const char ch = static_cast<char>('a' + i % 26);
    typed += ch;
    if (Col() >= 200) Window.File.CursorCol = 1; // stay inside the line
    ProcessKey(Window, std::string(1, ch));
  }
  ASSERT_EQ(MacroStore().size(), 1u);
  // Of the 300 characters, 255 fill one store line and the other 45 are still in the buffer.
  EXPECT_EQ(MacroStore()[0].size(), 255u);
  EXPECT_EQ(Recorded(), typed);
}

TEST_F(EditTest, CodesAreRecordedWithTheirMarkAndFlushedPast250) {
  Load({""}, 1, 1);
  StartMacroRecording();
  // At exactly 250 characters a code is still appended, which makes 254 with "##DA". The next code
  // finds more than 250, so the buffer is flushed first and "##uA" starts a new one.
  Session.MacroBuffer = std::string(250, 'x');
  ProcessKey(Window, "DA");
  EXPECT_TRUE(MacroStore().empty());
  EXPECT_EQ(Session.MacroBuffer.substr(250), "##DA");
  ProcessKey(Window, "uA");
  ASSERT_EQ(MacroStore().size(), 1u);
  EXPECT_EQ(MacroStore()[0], std::string(250, 'x') + "##DA");
  EXPECT_EQ(Session.MacroBuffer, "##uA");
}

TEST_F(EditTest, NothingIsRecordedOutsideRecording) {
  Load({""}, 1, 1);
  ProcessKey(Window, "a");
  ProcessKey(Window, "DA");
  EXPECT_EQ(Recorded(), "");
}

TEST_F(EditTest, StoppingFlushesWhatIsLeft) {
  Load({""}, 1, 1);
  StartMacroRecording();
  ProcessKey(Window, "q");
  StopMacroRecording();
  EXPECT_FALSE(MacroRecording());
  EXPECT_EQ(MacroStore(), (std::vector<std::string>{"q"}));
  EXPECT_EQ(Session.MacroBuffer, "");
}

} // namespace
