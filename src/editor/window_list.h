// The open edit windows, in the order they were opened, found by handle or undo serial.
#pragma once

#include <vector>

#include "core/session_options.h"

class EditWindow;

const std::vector<EditWindow*>& OpenWindows();
EditWindow* FindWindow(WindowHandle handle); // none for 0 or a closed window
EditWindow* FindWindowBySerial(int fileSerial);
void RegisterWindow(EditWindow* window);
void UnregisterWindow(EditWindow* window);
