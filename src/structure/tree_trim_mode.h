// Tree-trim mode: folding a file to its outer levels.
#pragma once

struct FileRec;

// Computes the levels (treeing mode 's') and shows all of them; entering ticks "Spacers", so
// spacers are shown. False, with nothing changed, for a window without a valid language.
bool EnterTreeTrim(FileRec& file, int languageIndex);
// Removes the level notes and leaves the mode; a reference file stays locked in it
// (message 38) and false is returned.
bool LeaveTreeTrim(FileRec& file);

// Zn: n levels, where 0 or more than there are means all of them.
void ShowTrimLevels(FileRec& file, bool spacersShown, int levels);
void ShowOneLevelMore(FileRec& file, bool spacersShown); // XT
void ShowOneLevelLess(FileRec& file, bool spacersShown); // YT

// After a change of level, mode or spacers: moves the cursor to a shown line (upwards first),
// makes it the top line and asks for a full repaint.
void RepositionInTrim(FileRec& file, bool spacersShown);
