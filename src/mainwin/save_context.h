// What a save of an edit window's file needs to know of the window.
#pragma once

#include "core/text_file.h"

class EditWindow;

// The window's kind and tree-trim spacer box, and untreeing by the treeing engine.
SaveContext SaveContextOf(const EditWindow& window);
