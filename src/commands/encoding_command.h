// Switching the encoding a file is saved in: UTF-8 or code page 437.
#pragma once

class EditWindow;

// "EC": the next save of the window's file writes the other encoding, and the file counts as
// changed. Refused, with a word to the user, when the text would not come back as it is: 437
// bytes that a load would take for UTF-8 characters.
void SwitchEncodingCommand(EditWindow& window, bool plain);
