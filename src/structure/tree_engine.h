// The treeing engine: draws a file's block structure into its indentation, or computes the
// tree levels tree-trim mode shows.
#pragma once

#include <cstdint>

struct FileRec;
struct TreeWindowState;

// 0 draws line by line (F4); 1 draws block style, where only the last statement of a sibling
// group keeps its corner and connector. Kept until set again.
extern uint8_t BlockTreeStyle;

// The engine's one entry. mode: 't' tree and repaint, 'T' tree, 'u' untree and repaint,
// 'U' untree, 's' leave the tree-trim level notes, 'X' remove them. A window without a valid
// language leaves the file unchanged (mode 'X' needs none).
void TreeFile(FileRec& file, TreeWindowState& window, char mode);
