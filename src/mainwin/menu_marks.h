// The menu entries' enabled states and check marks that follow the active window and the block.
#pragma once

#include <vector>

struct MenuItem;

// Sets, through every submenu, what the entries show from the state they stand for: the block
// entries from the block, the arrangement and the toolbar's modes from the main window, the
// cross-hair, tab line and the tree-trim and chart modes from the active edit window.
void ApplyMenuMarks(std::vector<MenuItem>& items);
