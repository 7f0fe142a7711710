// The dispatcher: every command code of the active edit window goes through here.
#pragma once

#include <string_view>

class EditWindow;

// Runs one command code (two characters, or one typed character) in the window, then carries out
// the repaint it asked for.
void ProcessKey(EditWindow& window, std::string_view code);
