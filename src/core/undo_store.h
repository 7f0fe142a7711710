// The undo store: records of edits, newest first, spilling old records to backup files.
#pragma once

#include <string_view>

struct LineRec;

// Records an edit of the lines first..last (last may be none) of the active file, made in the
// window with the given undo serial. kind is 'D', 'I', 'W', 'R' or 'X'. detail, when not empty,
// is the shown line number of first as text. Does nothing while text recovery is off.
void RecordUndo(int fileSerial, LineRec* first, LineRec* last, char kind,
                std::string_view description, std::string_view detail = {});
