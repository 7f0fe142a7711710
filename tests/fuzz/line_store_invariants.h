// The invariants of the line store and of everything that points into it, checked between commands.
#pragma once

#include <string>

// Checks every open window's line chain (a proper list, Prev mirroring Next, as many lines as
// LineCount says), that CurLine lies in it, that the cursor column is within 1..255 and the rows
// show lines of the chain; that the block's ends are live lines of their window, within the
// columns a line can have, the begin not after the end; that markers, the undo and edit lines
// point at live lines, the deleted-lines store is as long as its count, the active window is an
// open one and, with lineNumbers, that CurLineNo is the position of CurLine. Returns what is
// broken, empty when all holds.
std::string BrokenInvariant(bool lineNumbers);
