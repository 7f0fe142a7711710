// Enter, Tab and the commands that open a new line below the cursor line.
#pragma once

class EditWindow;

void EnterCommand(EditWindow& window, bool plain);
void TabCommand(EditWindow& window, bool plain);
// Opens a line below indented like the cursor line, the cursor at the indentation.
void NewLineSameIndentCommand(EditWindow& window, bool plain);
// The same with the cursor kept in its column.
void NewLineToCursorCommand(EditWindow& window, bool plain);
// The same, leaving the last undo line as it was.
void NewLineKeepColumnCommand(EditWindow& window, bool plain);
