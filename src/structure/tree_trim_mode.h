// Tree-trim mode: folding a file to its outer levels, and the panel and box that go with it.
#pragma once

struct FileRec;
struct RowRec;
struct TreeWindowState;

// Computes the levels (treeing mode 's'), shows the trim panel and all levels. Nothing happens
// for a window without a valid language.
void EnterTreeTrim(FileRec& file, TreeWindowState& window);
// Removes the level notes and restores the normal panels; a reference file stays locked in the
// mode (message 38) and false is returned.
bool LeaveTreeTrim(FileRec& file, TreeWindowState& window);

// Zn: n levels, where 0 or more than there are means all of them.
void ShowTrimLevels(FileRec& file, TreeWindowState& window, int levels);
void ShowOneLevelMore(FileRec& file, TreeWindowState& window); // XT
void ShowOneLevelLess(FileRec& file, TreeWindowState& window); // YT
// ZS: the "Spacers" box changed.
void SetSpacersShown(FileRec& file, TreeWindowState& window, bool shown);

// After a change of level or mode: moves the cursor to a shown line (upwards first), makes it
// the top line and asks for a full repaint.
void RepositionInTrim(FileRec& file, TreeWindowState& window);

// The margin information box for a shown row at pixel height y.
void OpenTrimInfoBox(const FileRec& file, TreeWindowState& window, const RowRec& row, int y);
void CloseTrimInfoBox(TreeWindowState& window);
