// The cursor movement commands: column steps, rows, pages, words, file and window ends, panning.
#pragma once

class EditWindow;

// plain is false for the Shift variant, which extends the block once blocks are in.
void CursorLeftCommand(EditWindow& window, bool plain);
void CursorRightCommand(EditWindow& window, bool plain);
void CursorUpCommand(EditWindow& window, bool plain);
void CursorDownCommand(EditWindow& window, bool plain);
void LineStartCommand(EditWindow& window, bool plain);
void LineEndCommand(EditWindow& window, bool plain);
void PageUpCommand(EditWindow& window, bool plain);
void PageDownCommand(EditWindow& window, bool plain);
void WordLeftCommand(EditWindow& window, bool plain);
void WordRightCommand(EditWindow& window, bool plain);
void FileTopCommand(EditWindow& window, bool plain);
void FileBottomCommand(EditWindow& window, bool plain);
void WindowTopCommand(EditWindow& window, bool plain);
void WindowBottomCommand(EditWindow& window, bool plain);
void PanLeftCommand(EditWindow& window, bool plain);
void PanRightCommand(EditWindow& window, bool plain);
