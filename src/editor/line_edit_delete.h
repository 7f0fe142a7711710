// Deleting characters of the cursor line, and the runs of deleted characters kept for restoring.
#pragma once

#include <string_view>

class EditWindow;

// Removes the character at the cursor, keeping block ends and markers on their characters.
void DeleteAtCursor(EditWindow& window);
// The Delete key: the character is kept in the deleted run first.
void DeleteChar(EditWindow& window);
void DeleteToLineEnd(EditWindow& window);
// Keeps count characters from the cursor (0: the one before it) in the current deleted run.
void RecordDeletedChars(EditWindow& window, int count);
// Puts the last deleted run back at the cursor.
void RestoreDeletedChars(EditWindow& window);
// Inserts text at the cursor (expanded as the insert commands expect) and blocks it.
void InsertTextAtCursor(EditWindow& window, std::string_view text);
