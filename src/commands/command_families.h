// The command families: which code runs which command, and what unknown codes do.
#pragma once

#include <string_view>

class EditWindow;

enum class CommandFamily { Alt, Template, Ctrl, FunctionKey, Reserved, General };

// What a command not built yet says when its code comes.
inline constexpr std::string_view kNotAvailableText = "This command is not available yet";

CommandFamily FamilyOf(std::string_view code);
// Runs a two-character code in the window (the dispatcher has recorded it already). A code of
// the table without a handler that is not meant to do nothing says kNotAvailableText.
void RunCommand(EditWindow& window, std::string_view code);
// Makes the dispatcher run codes through RunCommand and the editor's typing and mouse selection
// reach the block commands; called once at start-up.
void InstallCommandFamilies();
