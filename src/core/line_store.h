// The primitive operations on lines and on the line list of a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/file_rec.h"
#include "core/line_rec.h"

// Allocation and release.
int RoundCapacity(int n); // buffer size in bytes, exact while Session.ExactAlloc is on
LineRec* NewLine(int len);
bool EnsureCapacity(LineRec* line, int needed, bool keep);
void FreeLine(LineRec* line);
void FreeAllLines(FileRec& file);

// Linking and walking.
void InsertAfter(LineRec* anchor, LineRec* line);
LineRec* FirstLine(const FileRec& file);
LineRec* LastLine(const FileRec& file);
int LineNumberOf(const LineRec* line);
int ContentLength(const LineRec* line);
int IndentEnd(const LineRec* line);
void SetFlag(LineRec* line, uint16_t bit, bool on);
LineNote* PushNote(LineRec* line);
void PopNote(LineRec* line);

// File record set-up.
bool InitFileRec(FileRec& file);
void ResetCursorToTop(FileRec& file);
void GoToFirstLine(FileRec& file);

// Structural edits.
LineRec* SplitLine(FileRec& file, LineRec* line, int col);
bool JoinNext(FileRec& file, LineRec* line, int col);
bool OpenGap(LineRec* line, int col, int count);
LineRec* RemoveLine(FileRec& file, LineRec* line);
void CenterTopOnCursor(FileRec& file);

// The edit layer's deletion of the cursor line, to which RemoveLine hands the cursor line. It is
// installed by the editor; without it the cursor line is removed like any other.
using CursorLineDeleter = void (*)(FileRec& file);
extern CursorLineDeleter DeleteCursorLineHook;

// Text operations.
LineRec* InsertTextLine(FileRec& file, std::string_view text, int indent, LineRec*& after);
int FirstTextColumn(std::string_view text);
int NextToken(std::string_view text, int start, std::string& out, int maxLen);
