// The deletion commands and their restoring counterparts.
#pragma once

class EditWindow;

void DeleteCharCommand(EditWindow& window, bool plain);
void BackspaceCommand(EditWindow& window, bool plain);
// Ctrl+E deletes to the line end even in a reference file; Ctrl+End refuses there.
void DeleteToEndCommand(EditWindow& window, bool plain);
void DeleteToEndCheckedCommand(EditWindow& window, bool plain);
void DeleteWordCommand(EditWindow& window, bool plain);
void DeleteLineCommand(EditWindow& window, bool plain);
void UndeleteLineCommand(EditWindow& window, bool plain);
void UndeleteGroupCommand(EditWindow& window, bool plain);
