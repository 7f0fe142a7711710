// The colour of the cross-hair cursor's two lines, which tells insert from overwrite mode.
#pragma once

#include <cstdint>

struct FileRec;

// The palette index of the lines: the background of the window's last attribute in insert mode,
// its foreground in overwrite mode. A colour that is the text's own background would hide the
// lines (the shipped colours put black text background under a black insert colour): red, the
// cross-hair's first colour, stands in, or the text colour where the text lies on red.
uint8_t CrossHairColour(const FileRec& file, bool insertMode);
