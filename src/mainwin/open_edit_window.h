// Opening an edit window around a file, and making an edit window the active one.
#pragma once

#include <string>
#include <vector>

class EditWindow;

// Opens an edit window for MainWindow.FileNameBuffer: with withFile the existing file is loaded,
// else a new empty file of that name is made. The new window becomes the active one. Returns
// false, with no window left open, when the file cannot be read or the record cannot be set up.
bool OpenEditWindow(bool withFile);
// Opens a new edit window named name that holds lines, unsaved, as the active one at its first
// line. False, with message 66 and no window, when there are more lines than a file may hold.
bool OpenTextWindow(const std::string& name, const std::vector<std::string>& lines);
// Starts reading the files given to the program on a helper thread, with the tab width of the
// options file beside programPath (as the session defaults take it), so that opening them at the
// first tick finds them read.
void ReadFilesAhead(const std::string& programPath, const std::vector<std::string>& files);
// Adds a full path to "&Files this session ...", once.
void AddSessionFile(const std::string& path);
// The window's kind, caption and display attributes, from its file name and language record.
void AssignWindowKind(EditWindow& window);
// Makes the window the one that commands act on.
void ActivateEditWindow(EditWindow& window);
