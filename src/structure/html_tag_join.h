// Joining directly nested elements of a restructured, treed HTML page onto shared lines.
#pragma once

#include <optional>

struct FileRec;
struct LineRec;

// A start tag whose element ends in another end tag: its line and the columns of its "<" and of
// the column after its ">".
struct TagMismatch {
  LineRec* Line = nullptr;
  int BeginCol = 1;
  int EndCol = 1;
};

// Collapses every chain of elements nested directly in one another (each start tag step columns
// deeper than the one before and each end line just above the one before) onto the outermost
// start line and end line; the lines between move left. Reads the element ends from the tree
// drawn in the margin. Stops at the first start tag whose tree ends in an end tag of another
// name, and gives it back.
std::optional<TagMismatch> JoinNestedTags(FileRec& file, int step);
