// The pictures of the toolbar buttons: the desktop icon theme's pictures by their standard names,
// and our own drawings for the commands that no theme has a picture for.
#pragma once

#include <QIcon>
#include <string_view>

// The picture of a toolbar control; a null icon for a control that shows its caption instead.
QIcon ToolbarIcon(std::string_view controlName);
// Whether the control has a picture, found without loading it (no drawing is read, no image
// plugin loaded).
bool HasToolbarIcon(std::string_view controlName);
