// The deleted-lines store: whole lines removed by line deletion, kept for undelete.
#pragma once

struct LineRec;

// Takes ownership of line (unlinked). Keeps at most Session.DeletedLinesMax lines, releasing the
// oldest; with DeletedLinesMax 0 the line is released at once. Markers into line are cleared.
void StoreDeletedLine(LineRec* line);
// The newest stored line, unlinked (Next and Prev none), or none when the store is empty or
// DeletedLinesMax is 0. The caller owns it.
LineRec* TakeDeletedLine();
// Releases every stored line (program end, tests).
void FreeDeletedLines();
