// Macro recording: the buffer of recorded steps and the store its full buffers are flushed to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Recording runs between these two; the main window shows its "stop recording" item meanwhile.
void StartMacroRecording();
void StopMacroRecording();
bool MacroRecording();

// A recorded step: "##" and a two-character code, flushed first when the buffer passed 250.
void RecordMacroCode(std::string_view code);
// A typed character, flushed first when the buffer is full (255).
void RecordMacroChar(char ch);
// Appends the buffer as one line of the macro store and empties it.
void FlushMacro();

// The lines of the recorded macro, oldest first; together they form the macro.
std::vector<std::string>& MacroStore();
