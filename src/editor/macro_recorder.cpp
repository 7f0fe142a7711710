// Macro recording into Session.MacroBuffer and the macro store.
#include "editor/macro_recorder.h"

#include "core/session_options.h"

namespace {
bool recording = false;
// A code step is flushed early so that "##" and the code always fit in one line.
constexpr size_t kCodeFlushAt = 250;
constexpr size_t kBufferSize = 255;
} // namespace

std::vector<std::string>& MacroStore() {
  static std::vector<std::string> store;
  return store;
}

void StartMacroRecording() {
  recording = true;
  Session.MacroBuffer.clear();
  MacroStore().clear();
}

void StopMacroRecording() {
  if (!recording) return;
  recording = false;
  if (!Session.MacroBuffer.empty()) FlushMacro();
}

bool MacroRecording() {
  return recording;
}

void FlushMacro() {
  MacroStore().push_back(Session.MacroBuffer);
  Session.MacroBuffer.clear();
}

void RecordMacroCode(std::string_view code) {
  if (Session.MacroBuffer.size() > kCodeFlushAt) FlushMacro();
  Session.MacroBuffer += "##";
  Session.MacroBuffer += code;
}

void RecordMacroChar(char ch) {
  if (Session.MacroBuffer.size() >= kBufferSize) FlushMacro();
  Session.MacroBuffer += ch;
}
