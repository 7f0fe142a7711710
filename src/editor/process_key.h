// The dispatcher: every command code of the active edit window goes through here.
#pragma once

#include <string_view>

class EditWindow;

// Runs one command code (two characters, or one typed character) in the window, then carries out
// the repaint it asked for.
void ProcessKey(EditWindow& window, std::string_view code);

// A typed character as the user's key gives it: refused in a reference file, else inserted.
void TypeKey(EditWindow& window, char ch);
// Runs before a typed character goes in (the block-replace option); the block commands install it.
using BeforeTypingFn = void (*)(EditWindow& window);
extern BeforeTypingFn BeforeTypingHook;
// The "#" a code types when its family has no command for it.
void TypeFallbackHash(EditWindow& window);

// The command families live above the editor; they install their runner here. Without one,
// two-character codes do nothing.
using CommandRunner = void (*)(EditWindow& window, std::string_view code);
void SetCommandRunner(CommandRunner runner);
