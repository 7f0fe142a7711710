// Turning a key press into its command code by the key binding table.
#pragma once

#include <QKeyEvent>
#include <string>

// The binding table's name of a key with its modifiers ("Shift+Ctrl+Left", "Alt+7"), empty for a
// key the table does not name.
std::string KeyNameOf(int key, Qt::KeyboardModifiers modifiers);
// A bound key's two-character code, else a typed printable character as a one-character code in
// code page 437, else empty.
std::string CommandCodeForKey(const QKeyEvent& event);
// Whether the key runs a command of its own, so that it goes to the edit window before a menu's
// accelerator letter: Alt+F floats the toolbar, while Alt+E, whose code does nothing, opens Edit.
bool KeyRunsACommand(const QKeyEvent& event);
