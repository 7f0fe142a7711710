// Deleting the cursor line into the deleted-lines store and taking the newest one back.
#pragma once

struct FileRec;
class EditWindow;

// Unlinks the cursor line; with keep, a line worth keeping goes to the deleted-lines store.
void DeleteCurrentLine(EditWindow& window, bool keep);
// Puts the newest deleted line back above the cursor line; false when there is none.
bool UndeleteLine(EditWindow& window);
