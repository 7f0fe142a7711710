// The treeing and tree-trim commands of an edit window.
#pragma once

class EditWindow;

// Runs the treeing engine in mode on the window's file and shows the outcome: the treed-status
// panel, and the treeing font when the window's font cannot show a tree.
void TreeWindow(EditWindow& window, char mode);

// FD (plain): line-by-line tree; fD: untree. Both refused in tree-trim mode.
void LineTreeCommand(EditWindow& window, bool plain);
// AB: block-style tree; refused in tree-trim mode.
void BlockTreeCommand(EditWindow& window, bool plain);
// AT: tree-trim mode on or off.
void TreeTrimCommand(EditWindow& window, bool plain);
// Z0..Z9: that many levels (0: all), read from the code's digit; only in tree-trim mode.
void TrimLevelCommand(EditWindow& window, bool plain);
// XT and YT: one level more, one level fewer.
void TrimLevelMoreCommand(EditWindow& window, bool plain);
void TrimLevelLessCommand(EditWindow& window, bool plain);
// ZS: the "Spacers" box was clicked: spacer lines shown or hidden.
void TrimSpacersCommand(EditWindow& window, bool plain);
